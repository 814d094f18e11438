/*
 * Waits by polling a tick source while window events run; DelayMs is the same loop with WaitFlag
 * as its second flag.
 */
#include "console/logic/wait_loop.h"

#include <limits>

namespace console {

std::int16_t WaitFlag = 0;

void waitLoop(const win::TickSource& ticks, forms::EventPump* events, std::int32_t waitMs,
              const std::int16_t& flag, const std::function<std::int16_t()>& ownFlag) {
    if (waitMs <= 0) {
        return;
    }
    const std::uint32_t start = ticks();
    // The sum is taken in 64 bits: start 2147483000 plus 1000 passes 2147483647 and sets this,
    // while -500 plus 1000 does not.
    const bool deadlineOverflows = std::int64_t{static_cast<std::int32_t>(start)} + waitMs >
                                   std::numeric_limits<std::int32_t>::max();
    std::uint32_t last = start;
    std::uint64_t passed = 0;
    for (;;) {
        if (events != nullptr) {
            events->DoEvents();
        }
        if ((flag & ownFlag()) != 0 || deadlineOverflows) {
            return;
        }
        const std::uint32_t now = ticks();
        // Unsigned subtraction stays right across the wrap: from 0xFFFFFFF0 to 0x10 it gives 32.
        passed += static_cast<std::uint32_t>(now - last);
        last = now;
        if (passed >= static_cast<std::uint64_t>(waitMs)) {
            return;
        }
    }
}

void DelayMs(const win::TickSource& ticks, forms::EventPump* events, std::int32_t waitMs,
             const std::int16_t& flag) {
    waitLoop(ticks, events, waitMs, flag, [] { return WaitFlag; });
}

}  // namespace console
