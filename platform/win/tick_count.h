// The system's millisecond tick count, 32 bits wide, wrapping after 2^32 ms.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace win {

// Milliseconds of the monotonic clock (time since boot on Linux), low 32 bits.
std::uint32_t GetTickCount();

// The tick count for a time since the clock's start: its low 32 bits, so the
// count wraps to 0 every 2^32 ms (about 49.7 days).
constexpr std::uint32_t tickCountOf(std::chrono::milliseconds sinceStart) {
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(sinceStart.count()));
}

// Where a component reads the tick count; tests hand in a ManualClock.
using TickSource = std::function<std::uint32_t()>;

// Test double: a tick count that moves only when told to.
class ManualClock {
  public:
    explicit ManualClock(std::uint32_t start = 0) : now_(start) {}
    void set(std::uint32_t now) { now_ = now; }
    void advance(std::uint32_t ms) { now_ += ms; }  // wraps like the real count
    std::uint32_t now() const { return now_; }
    TickSource source() {
        return [this] { return now_; };
    }

  private:
    std::uint32_t now_;
};

}  // namespace win
