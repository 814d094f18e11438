#include "console/frm_main.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QPlainTextEdit>
#include <QScreen>
#include <QUrl>
#include <stdexcept>

#include "console/auto_find.h"
#include "console/baud_retry.h"
#include "console/entry_guard.h"
#include "console/main_window_controls.h"
#include "console/module_baud_list.h"
#include "console/qt_text.h"
#include "console/reply_receiver.h"
#include "console/request_buttons.h"
#include "console/song_font.h"
#include "console/tab_order.h"
#include "console/window_metrics.h"
#include "forms/message_box.h"
#include "link/frame_codec.h"
#include "link/global.h"
#include "resources/artwork_resources.h"
#include "tq8/build_settings.h"

namespace console {

namespace {

constexpr int kReplyDelayMs = 300;

}  // namespace

QString mainWindowCaption(const EditionProfile& profile, std::string_view makerUrl) {
    const QString address = toQString(makerUrl);
    QString host = QUrl::fromUserInput(address).host();
    if (host.isEmpty()) {
        host = address;
    }
    return toQString(profile.captionModel) + QLatin1Char(' ') + host.toUpper() +
           toQString(profile.captionSuffix);
}

frmMain::frmMain(const EditionProfile& profile, Services& services, QWidget* parent)
    : QWidget(parent),
      profile_(profile),
      services_(services),
      applicationTitle_(profile.deliverable) {
    setUpWindow();
    createTimers();
    buildControls(*this, profile_, mainWindowControls());
    orderTabsByReading(*this);
    // The window opens on the port list, never on a button that sends.
    if (QWidget* port = control("ComboPort")) {
        port->setFocus(Qt::OtherFocusReason);
    }
    monitor_ = std::make_unique<MonitorLog>(*control<QPlainTextEdit>("txtMonitor"));
    portPanel_ = std::make_unique<PortPanel>(*this, services_.settingsName);
    wireHandlers();
    guarded([this] { load(); });
    connectRequestButtons(*this);
    connectModuleBaudList(*this);
    connectBaudRetry(*this);
    replyReceiver_ = std::make_unique<ReplyReceiver>(*this);
}

frmMain::~frmMain() {
    oAC_.reset();
    releaseComm();
}

void frmMain::setUpWindow() {
    setObjectName(QStringLiteral("frmMain"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(mainWindowCaption(profile_, tq8::kMakerUrl));
    setFont(songFont(kWindowFontPoints));
    if (QFile::exists(QString::fromLatin1(artwork::kIcon))) {
        setWindowIcon(QIcon(QString::fromLatin1(artwork::kIcon)));
    }
    // The given size is the client area; the frame lies outside it.
    setFixedSize(twipsToPixels(profile_.windowWidth), twipsToPixels(kWindowHeightTwips));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

void frmMain::createTimers() {
    auto make = [this] {
        return std::make_unique<GuardedTimer>(
            services_.newTimer(), [this](const std::function<void()>& tick) { guarded(tick); });
    };
    timerPCComm_ = make();
    Timer1_ = make();
    Timer2_ = make();
    // The detector gets a timer of its own rather than Timer1: the window's
    // reply handler disables Timer1 on every tick, and would stop a scan
    // whenever it ran after the detector's step. On this one every tick
    // reaches the detector's step and nothing else disables it, and Timer1
    // keeps its 300 ms reply delay through and after a detection.
    detectorTimer_ = make();
    detectorPump_ = std::make_unique<PortPanelPump>(*this, services_.events);
    // Enabled without an interval: it never ticks until the serial-port
    // object sets it up for its polling.
    timerPCComm_->setInterval(0);
    timerPCComm_->setEnabled(true);
    Timer1_->setEnabled(false);
    Timer1_->setInterval(kReplyDelayMs);
    Timer2_->setEnabled(false);
    Timer2_->setInterval(kReplyDelayMs);
    detectorTimer_->setEnabled(false);
}

void frmMain::wireHandlers() {
    onClick("cmdOpenPort", [this] { cmdOpenPort_Click(); });
    onClick("cmdClosePort", [this] { cmdClosePort_Click(); });
    onClick("Command1", [this] { Command1_Click(*this); });
    onClick("Command23", [this] { monitor_->clear(); });
}

GuardedTimer* frmMain::timer(std::string_view name) {
    if (name == "timerPCComm") {
        return timerPCComm_.get();
    }
    if (name == "Timer1") {
        return Timer1_.get();
    }
    if (name == "Timer2") {
        return Timer2_.get();
    }
    if (name == "detectorTimer") {
        return detectorTimer_.get();
    }
    return nullptr;
}

serial::cComm& frmMain::oComm() {
    if (!oComm_) {
        throw std::logic_error("the serial-port object has been released");
    }
    return *oComm_;
}

bool frmMain::onClick(std::string_view buttonName, std::function<void()> handler) {
    auto* button = control<QAbstractButton>(buttonName);
    if (button == nullptr) {
        return false;
    }
    connect(button, &QAbstractButton::clicked, this,
            [this, run = std::move(handler)] { guarded(run); });
    return true;
}

void frmMain::guarded(const std::function<void()>& fn) {
    runGuarded(services_, applicationTitle_, fn);
}

void frmMain::load() {
    AllowMonitor = true;

    oAC_ = newDetector(*this);

    serial::PcommApi& api = services_.pcomm != nullptr ? *services_.pcomm : serial::systemPcomm();
    oComm_ = std::make_unique<serial::cComm>(api, services_.ticks);
    portPanel_->selectLineDefaults();
    oComm_->InitObject(*timerPCComm_);
    BaudList =
        serial::initArr_Long(serial::Global::kBaudListText).value_or(std::vector<std::int32_t>{});
    SetButtonState();

    std::vector<std::int32_t> ports;
    const std::int32_t count = oComm_->GetComPortList(ports);
    if (count <= 0) {
        services_.messages->show({"未发现串口!", "警告", forms::MessageIcon::Information});
    } else {
        portPanel_->fillPortList(ports, count);
    }
    portPanel_->restoreBaud();
}

void frmMain::setDetector(std::unique_ptr<serial::cAutoComm> detector) {
    oAC_ = std::move(detector);
}

forms::EventPump& frmMain::detectorPump() {
    return *detectorPump_;
}

void frmMain::SetButtonState() {
    portPanel_->SetButtonState(oComm_ && oComm_->PortOpen());
}

void frmMain::cmdOpenPort_Click() {
    const std::optional<OpenRequest> request = portPanel_->openRequest();
    if (!request || !oComm_) {
        return;
    }
    RetryCount = 5;
    // The status is not read: PortOpen tells the buttons whether it opened.
    oComm_->OpenComm(request->port, request->rate, request->stopBit, request->parity);
    SetButtonState();
    portPanel_->rememberSelection();
    portPanel_->setAutoFindEnabled(false);
}

void frmMain::cmdClosePort_Click() {
    if (!oComm_) {
        return;
    }
    oComm_->CloseComm();
    SetButtonState();
    portPanel_->setAutoFindEnabled(true);
}

void frmMain::closeEvent(QCloseEvent* event) {
    guarded([this] { unload(); });
    event->accept();
}

void frmMain::unload() {
    if (oComm_) {
        oComm_->CloseComm();
    }
    oAC_.reset();
    releaseComm();
}

void frmMain::releaseComm() {
    oComm_.reset();
}

}  // namespace console
