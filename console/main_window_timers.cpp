#include "console/main_window_timers.h"

#include <utility>

namespace console {

GuardedTimer::GuardedTimer(std::unique_ptr<forms::IntervalTimer> inner, Guard guard)
    : inner_(std::move(inner)), guard_(std::move(guard)) {
    tickHandler_ = inner_->Timer().attach([this] { guard_([this] { raiseTimer(); }); });
}

GuardedTimer::~GuardedTimer() {
    inner_->setEnabled(false);
    inner_->Timer().detach(tickHandler_);
}

}  // namespace console
