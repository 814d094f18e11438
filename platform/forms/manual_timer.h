// Test double of the interval timer: it ticks only when a test fires it.
#pragma once

#include "forms/interval_timer.h"

namespace forms {

class ManualTimer : public IntervalTimer {
  public:
    explicit ManualTimer(bool enabled = false, int interval = 0)
        : enabled_(enabled), interval_(interval) {}

    void setEnabled(bool enabled) override {
        if (enabled && !enabled_) {
            ++starts_;
        }
        enabled_ = enabled;
    }
    bool enabled() const override { return enabled_; }
    void setInterval(int milliseconds) override {
        interval_ = milliseconds;
        if (enabled_) {
            ++starts_;
        }
    }
    int interval() const override { return interval_; }

    // One tick, as a running timer would make it; returns false (and raises
    // nothing) when the timer is disabled or its interval is 0.
    bool fire() {
        if (!enabled_ || interval_ <= 0) {
            return false;
        }
        raiseTimer();
        return true;
    }

    // How often the countdown has been (re)started: lets a test see a restart.
    int starts() const { return starts_; }

  private:
    bool enabled_;
    int interval_;
    int starts_ = 0;
};

}  // namespace forms
