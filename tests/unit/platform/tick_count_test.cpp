/*
 * Checks the 32-bit millisecond count and its wrap at 2^32: first the pure conversion, then the
 * count read from the real clock, then a clock moved by hand. Elapsed time is taken as an unsigned
 * difference, which stays right across one wrap.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

#include "win/tick_count.h"

namespace {

using std::chrono::milliseconds;

TEST(TickCount, IsTheLow32BitsOfTheMillisecondsSinceTheClockStarted) {
    struct Case {
        std::int64_t ms;
        std::uint32_t tick;
    };
    const Case cases[] = {
        {0, 0},
        {0xFFFFFFFFLL, 0xFFFFFFFFU},
        {0x100000000LL, 0},  // 2^32 ms, about 49.7 days: back to 0
        {0x100000000LL + 123, 123},
        {5 * 0x100000000LL + 0x80000000LL, 0x80000000U},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(win::tickCountOf(milliseconds(c.ms)), c.tick) << c.ms;
    }
}

TEST(TickCount, FollowsTheMonotonicClock) {
    const auto before = std::chrono::steady_clock::now();
    const std::uint32_t tick = win::GetTickCount();
    const auto after = std::chrono::steady_clock::now();
    const auto ms = [](auto t) {
        return win::tickCountOf(std::chrono::duration_cast<milliseconds>(t.time_since_epoch()));
    };
    // Differences modulo 2^32 stay right even if the count wraps between reads.
    EXPECT_LE(static_cast<std::uint32_t>(tick - ms(before)),
              static_cast<std::uint32_t>(ms(after) - ms(before)));
    EXPECT_LE(static_cast<std::uint32_t>(win::GetTickCount() - tick), 1000U);
}

TEST(ManualClock, AdvanceWrapsLikeTheRealCount) {
    win::ManualClock clock(0xFFFFFFF0U);
    // The source is taken once, before the advance, and must still show the clock's later value.
    const auto source = clock.source();
    const std::uint32_t start = source();
    clock.advance(0x30);
    // 0xFFFFFFF0 + 0x30 = 0x100000020, of which the low 32 bits are 0x20.
    EXPECT_EQ(source(), 0x20U);
    EXPECT_EQ(static_cast<std::uint32_t>(source() - start), 0x30U);
}

}  // namespace
