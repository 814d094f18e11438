// The wait loops over a hand-moved tick count: the recording pump moves the
// clock on every pass, as time passing while events run.
#include "console/logic/wait_loop.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "forms/recording_event_pump.h"

namespace console {
namespace {

// The tick count is unsigned, but deadlines behave as signed 32-bit values, so the cases near this
// limit are where a wait could overflow.
constexpr std::uint32_t kLargestSigned = std::numeric_limits<std::int32_t>::max();

// passes counts the calls to the event pump, and endedAt is the tick count when the loop returned.
struct WaitRun {
    std::size_t passes;
    std::uint32_t endedAt;
};

// Waits from start, the count moving by step (modulo 2^32) on every pass.
WaitRun wait(std::uint32_t start, std::int32_t waitMs, std::int64_t step, std::int16_t flag = 0,
             std::int16_t own = 0) {
    win::ManualClock clock(start);
    forms::RecordingEventPump events;
    // The clock moves only inside the pump, so a loop that stopped pumping events would never
    // reach its deadline. A step of -1 becomes 2^32 - 1 in the cast, and adding that moves the
    // count back by one.
    events.onEveryCall([&] { clock.advance(static_cast<std::uint32_t>(step)); });
    waitLoop(clock.source(), &events, waitMs, flag, [own] { return own; });
    return {events.calls(), clock.now()};
}

TEST(WaitLoop, EndsByTimeWhateverTheTickCountDoes) {
    struct Case {
        const char* what;
        std::uint32_t start;
        std::int32_t waitMs;
        std::int64_t step;
        std::size_t passes;
    };
    // With a step of 30 three passes reach 90 ms and the fourth 120, hence 4 for a wait of 100. In
    // the longest wait, the second step of 2^30 takes the count to 2^31, just past the deadline of
    // 2^31 - 1.
    const Case cases[] = {
        {"no wait", 1000, 0, 10, 0},
        {"a negative wait", 1000, -5, 10, 0},
        {"the most negative wait", 1000, std::numeric_limits<std::int32_t>::min(), 10, 0},
        {"the full time", 1000, 100, 10, 10},
        {"the first pass at or past the deadline", 1000, 100, 30, 4},
        {"a deadline that overflows: one pass", kLargestSigned - 10, 100, 0, 1},
        {"one pass, also when the count turns negative", kLargestSigned - 10, 100, 20, 1},
        {"the largest deadline that does not overflow", kLargestSigned - 100, 100, 25, 4},
        {"a count that jumps past the largest signed value", kLargestSigned - 100, 50, 200, 1},
        {"a count that steps back", 1000, 100, -1, 1},
        {"the longest wait", 0, std::numeric_limits<std::int32_t>::max(), 1LL << 30, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wait(c.start, c.waitMs, c.step).passes, c.passes) << c.what;
    }
}

TEST(WaitLoop, AWaitAcrossTheWrapFromMinusOneToZeroEndsAtItsDeadline) {
    // The count starts at 2^32 - 50, which is -50 as a signed value, so the deadline is 50 and no
    // signed overflow occurs. Ten steps of 10 lead through zero to exactly 50.
    const WaitRun run = wait(static_cast<std::uint32_t>(-50), 100, 10);
    EXPECT_EQ(run.passes, 10u);
    EXPECT_EQ(run.endedAt, 50u);
}

TEST(WaitLoop, EndsAtTheFirstPassWhereBothFlagsAnd) {
    struct Case {
        std::int16_t flag;
        std::int16_t own;
        std::size_t passes;
    };
    // 1 And 2 is 0 although both are nonzero, so that wait runs its full ten passes; a logical and
    // would end it after one.
    const Case cases[] = {
        {-1, -1, 1}, {0, -1, 10}, {-1, 0, 10}, {1, -1, 1}, {1, 2, 10},  // a bitwise And
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wait(1000, 100, 10, c.flag, c.own).passes, c.passes)
            << c.flag << " And " << c.own;
    }
}

TEST(WaitLoop, ReadsBothFlagsAnewOnEachPass) {
    win::ManualClock clock(1000);
    forms::RecordingEventPump events;
    events.onEveryCall([&] { clock.advance(10); });
    std::int16_t flag = 0;
    bool own = true;
    // Set during the third pass, at tick 1030 and well before the deadline of 1100, so only a
    // fresh read of flag can end the wait there.
    events.onCall(3, [&] { flag = -1; });
    waitLoop(clock.source(), &events, 100, flag, [&] { return asFlag(own); });
    EXPECT_EQ(events.calls(), 3u);

    own = false;
    // Calls are counted across both waits, so call 5 is the second pass of this one. flag is still
    // -1, which leaves own to decide.
    events.onCall(5, [&] { own = true; });
    waitLoop(clock.source(), &events, 100, flag, [&] { return asFlag(own); });
    EXPECT_EQ(events.calls(), 5u);
}

TEST(WaitLoop, DelayMsEndsByTimeSinceNothingSetsWaitFlag) {
    win::ManualClock clock(1000);
    forms::RecordingEventPump events;
    events.onEveryCall([&] { clock.advance(10); });
    EXPECT_EQ(WaitFlag, 0);
    // With the caller's flag at -1, the And depends on WaitFlag alone.
    const std::int16_t flag = -1;
    DelayMs(clock.source(), &events, 100, flag);
    EXPECT_EQ(events.calls(), 10u);
    EXPECT_EQ(clock.now(), 1100u);

    WaitFlag = -1;
    DelayMs(clock.source(), &events, 100, flag);
    // WaitFlag is shared state: left at -1, it would cut short later waits whose own flag is set.
    WaitFlag = 0;
    EXPECT_EQ(events.calls(), 11u);

    // A wait of zero returns before pumping, so the total stays at 11.
    DelayMs(clock.source(), &events, 0, flag);
    EXPECT_EQ(events.calls(), 11u);
}

}  // namespace
}  // namespace console
