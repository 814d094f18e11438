// The main window's receive path: every received burst restarts the reply
// delay Timer1; when it runs out, the gathered bytes are decoded by the
// pending request code when they answer the pending request, and the
// accepted reply is logged.
#pragma once

#include "forms/event.h"

namespace console {

class frmMain;

class ReplyReceiver {
  public:
    // Attaches to the window's serial-port object (when it has one) and to
    // Timer1. The serial-port object goes before this does; Timer1 after.
    explicit ReplyReceiver(frmMain& window);
    ~ReplyReceiver();
    ReplyReceiver(const ReplyReceiver&) = delete;
    ReplyReceiver& operator=(const ReplyReceiver&) = delete;

    // oComm's OnComm: restarts the reply delay, unless a detection owns the link.
    void oComm_OnComm();
    // Timer1's tick: one decoding run per start of the delay.
    void Timer1_Timer();

  private:
    void ParseReply();

    frmMain& window_;
    forms::HandlerId timerHandler_ = 0;
    // A run can wait inside a modal box ("复位成功") while timers keep ticking;
    // a tick meanwhile is held back and its run follows the one in progress,
    // so replies are decoded and logged one after another, in order.
    bool running_ = false;
    bool deferred_ = false;
};

}  // namespace console
