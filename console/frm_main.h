// The console's one working window: the request panels, the port panel and
// the monitor box. It owns the serial-port object and the timers it lends.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/logic/edition_profile.h"
#include "console/logic/reply_match.h"
#include "console/main_window_timers.h"
#include "console/monitor_log.h"
#include "console/port_panel.h"
#include "console/qt_text.h"
#include "console/services.h"
#include "link/auto_comm.h"
#include "link/ccomm.h"
#include "link/frame_codec.h"

class QCloseEvent;

namespace console {

class PortPanelPump;
class ReplyReceiver;

// "TQ8-T 热电偶型 调试软件 WWW.EXAMPLE.COM V1.1": the edition's model text, a
// blank, the web address's host in capitals, the edition's suffix.
QString mainWindowCaption(const EditionProfile& profile, std::string_view makerUrl);

class frmMain : public QWidget {
  public:
    // Lays out every control, then runs the load: the port enumeration
    // included, so the window is ready when the constructor returns.
    frmMain(const EditionProfile& profile, Services& services, QWidget* parent = nullptr);
    ~frmMain() override;

    // Switches the monitor's send and receive entries on; set by the load.
    bool AllowMonitor = false;
    // The request whose reply is expected; stored by each request button.
    std::int32_t RequestCode = 0;
    // What a reply must carry to answer that request, taken from its frame;
    // none when no frame went with the code (at creation, for a detection, a
    // press refused before its frame was built).
    std::optional<RequestHeader> pendingHeader;
    // Stores both at once, so that they always name the same request.
    void storeRequest(std::int32_t code, const std::optional<RequestHeader>& header) {
        RequestCode = code;
        pendingHeader = header;
    }
    // The detector's rate list, kept for the baud retry.
    std::vector<std::int32_t> BaudList;
    std::uint8_t RetryCount = 0;

    // The receive path's state: the bytes of the latest decoding run, whether
    // any reply has been accepted, and the latest temperature or offset value.
    serial::Frame arrRecvBuff;
    bool RecvOK = false;
    float CurValue = 0.0F;

    // The serial-port object; exists from the load until the window closes.
    serial::cComm& oComm();
    bool hasComm() const { return oComm_ != nullptr; }

    // The device detector (oAC): one from the load on, replaced by a new one
    // at each press of the auto-find button, released at the end of its
    // detection (nullptr then) and at the unload.
    serial::cAutoComm* oAC() { return oAC_.get(); }
    // Releases the detector held and keeps detector (may be nullptr) in its place.
    void setDetector(std::unique_ptr<serial::cAutoComm> detector);
    // What the detectors get to let the window's pending events run.
    forms::EventPump& detectorPump();

    GuardedTimer& timerPCComm() { return *timerPCComm_; }
    GuardedTimer& Timer1() { return *Timer1_; }
    GuardedTimer& Timer2() { return *Timer2_; }
    // The timer lent to the detector for its detection; nothing else uses it.
    GuardedTimer& detectorTimer() { return *detectorTimer_; }
    // "timerPCComm", "Timer1", "Timer2" or "detectorTimer"; nullptr for any other name.
    GuardedTimer* timer(std::string_view name);

    MonitorLog& monitor() { return *monitor_; }
    PortPanel& portPanel() { return *portPanel_; }

    // Port list and "打开" usable while the port is closed, "关闭" while open.
    void SetButtonState();

    // Retired routines: nothing in the window calls them.
    // Lets window events run until waitMs have passed or, at a pass, flag
    // and RecvOK are both set (waitLoop).
    void WaitReply(std::int32_t waitMs, const std::int16_t& flag);
    // The whole monitor text to monitorFilePath(); silent when it cannot.
    void SaveMonitorText();
    // The browser on the second web address; silent when it is not there.
    void OpenWebSite();

    // A control by its name; nullptr when there is none of that type.
    template <typename T = QWidget>
    T* control(std::string_view name) const {
        return findChild<T*>(toQString(name));
    }

    // Runs handler on every click of the named button, guarded. Returns false
    // when the window has no such button (an edition without it).
    bool onClick(std::string_view buttonName, std::function<void()> handler);

    // Runs fn so that a missing serial routine ends the program cleanly.
    void guarded(const std::function<void()>& fn);

    const EditionProfile& profile() const { return profile_; }
    Services& services() { return services_; }
    // The title of the boxes that carry no title of their own.
    const std::string& applicationTitle() const { return applicationTitle_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void setUpWindow();
    void createTimers();
    void wireHandlers();
    void load();
    void unload();
    void releaseComm();
    void cmdOpenPort_Click();
    void cmdClosePort_Click();

    const EditionProfile& profile_;
    Services& services_;
    std::string applicationTitle_;
    // Declared before oComm_: the serial-port object lets go of its timer
    // before the timer goes.
    std::unique_ptr<GuardedTimer> timerPCComm_;
    std::unique_ptr<GuardedTimer> Timer1_;
    std::unique_ptr<GuardedTimer> Timer2_;
    std::unique_ptr<GuardedTimer> detectorTimer_;
    std::unique_ptr<PortPanelPump> detectorPump_;
    std::unique_ptr<MonitorLog> monitor_;
    std::unique_ptr<PortPanel> portPanel_;
    std::unique_ptr<serial::cComm> oComm_;
    // Declared after what it borrows (the serial-port object, its timer and
    // pump): it lets go of them before they go.
    std::unique_ptr<serial::cAutoComm> oAC_;
    // Declared after the timers: it lets go of Timer1 before Timer1 goes.
    std::unique_ptr<ReplyReceiver> replyReceiver_;
};

}  // namespace console
