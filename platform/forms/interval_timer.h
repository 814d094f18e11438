// The forms toolkit's interval timer: Enabled, Interval and a Timer event.
#pragma once

#include <limits>

#include "forms/event.h"

namespace forms {

// The longest interval, in milliseconds, that a timer takes.
inline constexpr int kLongestInterval = std::numeric_limits<int>::max();

// Semantics every implementation keeps:
// - enabling a disabled timer starts a full interval; enabling an enabled one changes nothing;
// - disabling stops it; disabling and enabling again restarts the countdown;
// - changing the interval of an enabled timer restarts the countdown;
// - an interval of 0 never ticks, enabled or not;
// - every tick raises Timer(), whose handlers run in the order they were attached.
class IntervalTimer {
  public:
    IntervalTimer() = default;
    IntervalTimer(const IntervalTimer&) = delete;
    IntervalTimer& operator=(const IntervalTimer&) = delete;
    virtual ~IntervalTimer() = default;

    virtual void setEnabled(bool enabled) = 0;
    virtual bool enabled() const = 0;
    virtual void setInterval(int milliseconds) = 0;
    virtual int interval() const = 0;

    Event<>& Timer() { return timer_; }

  protected:
    void raiseTimer() { timer_.raise(); }

  private:
    Event<> timer_;
};

}  // namespace forms
