#include "forms/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

namespace forms {

namespace {

QMessageBox::Icon qtIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Warning:
            return QMessageBox::Warning;
        case MessageIcon::Critical:
            return QMessageBox::Critical;
        case MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

void QtMessageBoxes::show(const MessageBoxRequest& request) {
    QMessageBox box(QApplication::activeWindow());
    box.setIcon(qtIcon(request.icon));
    // Set on every box: the application's display name stays untouched, so
    // that it never shows up in the windows' captions.
    box.setWindowTitle(QString::fromStdString(request.title));
    box.setText(QString::fromStdString(request.text));
    box.setTextFormat(Qt::PlainText);
    box.setStandardButtons(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace forms
