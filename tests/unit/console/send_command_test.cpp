/*
 * Checks how a frame text becomes bytes with a CRC, and how planSend chooses between bytes with a
 * log entry and a notice, depending on whether the port is open.
 */
#include "console/logic/send_command.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "console_test_support.h"

namespace console {
namespace {

TEST(SendCommand, AppendsTheCrcLowByteFirst) {
    EXPECT_EQ(frameWithCrc("01 03 00 28 00 01"), bytes("01 03 00 28 00 01 04 02"));
    // lower-case digits in a template give the same bytes
    EXPECT_EQ(frameWithCrc("01 03 01 Fa 00 01"), bytes("01 03 01 FA 00 01 A5 C7"));
}

TEST(SendCommand, OpenPortWritesThenLogsInUpperCase) {
    // The text holds 5c in lower case on purpose: the log entry is made from the encoded bytes,
    // not from the text, so it must show 5C.
    const SendPlan plan = planSend("01 03 02 5c 00 01", true);
    ASSERT_TRUE(plan.bytes.has_value());
    EXPECT_EQ(*plan.bytes, frameWithCrc("01 03 02 5C 00 01"));
    EXPECT_EQ(plan.monitorEntry, "发送: \r\n" + serial::GetHEXString(*plan.bytes));
    EXPECT_EQ(plan.monitorEntry.find("5c"), std::string::npos);
    EXPECT_FALSE(plan.notice.has_value());
}

TEST(SendCommand, ClosedPortShowsTheBoxAndSendsNothing) {
    const SendPlan plan = planSend("01 03 00 28 00 01", false);
    EXPECT_FALSE(plan.bytes.has_value());
    EXPECT_TRUE(plan.monitorEntry.empty());
    EXPECT_EQ(plan.notice, (Notice{"串口未打开!", forms::MessageIcon::Information}));
}

TEST(SendCommand, EntriesHeadTheWholeFrame) {
    const serial::Frame reply = bytes("01 03 02 00 FD 79 C5");
    EXPECT_EQ(receiveEntry(reply), "接收: \r\n01 03 02 00 FD 79 C5");
    EXPECT_EQ(sendEntry(reply), "发送: \r\n01 03 02 00 FD 79 C5");
}

TEST(SendCommand, MalformedFrameTextIsRefused) {
    // G is no hex digit, so encoding throws instead of sending a shortened or altered frame.
    EXPECT_THROW(frameWithCrc("01 0G"), std::invalid_argument);
}

}  // namespace
}  // namespace console
