#include "forms/message_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QString>
#include <QStyle>
#include <algorithm>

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

// The width, in pixels, a title bar needs to show box's title whole: the text
// in the title bar's font, taken bold as window managers commonly draw it,
// and on either side (the text may stand centred) room for a button, the close
// button on one and the window menu on the other, with half a button to
// spare, then the frame.
int titleBarWidth(const QWidget& box) {
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const int text = QFontMetrics(font).horizontalAdvance(box.windowTitle());
    const int button = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
    const int frame = box.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &box);
    return text + 2 * (button + button / 2 + frame);
}

// A box wide enough for its whole title, which QMessageBox on its own leaves
// to be cut short by the window manager once the text and buttons are narrow.
class TitledMessageBox : public QMessageBox {
  public:
    explicit TitledMessageBox(QWidget* parent) : QMessageBox(parent) {
        // Only the close button and the window menu: no minimise or maximise
        // button takes room from the title.
        setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                       Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    }

  protected:
    bool event(QEvent* event) override {
        const bool handled = QMessageBox::event(event);
        // QMessageBox fixes its size for its text when shown and at each
        // new layout; the title's width comes on top of that.
        if (event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest) {
            widenForTitle();
        }
        return handled;
    }

  private:
    void widenForTitle() {
        const int wanted = std::min(titleBarWidth(*this), screen()->availableGeometry().width());
        QLayout* const boxLayout = layout();
        if (width() >= wanted || boxLayout == nullptr) {
            return;
        }
        // A wrapped text may take fewer lines at the greater width.
        const int height = boxLayout->hasHeightForWidth() ? boxLayout->totalHeightForWidth(wanted)
                                                          : boxLayout->totalMinimumSize().height();
        setFixedSize(wanted, height);
        QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
    }
};

}  // namespace

void QtMessageBoxes::show(const MessageBoxRequest& request) {
    TitledMessageBox box(QApplication::activeWindow());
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
