// Runs hand-fired timers as real ones would run: each ticks one interval
// after it was (re)started, the clock moving to each tick. Lets a test play a
// whole sequence of timer-driven steps (a detection, a burst and its quiet
// gap) in simulated time, without sleeping.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "forms/manual_timer.h"
#include "win/tick_count.h"

namespace tq8test {

class TimerSchedule {
  public:
    // At a tie, the timer listed first ticks first.
    TimerSchedule(win::ManualClock& clock, std::vector<forms::ManualTimer*> timers)
        : clock_(clock) {
        for (forms::ManualTimer* timer : timers) {
            entries_.push_back(Entry{timer, timer->starts(), std::nullopt});
        }
        sync();
    }

    // Takes note of starts made outside a tick (a click, a call of the test).
    void sync() {
        for (Entry& e : entries_) {
            if (!e.timer->enabled() || e.timer->interval() <= 0) {
                e.due = std::nullopt;
            } else if (!e.due || e.timer->starts() != e.starts) {
                e.due = clock_.now() + static_cast<std::uint32_t>(e.timer->interval());
            }
            e.starts = e.timer->starts();
        }
    }

    // Fires the timer that is due first, the clock moved to its tick. False
    // when none is due at or before limit (the clock then stays).
    bool step(std::uint32_t limit) {
        sync();
        Entry* next = nullptr;
        for (Entry& e : entries_) {
            if (e.due && *e.due <= limit && (next == nullptr || *e.due < *next->due)) {
                next = &e;
            }
        }
        if (next == nullptr) {
            return false;
        }
        clock_.set(*next->due);
        next->due = std::nullopt;  // a timer left running ticks again one interval on
        next->timer->fire();
        sync();
        return true;
    }

    // Steps until done() holds or nothing is due by limit; true when done() holds.
    bool runUntil(const std::function<bool()>& done, std::uint32_t limit) {
        while (!done()) {
            if (!step(limit)) {
                return false;
            }
        }
        return true;
    }

    // Steps through every tick due by limit, then moves the clock there.
    void runTo(std::uint32_t limit) {
        while (step(limit)) {
        }
        clock_.set(limit);
        sync();
    }

  private:
    struct Entry {
        forms::ManualTimer* timer;
        int starts;
        std::optional<std::uint32_t> due;
    };

    win::ManualClock& clock_;
    std::vector<Entry> entries_;
};

}  // namespace tq8test
