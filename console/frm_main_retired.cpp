// The main window's retired routines; nothing in the window calls them.
#include "console/frm_main.h"
#include "console/logic/wait_loop.h"
#include "console/monitor_file.h"
#include "console/web_site.h"
#include "tq8/build_settings.h"

namespace console {

void frmMain::WaitReply(std::int32_t waitMs, const std::int16_t& flag) {
    waitLoop(services_.ticks, services_.events, waitMs, flag, [this] { return asFlag(RecvOK); });
}

void frmMain::SaveMonitorText() {
    static_cast<void>(writeMonitorFile(monitorFilePath(), monitor_->text()));
}

void frmMain::OpenWebSite() {
    if (services_.programs != nullptr) {
        startWebSite(*services_.programs, tq8::kSecondUrl);
    }
}

}  // namespace console
