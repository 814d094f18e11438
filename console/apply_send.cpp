#include "console/apply_send.h"

#include "console/apply_updates.h"
#include "console/frm_main.h"
#include "console/logic/send_command.h"

namespace console {

void SendCommand(frmMain& window, std::string inFrameText) {
    const SendPlan plan = planSend(inFrameText, window.hasComm() && window.oComm().PortOpen());
    if (plan.bytes) {
        window.oComm().SendData(*plan.bytes);
        if (window.AllowMonitor) {
            AppendMonitor(window, plan.monitorEntry);
        }
    } else if (plan.notice) {
        showNotice(window, *plan.notice);
    }
}

void AppendMonitor(frmMain& window, const std::string& inText) {
    window.monitor().append(inText);
}

}  // namespace console
