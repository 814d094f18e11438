// The read buttons through the window: what each press writes to the line,
// what the monitor logs, which boxes it blanks and which code it leaves;
// the port closed and a station box that holds no number.
#include <ostream>

#include "requests_window_fixture.h"

namespace console::testing {
namespace {

struct SendCase {
    const char* button;
    const char* slaveaddr;
    const char* frame;  // the bytes written, as the monitor shows them
    std::int32_t code;
    const char* cleared;  // a text box the press blanks, or nullptr
    bool legacy = false;
};

void PrintTo(const SendCase& c, std::ostream* os) {
    *os << c.button << " at '" << c.slaveaddr << "'" << (c.legacy ? " legacy" : "");
}

class ReadButtonSendTest : public RequestWindowTest,
                           public ::testing::WithParamInterface<SendCase> {};

TEST_P(ReadButtonSendTest, WritesTheFrameLogsItAndKeepsTheCode) {
    const SendCase c = GetParam();
    openWindow(c.legacy ? legacyRtdProfile() : thermocoupleProfile());
    if (c.cleared != nullptr) {
        type(c.cleared, "7");
    }
    type("Slaveaddr", c.slaveaddr);
    const std::string before = monitorText();

    press(c.button);

    EXPECT_EQ(written(), std::vector<Bytes>{bytesOf(c.frame)});
    EXPECT_EQ(monitorText(), before + "发送: \r\n" + c.frame + "\r\n");
    EXPECT_EQ(window->RequestCode, c.code);
    if (c.cleared != nullptr) {
        EXPECT_EQ(textOf(c.cleared), " ");
    }
    EXPECT_TRUE(harness.messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ReadButtonSendTest,
    ::testing::Values(SendCase{"Command8", "1", "01 03 00 28 00 01 04 02", 2, "CH1"},
                      SendCase{"Command8", "17", "11 03 00 28 00 01 06 92", 2, "CH1"},
                      // two reads always address station 00, whatever the box holds
                      SendCase{"Command12", "5", "00 03 00 28 00 08 C5 D5", 6, "CH8"},
                      SendCase{"Command12", "abc", "00 03 00 28 00 08 C5 D5", 6, "CH1"},
                      SendCase{"Command18", "", "00 03 01 F7 00 01 35 D5", 34, "just4"},
                      // lower-case templates go out as the same bytes, logged in capitals
                      SendCase{"Command34", "1", "01 03 01 FA 00 01 A5 C7", 37, "just7"},
                      // the station number rounds half to even and keeps its low byte
                      SendCase{"Command46", "2.5", "02 03 02 5C 00 01 45 93", 24, nullptr},
                      SendCase{"Command46", "3.5", "04 03 02 5C 00 01 45 F5", 24, nullptr},
                      SendCase{"Command46", "-1", "FF 03 02 5C 00 01 50 7E", 24, nullptr},
                      SendCase{"Command46", "256", "00 03 02 5C 00 01 44 71", 24, nullptr},
                      SendCase{"Command58", "1", "01 03 00 21 00 01 D4 00", 15, "random_ID"},
                      // the moved registers on the legacy map
                      SendCase{"Command20", "1", "01 03 00 01 00 01 D5 CA", 9, "fhGPRSaddr", true},
                      SendCase{"Command7", "1", "01 03 00 03 00 01 74 0A", 10, nullptr, true},
                      SendCase{"Command65", "1", "01 03 00 08 00 01 05 C8", 50, nullptr, true},
                      SendCase{"Command57", "1", "01 03 00 09 00 01 54 08", 51, nullptr, true},
                      SendCase{"Command58", "1", "01 03 00 21 00 01 D4 00", 15, "random_ID",
                               true}));

TEST_F(RequestWindowTest, StopBitReadEmptiesTheListsChoiceBeforeSending) {
    openWindow();
    list("usart_stop").setCurrentIndex(2);
    list("Array_type_CH1").setCurrentIndex(3);
    type("Slaveaddr", "1");
    press("Command65");
    EXPECT_EQ(written(), std::vector<Bytes>{bytesOf("01 03 00 22 00 01 24 00")});
    EXPECT_EQ(list("usart_stop").currentIndex(), -1);
    // a type read leaves its list as it stands until the reply
    press("Command27");
    EXPECT_EQ(list("Array_type_CH1").currentText(), "S");
}

TEST_F(RequestWindowTest, PortClosedShowsTheBoxAndSendsNothingButKeepsCodeAndClears) {
    openWindow(thermocoupleProfile(), false);
    type("random_ID", "1234");
    const std::string before = monitorText();

    press("Command58");

    ASSERT_EQ(harness.messages.shown.size(), 1u);
    EXPECT_EQ(harness.messages.shown[0].text, "串口未打开!");
    EXPECT_EQ(harness.messages.shown[0].title, "tq8t_console");
    EXPECT_EQ(harness.messages.shown[0].icon, forms::MessageIcon::Information);
    EXPECT_TRUE(harness.pcomm.callsTo("sio_write").empty());
    EXPECT_EQ(monitorText(), before);
    EXPECT_EQ(window->RequestCode, 15);
    EXPECT_EQ(textOf("random_ID"), " ");
}

TEST_F(RequestWindowTest, StationBoxWithoutANumberRefusesTheRequest) {
    openWindow();
    const std::string before = monitorText();
    for (const char* station : {"", "abc", "1e3", "99999999999"}) {
        SCOPED_TRACE(station);
        harness.messages.shown.clear();
        type("CH1", "20");
        type("Slaveaddr", station);
        press("Command8");
        ASSERT_EQ(harness.messages.shown.size(), 1u);
        EXPECT_EQ(harness.messages.shown[0].text, "站地址无效!");
        EXPECT_EQ(harness.messages.shown[0].title, "tq8t_console");
        EXPECT_TRUE(written().empty());
        EXPECT_EQ(monitorText(), before);
        EXPECT_EQ(window->RequestCode, 2);
        EXPECT_EQ(textOf("CH1"), " ");
    }
}

TEST_F(RequestWindowTest, AfterClrTheNextEntryFollowsTheSingleSpace) {
    openWindow();
    type("Slaveaddr", "1");
    press("Command23");
    press("Command8");
    EXPECT_EQ(monitorText(), " 发送: \r\n01 03 00 28 00 01 04 02\r\n");
}

}  // namespace
}  // namespace console::testing
