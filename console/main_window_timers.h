// The main window's interval timers. Each wraps a timer from the services and
// raises its own tick inside a guard, so that no handler of it (the window's
// or that of an object it is lent to) can unwind through the event loop.
#pragma once

#include <functional>
#include <memory>

#include "forms/interval_timer.h"

namespace console {

class GuardedTimer : public forms::IntervalTimer {
  public:
    // guard runs the tick's handlers it is given.
    using Guard = std::function<void(const std::function<void()>&)>;

    GuardedTimer(std::unique_ptr<forms::IntervalTimer> inner, Guard guard);
    ~GuardedTimer() override;

    void setEnabled(bool enabled) override { inner_->setEnabled(enabled); }
    bool enabled() const override { return inner_->enabled(); }
    void setInterval(int milliseconds) override { inner_->setInterval(milliseconds); }
    int interval() const override { return inner_->interval(); }

    // The timer that ticks; tests fire it.
    forms::IntervalTimer& inner() { return *inner_; }

  private:
    std::unique_ptr<forms::IntervalTimer> inner_;
    Guard guard_;
    forms::HandlerId tickHandler_;
};

}  // namespace console
