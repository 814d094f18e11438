// The recording pump runs what a test scripted inside the call it names.
#include <gtest/gtest.h>

#include <vector>

#include "forms/recording_event_pump.h"

namespace {

TEST(RecordingEventPump, RunsScriptedActionsInsideTheirCall) {
    forms::RecordingEventPump pump;
    std::vector<int> seen;
    pump.onCall(2, [&] { seen.push_back(2); });
    // The count already includes the running call, so the first call records 10. In the second,
    // the action scripted for that call runs before the repeated one: 2, then 20.
    pump.onEveryCall([&] { seen.push_back(static_cast<int>(pump.calls()) * 10); });

    pump.DoEvents();
    pump.DoEvents();
    pump.DoEvents();

    EXPECT_EQ(pump.calls(), 3U);
    EXPECT_EQ(seen, (std::vector<int>{10, 2, 20, 30}));
}

TEST(RecordingEventPump, ActionMayScriptTheNextCall) {
    forms::RecordingEventPump pump;
    int runs = 0;
    pump.onCall(1, [&] {
        ++runs;
        // Scripts a further action while one is running. Call 1 raises runs to 1, call 2 to 2, and
        // call 3 has nothing scripted.
        pump.onCall(2, [&] { ++runs; });
    });
    pump.DoEvents();
    pump.DoEvents();
    pump.DoEvents();
    EXPECT_EQ(runs, 2);
}

}  // namespace
