// A Qt interval timer that notes when each of its ticks begins, before any
// handler of the tick runs.
#pragma once

#include <chrono>

#include "forms/interval_timer.h"
#include "forms/qt_interval_timer.h"

namespace bench {

class StampedTimer : public forms::IntervalTimer {
  public:
    using Clock = std::chrono::steady_clock;

    StampedTimer() {
        inner_.Timer().attach([this] {
            lastTick_ = Clock::now();
            raiseTimer();
        });
    }

    void setEnabled(bool enabled) override { inner_.setEnabled(enabled); }
    bool enabled() const override { return inner_.enabled(); }
    void setInterval(int milliseconds) override { inner_.setInterval(milliseconds); }
    int interval() const override { return inner_.interval(); }

    // The start of the latest tick; the clock's epoch before the first.
    Clock::time_point lastTick() const { return lastTick_; }

  private:
    forms::QtIntervalTimer inner_;
    Clock::time_point lastTick_{};
};

}  // namespace bench
