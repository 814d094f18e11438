// An event with any number of handlers, run in the order they were attached.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <utility>

namespace forms {

// Names one attached handler; 0 is never handed out.
using HandlerId = std::uint64_t;

template <typename... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    HandlerId attach(Handler handler) {
        const HandlerId id = ++lastId_;
        slots_.push_back(Slot{id, std::move(handler)});
        return id;
    }

    // Safe at any time, also from inside a handler of this very event: a
    // handler detached during a raise does not run for the rest of it.
    void detach(HandlerId id) {
        if (id == 0) {
            return;
        }
        for (auto& slot : slots_) {
            if (slot.id == id) {
                slot.id = 0;
            }
        }
        if (raising_ == 0) {
            compact();
        }
    }

    // Runs the handlers attached before the raise began; handlers attached
    // while it runs wait for the next raise.
    void raise(Args... args) {
        ++raising_;
        const std::size_t count = slots_.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Slots never move while a raise runs: a deque keeps its elements
            // in place on push_back, and detached slots are only erased after
            // the outermost raise. So the handler is called where it stands,
            // without a copy (a raise allocates nothing).
            if (slots_[i].id != 0) {
                slots_[i].fn(args...);
            }
        }
        if (--raising_ == 0) {
            compact();
        }
    }

    std::size_t handlerCount() const {
        std::size_t n = 0;
        for (const auto& slot : slots_) {
            n += slot.id != 0 ? 1 : 0;
        }
        return n;
    }

  private:
    struct Slot {
        HandlerId id;
        Handler fn;
    };

    void compact() {
        std::erase_if(slots_, [](const Slot& s) { return s.id == 0; });
    }

    std::deque<Slot> slots_;
    HandlerId lastId_ = 0;
    int raising_ = 0;
};

}  // namespace forms
