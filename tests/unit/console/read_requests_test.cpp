/*
 * Checks what pressing a read button would put on the wire, without opening a port. A table pairs
 * button names with expected frame texts; findReadButton looks up the row, readPlan turns it and
 * the station text into a plan, and sentFrame adds the CRC for comparison. The remaining tests
 * look at the other parts of a plan: the request code kept for decoding the reply, the control
 * updates made before sending, and the notice shown when no frame can be built.
 */
#include "console/logic/read_requests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string_view>
#include <vector>

#include "console/logic/send_command.h"
#include "console_test_support.h"

namespace console {
namespace {

// Frames are written without CRC. A text such as 11 03 00 28 00 01 reads as station 0x11, function
// 03, first register 0x0028, one register. An empty legacy means that the legacy edition uses the
// same registers as the others.
struct ReadFrame {
    std::string_view button;
    std::string_view current;  // frame text at station 0x11
    std::string_view legacy;   // where the legacy map differs
};

// Every read button at station 17 ("11").
const ReadFrame kReadFrames[] = {
    {"Command8", "11 03 00 28 00 01", {}},
    {"Command9", "11 03 00 29 00 01", {}},
    {"Command10", "11 03 00 2A 00 01", {}},
    {"Command11", "11 03 00 2B 00 01", {}},
    {"Command31", "11 03 00 2C 00 01", {}},
    {"Command30", "11 03 00 2D 00 01", {}},
    {"Command29", "11 03 00 2E 00 01", {}},
    {"Command28", "11 03 00 2F 00 01", {}},
    {"Command12", "00 03 00 28 00 08", {}},
    {"Command2", "11 03 01 F4 00 01", {}},
    {"Command14", "11 03 01 F5 00 01", {}},
    {"Command16", "11 03 01 F6 00 01", {}},
    {"Command18", "00 03 01 F7 00 01", {}},
    {"Command39", "11 03 01 F8 00 01", {}},
    {"Command36", "11 03 01 F9 00 01", {}},
    {"Command34", "11 03 01 FA 00 01", {}},
    {"Command32", "11 03 01 FB 00 01", {}},
    {"Command22", "11 03 01 F4 00 08", {}},
    {"Command27", "11 03 02 58 00 01", {}},
    {"Command40", "11 03 02 59 00 01", {}},
    {"Command42", "11 03 02 5A 00 01", {}},
    {"Command44", "11 03 02 5B 00 01", {}},
    {"Command46", "11 03 02 5C 00 01", {}},
    {"Command48", "11 03 02 5D 00 01", {}},
    {"Command50", "11 03 02 5E 00 01", {}},
    {"Command52", "11 03 02 5F 00 01", {}},
    {"Command54", "11 03 02 58 00 08", {}},
    {"Command58", "11 03 00 21 00 01", {}},
    {"Command25", "11 03 00 20 00 01", "11 03 00 05 00 01"},
    {"Command20", "11 03 00 1E 00 01", "11 03 00 01 00 01"},
    {"Command7", "11 03 00 1F 00 01", "11 03 00 03 00 01"},
    {"Command65", "11 03 00 22 00 01", "11 03 00 08 00 01"},
    {"Command57", "11 03 00 23 00 01", "11 03 00 09 00 01"},
};

// Builds the plan and returns the frame with its CRC. The check here is an EXPECT because ASSERT
// macros need a void function; value_or then lets the helper return instead of throwing on an
// absent text, so the test goes on to the next button with the failure already recorded.
serial::Frame sentFrame(const ReadButton& row, std::string_view slaveaddr,
                        const EditionProfile& edition) {
    const RequestPlan plan = readPlan(row, slaveaddr, edition);
    EXPECT_TRUE(plan.frameText.has_value()) << row.button;
    return frameWithCrc(plan.frameText.value_or(""));
}

TEST(ReadRequests, FramePerButtonAndRegisterMap) {
    // The lookup below only proves that the listed buttons exist. Equal sizes also catch a button
    // added to readButtons() without a line in the table.
    ASSERT_EQ(readButtons().size(), std::size(kReadFrames));
    for (const ReadFrame& expected : kReadFrames) {
        const ReadButton* row = findReadButton(expected.button);
        // Has to be an ASSERT, since the row is dereferenced below.
        ASSERT_NE(row, nullptr) << expected.button;
        const std::string_view legacy =
            expected.legacy.empty() ? expected.current : expected.legacy;
        // The thermocouple and RTD editions share one register map, so both must give the same
        // frame. The station is typed in decimal: "17" becomes 11 in the frame.
        for (const EditionProfile* edition : {&thermocoupleEdition(), &rtdEdition()}) {
            EXPECT_EQ(sentFrame(*row, "17", *edition), frameWithCrc(expected.current))
                << expected.button;
        }
        // For Command25 the legacy edition must read register 0x0005 where the other two read
        // 0x0020.
        EXPECT_EQ(sentFrame(*row, "17", legacyEdition()), frameWithCrc(legacy)) << expected.button;
    }
}

// The CRC bytes are spelled out here. The table test passes both sides through frameWithCrc, so a
// wrong CRC would cancel out there and only shows against literal bytes like these.
TEST(ReadRequests, KnownFramesOnTheWire) {
    EXPECT_EQ(sentFrame(*findReadButton("Command8"), "1", thermocoupleEdition()),
              bytes("01 03 00 28 00 01 04 02"));
    EXPECT_EQ(sentFrame(*findReadButton("Command34"), "1", thermocoupleEdition()),
              bytes("01 03 01 FA 00 01 A5 C7"));
    // the two fixed frames ignore the station box, also when it holds no number
    for (std::string_view slaveaddr : {"1", "abc", ""}) {
        // Station 00 with a count of 8 from 0x0028 covers registers 0x0028 to 0x002F, the same
        // ones that Command8 to Command11 and Command28 to Command31 read singly.
        EXPECT_EQ(sentFrame(*findReadButton("Command12"), slaveaddr, thermocoupleEdition()),
                  bytes("00 03 00 28 00 08 C5 D5"));
        EXPECT_EQ(sentFrame(*findReadButton("Command18"), slaveaddr, thermocoupleEdition()),
                  bytes("00 03 01 F7 00 01 35 D5"));
    }
}

TEST(ReadRequests, EveryReadCodeIsStoredByExactlyOneButton) {
    // A multiset keeps duplicates, so two buttons storing the same code fail the comparison just
    // as a missing code does. Each code tells the decoder which control a reply belongs to.
    std::multiset<int> codes;
    for (const ReadButton& row : readButtons()) {
        codes.insert(row.code);
    }
    const std::multiset<int> expected{2,  3,  4,  5,  6,  8,  9,  10, 11, 12, 13,
                                      14, 15, 20, 21, 22, 23, 24, 25, 26, 27, 28,
                                      31, 32, 33, 34, 35, 36, 37, 38, 39, 50, 51};
    EXPECT_EQ(codes, expected);
}

TEST(ReadRequests, ClearsBeforeSending) {
    const RequestPlan all = readPlan(*findReadButton("Command22"), "1", thermocoupleEdition());
    std::vector<ControlUpdate> blanks;
    for (std::string_view box :
         {"just1", "just2", "just3", "just4", "just5", "just6", "just7", "just8"}) {
        // The blank is one space, not an empty text, and the comparison also fixes the order from
        // just1 to just8.
        blanks.push_back(SetText{box, " "});
    }
    EXPECT_EQ(all.clears, blanks);
    EXPECT_EQ(all.requestCode, 39);

    const RequestPlan stop = readPlan(*findReadButton("Command65"), "1", thermocoupleEdition());
    // A list is cleared by position -1, which means no entry is chosen.
    EXPECT_EQ(stop.clears, (std::vector<ControlUpdate>{SelectEntry{"usart_stop", -1}}));

    // type reads and the baud read leave their lists as they are
    for (std::string_view button : {"Command27", "Command54", "Command7", "Command25"}) {
        EXPECT_TRUE(readPlan(*findReadButton(button), "1", thermocoupleEdition()).clears.empty())
            << button;
    }
}

// The clears and the request code are filled in even though the station text is unusable; only the
// frame is absent, and the notice takes its place. A caller therefore has to test frameText before
// sending and can't take a stored code as proof that a request went out.
TEST(ReadRequests, StationBoxWithoutNumberSendsNothing) {
    const RequestPlan plan = readPlan(*findReadButton("Command58"), "abc", thermocoupleEdition());
    EXPECT_EQ(plan.clears, (std::vector<ControlUpdate>{SetText{"random_ID", " "}}));
    EXPECT_EQ(plan.requestCode, 15);
    EXPECT_FALSE(plan.frameText.has_value());
    EXPECT_EQ(plan.notice, (Notice{"站地址无效!", forms::MessageIcon::Information}));
}

TEST(ReadRequests, UnknownButton) {
    // Command3 is a write button, so the read lookup must answer with a null pointer rather than a
    // row.
    EXPECT_EQ(findReadButton("Command3"), nullptr);
}

}  // namespace
}  // namespace console
