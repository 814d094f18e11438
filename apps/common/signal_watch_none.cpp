// On a system without termination signals there is nothing to watch: the
// program ends only by closing its windows.
#include "apps/common/signal_watch.h"

namespace apps {

struct SignalWatch::State {};

SignalWatch::SignalWatch(std::function<void(int)> /*onSignal*/) {}

SignalWatch::~SignalWatch() = default;

std::span<const int> SignalWatch::watched() {
    return {};
}

}  // namespace apps
