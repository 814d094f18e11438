#include "console/monitor_log.h"

#include <QPlainTextEdit>
#include <QString>
#include <QTextCursor>
#include <QTextDocument>

#include "console/qt_text.h"

namespace console {

namespace {

// CR LF, a lone CR or a lone LF each end one line; the widget takes LF.
QString toWidgetText(std::string_view text) {
    QString out = toQString(text);
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}

}  // namespace

void MonitorLog::append(std::string_view entry) {
    QTextCursor cursor(box_.document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(toWidgetText(entry) + QLatin1Char('\n'));
    box_.setTextCursor(cursor);
    box_.ensureCursorVisible();
}

void MonitorLog::appendLeavingCaret(std::string_view text) {
    // Positions, not a cursor copy: the document carries its cursors along.
    const int anchor = box_.textCursor().anchor();
    const int position = box_.textCursor().position();
    QTextCursor end(box_.document());
    end.movePosition(QTextCursor::End);
    end.insertText(toWidgetText(text));
    if (box_.textCursor().anchor() != anchor || box_.textCursor().position() != position) {
        QTextCursor kept(box_.document());
        kept.setPosition(anchor);
        kept.setPosition(position, QTextCursor::KeepAnchor);
        box_.setTextCursor(kept);
    }
}

std::string MonitorLog::text() const {
    QString plain = box_.document()->toPlainText();
    plain.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return plain.toStdString();
}

void MonitorLog::setText(std::string_view text) {
    box_.setPlainText(toWidgetText(text));
}

void MonitorLog::clear() {
    setText(" ");
}

}  // namespace console
