// Test double of the event pump: counts each call and runs, inside it, what
// the test has scripted for that call (a timer tick, a click, a reply...).
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <utility>

#include "forms/event_pump.h"

namespace forms {

class RecordingEventPump : public EventPump {
  public:
    void DoEvents() override {
        ++calls_;
        if (const auto once = scripted_.find(calls_); once != scripted_.end()) {
            auto action = std::move(once->second);
            scripted_.erase(once);
            action();
        }
        if (everyCall_) {
            everyCall_();
        }
    }

    // How many times DoEvents has been called.
    std::size_t calls() const { return calls_; }

    // Runs action inside the call-th call (1 = the next one after a reset).
    void onCall(std::size_t call, std::function<void()> action) {
        scripted_[call] = std::move(action);
    }
    // Runs action inside every call, after any action scripted for that call.
    void onEveryCall(std::function<void()> action) { everyCall_ = std::move(action); }

  private:
    std::size_t calls_ = 0;
    std::map<std::size_t, std::function<void()>> scripted_;
    std::function<void()> everyCall_;
};

}  // namespace forms
