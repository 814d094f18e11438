// The interval timer over a Qt timer, for the windows of the programs.
#pragma once

#include <QTimer>

#include "forms/interval_timer.h"

namespace forms {

// Keeps Enabled and Interval itself and runs the QTimer only while both allow
// a tick (enabled, interval above 0): Qt would fire a 0 ms timer at every
// pass of the event loop, the forms toolkit never does.
class QtIntervalTimer : public IntervalTimer {
  public:
    explicit QtIntervalTimer(bool enabled = false, int interval = 0);

    void setEnabled(bool enabled) override;
    bool enabled() const override { return enabled_; }
    void setInterval(int milliseconds) override;
    int interval() const override { return interval_; }

    // How often the countdown has been (re)started, as ManualTimer counts it.
    int starts() const { return starts_; }
    // The timer underneath, for tests that look at its state or emit its timeout.
    QTimer& qtTimer() { return timer_; }

  private:
    void restart();
    // Starts a full interval when enabled with an interval above 0, else stops.
    void run();

    QTimer timer_;
    bool enabled_;
    int interval_;
    int starts_ = 0;
};

}  // namespace forms
