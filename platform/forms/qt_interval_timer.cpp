#include "forms/qt_interval_timer.h"

namespace forms {

QtIntervalTimer::QtIntervalTimer(bool enabled, int interval)
    : enabled_(enabled), interval_(interval) {
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { raiseTimer(); });
    run();
}

void QtIntervalTimer::setEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;  // enabling a running timer keeps its countdown
    }
    enabled_ = enabled;
    if (enabled_) {
        restart();
    } else {
        timer_.stop();
    }
}

void QtIntervalTimer::setInterval(int milliseconds) {
    interval_ = milliseconds;
    if (enabled_) {
        restart();
    }
}

void QtIntervalTimer::restart() {
    ++starts_;
    run();
}

void QtIntervalTimer::run() {
    if (enabled_ && interval_ > 0) {
        timer_.start(interval_);  // a full interval from now, also when already running
    } else {
        timer_.stop();
    }
}

}  // namespace forms
