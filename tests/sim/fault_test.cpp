/*
 * Checks how a fault text becomes a Fault and how planReply turns that Fault and a finished reply
 * into timed chunks. No port or clock is involved: the plan is plain data, so delays are compared
 * as numbers and nothing waits.
 */
#include <gtest/gtest.h>

#include "fault.h"

namespace tq8sim {
namespace {

TEST(Fault, ParsesKindsArgumentsAndCount) {
    struct Case {
        const char* text;
        FaultKind kind;
        bool once;
        int pauseMs;
        std::size_t splitAt;
        std::uint8_t garbage;
        int delayMs;
    };
    // Fields that a text leaves alone are compared with a default Fault, so most defaults can
    // change without touching the table. The split pause of 20 is written out and must follow its
    // default.
    const Fault d;  // defaults
    const Case cases[] = {
        {"none", FaultKind::None, false, d.pauseMs, 0, d.garbage, d.delayMs},
        {"crc once", FaultKind::Crc, true, d.pauseMs, 0, d.garbage, d.delayMs},
        {"split", FaultKind::Split, false, 20, 0, d.garbage, d.delayMs},
        {"split 300 3 once", FaultKind::Split, true, 300, 3, d.garbage, d.delayMs},
        {"split 30 always", FaultKind::Split, false, 30, 0, d.garbage, d.delayMs},
        {"garbage 0xFF", FaultKind::Garbage, false, d.pauseMs, 0, 0xFF, d.delayMs},
        {"delay 800 once", FaultKind::Delay, true, d.pauseMs, 0, d.garbage, 800},
        {"silence", FaultKind::Silence, false, d.pauseMs, 0, d.garbage, d.delayMs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = parseFault(c.text);
        ASSERT_TRUE(std::holds_alternative<Fault>(parsed));
        const Fault& f = std::get<Fault>(parsed);
        EXPECT_EQ(f.kind, c.kind);
        EXPECT_EQ(f.once, c.once);
        EXPECT_EQ(f.pauseMs, c.pauseMs);
        EXPECT_EQ(f.splitAt, c.splitAt);
        EXPECT_EQ(f.garbage, c.garbage);
        EXPECT_EQ(f.delayMs, c.delayMs);
    }
}

TEST(Fault, RefusesBadTextAndPausesNearTheBurstGap) {
    // Split pauses of 31 and 249 ms are refused, while 30 and 300 pass in the test above. A typed
    // split position of 0 is refused too, although 0 is the field's value when no position is
    // given.
    for (const char* text : {"", "bogus", "crc 5", "split 31", "split 249", "split 20 0",
                             "garbage 256", "delay x", "delay -1", "split 20 3 4"}) {
        EXPECT_TRUE(std::holds_alternative<std::string>(parseFault(text))) << text;
    }
}

TEST(Fault, PlansTheWritesOfAReply) {
    const std::vector<std::uint8_t> reply{0x01, 0x03, 0x02, 0x00, 0xFD, 0x79, 0xC5};
    // std::get throws if the text is refused, so a misspelt row ends the test instead of planning
    // a default fault.
    auto fault = [](const char* text) { return std::get<Fault>(parseFault(text)); };
    struct Case {
        const char* fault;
        std::vector<Chunk> chunks;
    };
    // The crc fault inverts both closing bytes: 79 C5 becomes 86 3A. A split without a position
    // cuts these seven bytes after the third, and position 50 is pulled back to 6 so that the
    // second chunk still has a byte. Silence is an empty plan, not an empty chunk.
    const Case cases[] = {
        {"none", {{0, reply}}},
        {"crc", {{0, {0x01, 0x03, 0x02, 0x00, 0xFD, 0x86, 0x3A}}}},
        {"split 300 2", {{0, {0x01, 0x03}}, {300, {0x02, 0x00, 0xFD, 0x79, 0xC5}}}},
        {"split", {{0, {0x01, 0x03, 0x02}}, {20, {0x00, 0xFD, 0x79, 0xC5}}}},
        {"split 20 50", {{0, {0x01, 0x03, 0x02, 0x00, 0xFD, 0x79}}, {20, {0xC5}}}},
        {"garbage", {{0, {0x00, 0x01, 0x03, 0x02, 0x00, 0xFD, 0x79, 0xC5}}}},
        {"delay 600", {{600, reply}}},
        {"silence", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        const auto chunks = planReply(fault(c.fault), reply);
        // This has to stop the test on a mismatch, since the loop indexes both lists by the same
        // count.
        ASSERT_EQ(chunks.size(), c.chunks.size());
        for (std::size_t i = 0; i < chunks.size(); ++i) {
            EXPECT_EQ(chunks[i].delayMs, c.chunks[i].delayMs);
            EXPECT_EQ(chunks[i].bytes, c.chunks[i].bytes);
        }
    }
}

}  // namespace
}  // namespace tq8sim
