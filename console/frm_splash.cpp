#include "console/frm_splash.h"

#include <algorithm>

#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "console/entry_guard.h"
#include "console/group_box_frame.h"
#include "console/qt_text.h"
#include "console/song_font.h"
#include "console/splash_controls.h"
#include "console/splash_picture.h"
#include "console/splash_shell_open.h"
#include "console/window_metrics.h"

namespace console {

bool SplashAutoClose = false;

namespace {

// The 15th handled tick shows the main window, the 20th closes the splash.
constexpr std::int32_t kShowMainTick = 15;
constexpr std::int32_t kCloseTick = 20;

const QColor kUrlHoverColour(0, 0, 255);
const QColor kUrlRestColour(0, 0, 0);

void setTextColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// Clears a flag when the scope ends, also when it ends by an exception.
class FlagScope {
  public:
    explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

  private:
    bool& flag_;
};

}  // namespace

frmSplash::frmSplash(const EditionProfile& profile, Services& services, MainWindowFactory showMain,
                     QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      profile_(profile),
      services_(services),
      showMain_(std::move(showMain)),
      title_(profile.deliverable),
      picture_(splashPicture(profile.splashPicture)) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(toQString(kSplashCaption));
    // A splash-screen window has no task-bar button and is not counted by Qt
    // when the last window closes; this one must end the program when it is
    // the last.
    setAttribute(Qt::WA_QuitOnClose, true);
    setAttribute(Qt::WA_DeleteOnClose, true);
    // The window's own font, which the group box's caption takes: the Song
    // face of its labels, so that one Chinese face serves the whole splash.
    setFont(songFont(9));
    setFixedSize(twipsToPixels(kSplashWidth), twipsToPixels(kSplashHeight));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->geometry().center() - rect().center());
    }
    buildControls();
    Form_Load();
}

frmSplash::~frmSplash() = default;

void frmSplash::buildControls() {
    for (const SplashControlRow& row : kSplashControls) {
        if (row.kind == SplashControlKind::IntervalTimer) {
            timer1_ = services_.newTimer();
            timer1_->setEnabled(false);
            timer1_->setInterval(row.interval);
            continue;
        }
        QWidget* container = this;
        if (!row.container.empty()) {
            container = findChild<QWidget*>(toQString(row.container));
        }
        QWidget* control = nullptr;
        if (row.kind == SplashControlKind::GroupBox) {
            auto* box = new QGroupBox(toQString(row.caption), container);
            drawFrameThroughCaption(*box);
            control = box;
        } else {
            auto* label = new QLabel(toQString(row.caption), container);
            if (row.rightAligned) {
                label->setAlignment(Qt::AlignRight | Qt::AlignTop);
            }
            control = label;
        }
        control->setObjectName(toQString(row.name));
        if (row.fontPoints > 0) {
            control->setFont(songFont(row.fontPoints));
        }
        control->setGeometry(twipsRect(row.left, row.top, row.width, row.height));
        if (row.autoSize) {
            placeAutoSized(static_cast<QLabel*>(control));
        }
    }
    Frame1_ = findChild<QGroupBox*>(QStringLiteral("Frame1"));
    Label1_ = findChild<QLabel*>(QStringLiteral("Label1"));
    labURL_ = findChild<QLabel*>(QStringLiteral("labURL"));

    timer1_->Timer().attach([this] { onTimer1Tick(); });

    // Mouse moves reach a control only when it asks for them; the group box
    // and its labels keep every mouse event to themselves, so that nothing
    // inside the group box counts as a click on the window.
    for (QWidget* w : {static_cast<QWidget*>(Frame1_), static_cast<QWidget*>(Label1_),
                       static_cast<QWidget*>(labURL_)}) {
        w->setAttribute(Qt::WA_NoMousePropagation, true);
    }
    Frame1_->setMouseTracking(true);
    labURL_->setMouseTracking(true);
    Frame1_->installEventFilter(this);
    labURL_->installEventFilter(this);
    setTextColour(labURL_, kUrlRestColour);
}

// Grows or shrinks the label to its caption; its right edge stays where it
// was designed, so the right-aligned address keeps its place.
void frmSplash::placeAutoSized(QLabel* label) {
    const QRect designed = label->geometry();
    const QSize fit = label->sizeHint();
    const int left = std::max(0, designed.x() + designed.width() - fit.width());
    label->setGeometry(left, designed.y(), fit.width(), fit.height());
}

void frmSplash::Form_Load() {
    Label1_->setText(toQString(profile_.splashProduct) + QStringLiteral(" V1.0"));
}

void frmSplash::Form_Activate() {
    timer1_->setEnabled(SplashAutoClose);
}

void frmSplash::Form_Click() {
    timer1_->setEnabled(false);
    close();
}

void frmSplash::onTimer1Tick() {
    // The main window loads inside the 15th tick and may open a message box;
    // ticks that fall due meanwhile are not handled and not made up.
    if (handlingTick_) {
        return;
    }
    FlagScope scope(handlingTick_);
    runGuarded(services_, title_, [this] { Timer1_Timer(); });
}

void frmSplash::Timer1_Timer() {
    ++splashTicks_;
    if (splashTicks_ == kShowMainTick) {
        SplashAutoClose = false;
        showMain_();
    }
    if (splashTicks_ == kCloseTick) {
        timer1_->setEnabled(false);
        splashTicks_ = 0;
        close();
    }
}

void frmSplash::labURL_Click() {
    ModOpenFile::ShellOpen(*services_.shell, labURL_->text().toStdString(), std::string(),
                           win::SW_SHOWNOACTIVATE);
}

void frmSplash::labURL_MouseMove() {
    setTextColour(labURL_, kUrlHoverColour);
}

void frmSplash::Frame1_MouseMove() {
    setTextColour(labURL_, kUrlRestColour);
}

bool frmSplash::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        Form_Activate();
    }
    return QWidget::event(event);
}

void frmSplash::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Start-up must not depend on the window manager activating the splash.
    if (!shownBefore_) {
        shownBefore_ = true;
        if (SplashAutoClose) {
            timer1_->setEnabled(true);
        }
    }
}

void frmSplash::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

void frmSplash::mousePressEvent(QMouseEvent* event) {
    pressedOnSurface_ = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

void frmSplash::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressedOnSurface_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressedOnSurface_ = false;
    if (click) {
        Form_Click();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

bool frmSplash::eventFilter(QObject* watched, QEvent* event) {
    if (watched == labURL_) {
        switch (event->type()) {
            case QEvent::MouseMove:
                labURL_MouseMove();
                return true;
            case QEvent::MouseButtonPress:
                pressedOnUrl_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
                return true;
            case QEvent::MouseButtonRelease: {
                const auto* mouse = static_cast<QMouseEvent*>(event);
                const bool click = pressedOnUrl_ && mouse->button() == Qt::LeftButton &&
                                   labURL_->rect().contains(mouse->position().toPoint());
                pressedOnUrl_ = false;
                if (click) {
                    labURL_Click();
                }
                return true;
            }
            default:
                break;
        }
    } else if (watched == Frame1_ && event->type() == QEvent::MouseMove) {
        Frame1_MouseMove();
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace console
