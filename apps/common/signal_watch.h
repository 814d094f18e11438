// The system's termination signals, brought into the event loop: the one
// part of ending on a signal that differs between systems. A file of its own
// for each kind of system: signal_watch_posix.cpp watches SIGTERM, SIGINT and
// SIGHUP; signal_watch_none.cpp, for systems without such signals, watches
// nothing.
#pragma once

#include <functional>
#include <memory>
#include <span>

namespace apps {

class SignalWatch {
  public:
    // Starts watching; a signal ignored when the program started (as nohup
    // leaves SIGHUP) stays ignored. onSignal runs in the event loop, never in
    // the signal itself, with the number of a signal taken. Needs the
    // application object; one watch at a time.
    explicit SignalWatch(std::function<void(int)> onSignal);
    // Puts the earlier handlers back.
    ~SignalWatch();
    SignalWatch(const SignalWatch&) = delete;
    SignalWatch& operator=(const SignalWatch&) = delete;

    // The signals a watch takes.
    static std::span<const int> watched();

  private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace apps
