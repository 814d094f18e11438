#include "win/tick_count.h"

namespace win {

std::uint32_t GetTickCount() {
    // steady_clock never steps back when the wall clock is set.
    const auto sinceStart = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    return tickCountOf(sinceStart);
}

}  // namespace win
