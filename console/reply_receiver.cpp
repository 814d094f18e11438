#include "console/reply_receiver.h"

#include "console/apply_send.h"
#include "console/apply_updates.h"
#include "console/frm_main.h"
#include "console/logic/reply_decoder.h"

namespace console {

ReplyReceiver::ReplyReceiver(frmMain& window) : window_(window) {
    if (window_.hasComm()) {
        window_.oComm().OnComm().attach([this] { oComm_OnComm(); });
    }
    timerHandler_ = window_.Timer1().Timer().attach([this] { Timer1_Timer(); });
}

ReplyReceiver::~ReplyReceiver() {
    window_.Timer1().Timer().detach(timerHandler_);
}

void ReplyReceiver::oComm_OnComm() {
    if (window_.RequestCode == kDetectionCode) {
        return;  // a detection owns the link: the detector takes the bytes
    }
    window_.Timer1().setEnabled(false);
    window_.Timer1().setEnabled(true);
}

void ReplyReceiver::Timer1_Timer() {
    window_.Timer1().setEnabled(false);
    if (running_) {
        deferred_ = true;
        return;
    }
    running_ = true;
    struct RunEnd {
        bool& running;
        ~RunEnd() { running = false; }
    } runEnd{running_};
    do {
        deferred_ = false;
        if (window_.RequestCode != kDetectionCode) {
            ParseReply();
        }
    } while (deferred_);
}

void ReplyReceiver::ParseReply() {
    // Checked before GetData, so that a detection's bytes stay where they are.
    if (window_.RequestCode == kDetectionCode || !window_.hasComm()) {
        return;
    }
    window_.arrRecvBuff = window_.oComm().GetData();
    const ReplyOutcome outcome = console::ParseReply(window_.RequestCode, window_.pendingHeader,
                                                     window_.arrRecvBuff, window_.profile());
    if (outcome.disposition != ReplyDisposition::Accepted) {
        return;
    }
    window_.RecvOK = true;
    if (outcome.curValue) {
        window_.CurValue = *outcome.curValue;
    }
    applyUpdates(window_, outcome.updates);
    if (window_.AllowMonitor && outcome.monitorEntry) {
        AppendMonitor(window_, *outcome.monitorEntry);
    }
}

}  // namespace console
