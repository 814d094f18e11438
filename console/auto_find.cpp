#include "console/auto_find.h"

#include "console/apply_send.h"
#include "console/apply_updates.h"
#include "console/frm_main.h"
#include "console/logic/auto_find.h"
#include "console/logic/reply_decoder.h"

namespace console {

namespace {

// The handlers write their lines whatever AllowMonitor holds.
void oAC_StartDetect(frmMain& window, std::int32_t CurCommPort, std::int32_t CurBaudrate) {
    AppendMonitor(window, startDetectLine(CurCommPort, CurBaudrate));
}

void oAC_EndDetect(frmMain& window, std::int32_t CurCommPort, std::int32_t CurBaudrate, bool isOK) {
    AppendMonitor(window, endDetectLine(CurCommPort, CurBaudrate, isOK));
    window.SetButtonState();  // the probe has closed the port
}

void oAC_RecvData(frmMain& window, const serial::cAutoComm& detector, serial::Frame& outData,
                  bool& isContinue) {
    AppendMonitor(window, recvDataLine(detector.GetHEXString(outData)));
    isContinue = false;  // the first answer ends the scan
    window.portPanel().selectPortEntry(detector.ComPort());
    window.portPanel().selectRate(detector.Baudrate());
}

void oAC_AllOK(frmMain& window) {
    AppendMonitor(window, kAllOKLine);
    // Released from inside its own step: the detector is built for that and
    // touches nothing of itself once this handler returns.
    window.setDetector(nullptr);
    window.portPanel().setAutoFindEnabled(true);
    window.SetButtonState();
}

}  // namespace

void PortPanelPump::DoEvents() {
    window_.SetButtonState();
    if (inner_ != nullptr) {
        inner_->DoEvents();
    }
}

std::unique_ptr<serial::cAutoComm> newDetector(frmMain& window) {
    auto detector = std::make_unique<serial::cAutoComm>(&window.detectorPump());
    const serial::cAutoComm& self = *detector;
    detector->StartDetect().attach(
        [&window](std::int32_t port, std::int32_t rate) { oAC_StartDetect(window, port, rate); });
    detector->EndDetect().attach([&window](std::int32_t port, std::int32_t rate, bool isOK) {
        oAC_EndDetect(window, port, rate, isOK);
    });
    detector->RecvData().attach([&window, &self](serial::Frame& outData, bool& isContinue) {
        oAC_RecvData(window, self, outData, isContinue);
    });
    detector->AllOK().attach([&window] { oAC_AllOK(window); });
    return detector;
}

void Command1_Click(frmMain& window) {
    applyUpdates(window, autoFindClears());
    const serial::Frame probe = autoFindProbe();
    window.portPanel().setAutoFindEnabled(false);
    window.storeRequest(kDetectionCode, std::nullopt);
    window.setDetector(newDetector(window));
    if (window.hasComm()) {
        window.oAC()->InitComm(window.oComm(), window.detectorTimer(), probe);
    }
    window.oAC()->StartAutoDetect();
    window.SetButtonState();  // the preparation has closed the port
}

}  // namespace console
