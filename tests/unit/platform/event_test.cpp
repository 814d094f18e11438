/*
 * Checks how an event keeps and runs its handlers: attach returns an id, raise runs the handlers
 * in attach order, and detach takes an id out. Most of the tests change the handler list from
 * inside a running handler, where a plain loop over the list could skip a handler or use one that
 * is gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/event.h"

namespace {

using forms::Event;
using forms::HandlerId;

TEST(Event, HandlersRunInAttachOrderWithTheRaisedArguments) {
    Event<int, const std::string&> event;
    std::vector<std::string> log;
    const std::string text = "x";
    const std::string* seen = nullptr;
    event.attach([&](int n, const std::string& s) { log.push_back("a" + std::to_string(n) + s); });
    event.attach([&](int n, const std::string& s) {
        log.push_back("b" + std::to_string(n));
        seen = &s;
    });
    event.raise(7, text);
    EXPECT_EQ(log, (std::vector<std::string>{"a7x", "b7"}));
    EXPECT_EQ(seen, &text);  // a reference argument is passed through, not copied
}

TEST(Event, DetachDuringARaise) {
    struct Case {
        const char* what;
        int detacher;  // which handler (0-2) detaches
        int target;    // which handler it detaches
        std::vector<int> firstRaise;
        std::vector<int> secondRaise;
    };
    // A handler detached before its turn is skipped in the same raise: when 0 detaches 2, the
    // first raise runs 0 and 1. One that has already run, or is running, changes the next raise
    // alone.
    const std::vector<Case> cases = {
        {"itself", 1, 1, {0, 1, 2}, {0, 2}},
        {"a later one", 0, 2, {0, 1}, {0, 1}},
        {"an earlier one", 2, 0, {0, 1, 2}, {1, 2}},
    };
    for (const auto& c : cases) {
        Event<> event;
        std::vector<int> ran;
        HandlerId ids[3] = {};
        for (int i = 0; i < 3; ++i) {
            // The index is captured by value because each handler needs its own; ids is captured
            // by reference because it is still being filled while handlers are attached.
            ids[i] = event.attach([&, i] {
                ran.push_back(i);
                if (i == c.detacher) {
                    event.detach(ids[c.target]);
                }
            });
        }
        event.raise();
        EXPECT_EQ(ran, c.firstRaise) << c.what;
        ran.clear();
        // The detacher, if still attached, detaches the same id again here. That must do nothing,
        // so two handlers remain in each case.
        event.raise();
        EXPECT_EQ(ran, c.secondRaise) << c.what;
        EXPECT_EQ(event.handlerCount(), 2U) << c.what;
    }
}

TEST(Event, HandlerAttachedDuringARaiseWaitsForTheNext) {
    Event<> event;
    std::vector<std::string> ran;
    const std::string big(100, 'z');  // makes the handler too large to be stored in place
    event.attach([&, big] {
        ran.push_back(big.empty() ? "" : "first");
        // The list is cleared between raises, so this holds in the second raise too and another 50
        // handlers are attached. They also wait, which leaves 1 + 50 = 51 runs.
        if (ran.size() == 1) {
            for (int i = 0; i < 50;
                 ++i) {  // many attaches: storage grows under the running handler
                event.attach([&] { ran.push_back("late"); });
            }
        }
    });
    event.raise();
    EXPECT_EQ(ran, std::vector<std::string>{"first"});
    ran.clear();
    event.raise();
    EXPECT_EQ(ran.size(), 51U);
    EXPECT_EQ(ran.front(), "first");
}

TEST(Event, DetachOfUnknownIdsChangesNothing) {
    Event<> event;
    int runs = 0;
    event.attach([&] { ++runs; });
    // One run at the end also shows that 0 was not the id given to the attached handler.
    event.detach(0);
    event.detach(999);
    event.raise();
    EXPECT_EQ(runs, 1);
}

}  // namespace
