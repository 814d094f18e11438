// The two wait loops: they let window events run, pass after pass, until
// their wait time has passed or, at a pass, both the caller's flag and the
// loop's own flag are set. Flags are 16-bit Booleans: 0 false, -1 true.
#pragma once

#include <cstdint>
#include <functional>

#include "forms/event_pump.h"
#include "win/tick_count.h"

namespace console {

// The own flag of DelayMs; nothing in the program sets it, so DelayMs ends
// by time alone.
extern std::int16_t WaitFlag;

constexpr std::int16_t asFlag(bool value) {
    return value ? std::int16_t{-1} : std::int16_t{0};
}

// The one algorithm of both loops. A wait of 0 or less returns at once,
// without letting events run. Each pass lets pending events run (none when
// events is null), then returns when the bitwise And of flag (read anew, as
// an event handler may have changed it) and ownFlag() is not 0, or when the
// wait time has passed by ticks.
//
// How the wait time is measured, in the signed view of the 32-bit count:
// - When the deadline (start plus wait time) overflows 32 bits, the wait
//   ends after one pass, also when the count turns negative during it.
// - Otherwise the time passed is summed pass by pass from differences modulo
//   2^32. A wait across the wrap from -1 to 0 thus ends at its deadline, and
//   a count that jumps past the largest signed value, or back, ends it too:
//   no wait lasts longer than its wait time plus one pass, whatever the
//   count does.
void waitLoop(const win::TickSource& ticks, forms::EventPump* events, std::int32_t waitMs,
              const std::int16_t& flag, const std::function<std::int16_t()>& ownFlag);

// Waits waitMs; ends early only if flag and WaitFlag are both set.
void DelayMs(const win::TickSource& ticks, forms::EventPump* events, std::int32_t waitMs,
             const std::int16_t& flag);

}  // namespace console
