// "Let pending window events run": what a long-running step calls so that
// timers, clicks and repaints queued meanwhile are handled before it goes on.
#pragma once

namespace forms {

class EventPump {
  public:
    EventPump() = default;
    EventPump(const EventPump&) = delete;
    EventPump& operator=(const EventPump&) = delete;
    virtual ~EventPump() = default;

    // Runs every event that is pending now, then returns; never waits for more.
    virtual void DoEvents() = 0;
};

}  // namespace forms
