// Read buttons against the simulated module: the exact request on the line,
// what the window shows once the reply is in, and replies that come garbled
// or late.
#include <QTest>
#include <utility>

#include "support/console_session.h"

namespace console::e2e {
namespace {

class ReadButtonsE2E : public ConsoleSession {
  protected:
    // A module whose registers differ from one another, at station 1.
    void startModule(std::vector<std::string> extra = {}) {
        std::vector<std::string> args = {
            "--set", "ch3=-2048",   "--set", "offset1=5",    "--set", "offset3=-15",
            "--set", "offset4=127", "--set", "offset8=-128", "--set", "type2=3",
            "--set", "type8=7",     "--set", "id=65535",     "--set", "modtemp=-52"};
        args.insert(args.end(), extra.begin(), extra.end());
        ASSERT_NO_FATAL_FAILURE(start(args));
        ASSERT_NO_FATAL_FAILURE(type("Slaveaddr", "1"));
    }
};

struct ReadCase {
    const char* button;
    const char* frame;  // as the module receives it
    std::vector<std::pair<const char*, const char*>> shown;
};

TEST_F(ReadButtonsE2E, EachReadSendsItsFrameAndShowsTheReply) {
    ASSERT_NO_FATAL_FAILURE(startModule());
    // Line settings in store, as a module that was set earlier and not yet
    // restarted; the line itself stays at 9600 8 N 1.
    ASSERT_TRUE(sim().control("set baud 6").has_value());
    ASSERT_TRUE(sim().control("set stop 2").has_value());
    ASSERT_TRUE(sim().control("set parity 2").has_value());

    const ReadCase cases[] = {
        {"Command8", "01 03 00 28 00 01 04 02", {{"CH1", "25.3"}}},
        {"Command10", "01 03 00 2A 00 01 A5 C2", {{"CH3", "错误"}}},
        {"Command28", "01 03 00 2F 00 01 B5 C3", {{"CH8", "26"}}},
        // Always station 00, whatever the station box holds.
        {"Command12",
         "00 03 00 28 00 08 C5 D5",
         {{"CH1", "25.3"},
          {"CH2", "25.4"},
          {"CH3", "错误"},
          {"CH4", "25.6"},
          {"CH5", "25.7"},
          {"CH6", "25.8"},
          {"CH7", "25.9"},
          {"CH8", "26"}}},
        {"Command16", "01 03 01 F6 00 01 65 C4", {{"just3", "-1.5"}}},
        {"Command18", "00 03 01 F7 00 01 35 D5", {{"just4", "12.7"}}},
        {"Command22",
         "01 03 01 F4 00 08 04 02",
         {{"just1", "0.5"},
          {"just2", "0"},
          {"just3", "-1.5"},
          {"just4", "12.7"},
          {"just5", "0"},
          {"just8", "-12.8"}}},
        {"Command40", "01 03 02 59 00 01 55 A1", {{"Array_type_CH2", "S"}}},
        {"Command54",
         "01 03 02 58 00 08 C4 67",
         {{"Array_type_CH1", "K"}, {"Array_type_CH2", "S"}, {"Array_type_CH8", "N"}}},
        {"Command20", "01 03 00 1E 00 01 E4 0C", {{"fhGPRSaddr", "1"}}},
        {"Command7", "01 03 00 1F 00 01 B5 CC", {{"bt", "19200"}}},
        {"Command65", "01 03 00 22 00 01 24 00", {{"usart_stop", "2.0"}}},
        {"Command57", "01 03 00 23 00 01 75 C0", {{"usart_PS", "EVEN"}}},
        {"Command58", "01 03 00 21 00 01 D4 00", {{"random_ID", "65535"}}},
        {"Command25", "01 03 00 20 00 01 85 C0", {{"NtcTemp", "-5.2"}}},
    };
    std::size_t replies = 0;
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(pressAndSend(c.button, c.frame));
        ASSERT_TRUE(moduleHasSent(++replies));
        ASSERT_TRUE(decoded(sim().sent().back()));
        for (const auto& [control, text] : c.shown) {
            EXPECT_EQ(textOf(control), text) << control;
        }
    }
    EXPECT_TRUE(boxTexts().empty());
}

TEST_F(ReadButtonsE2E, BothFramesOfARoundTripAreLogged) {
    ASSERT_NO_FATAL_FAILURE(startModule());
    const std::string before = monitorText();
    ASSERT_TRUE(pressAndSend("Command8", "01 03 00 28 00 01 04 02"));
    ASSERT_TRUE(showsText("CH1", "25.3"));
    EXPECT_EQ(monitorText(),
              before + sendEntry("01 03 00 28 00 01 04 02") + receiveEntry("01 03 02 00 FD 79 C5"));
    EXPECT_TRUE(window().RecvOK);
}

TEST_F(ReadButtonsE2E, AGarbledReplyIsDroppedAndTheNextOneCounts) {
    ASSERT_NO_FATAL_FAILURE(startModule());
    ASSERT_TRUE(sim().control("fault crc once").has_value());
    ASSERT_TRUE(pressAndSend("Command8", "01 03 00 28 00 01 04 02"));
    ASSERT_TRUE(moduleHasSent(1));
    ASSERT_NE(sim().sent()[0], "01 03 02 00 FD 79 C5");
    ASSERT_TRUE(decoded(sim().sent()[0]));
    EXPECT_EQ(textOf("CH1"), " ");
    EXPECT_EQ(monitorText().find("接收: "), std::string::npos);
    EXPECT_FALSE(window().RecvOK);

    // The garbled bytes are gone: the next reply is decoded on its own.
    ASSERT_TRUE(pressAndSend("Command8", "01 03 00 28 00 01 04 02"));
    EXPECT_TRUE(showsText("CH1", "25.3"));
    EXPECT_NE(monitorText().find(receiveEntry("01 03 02 00 FD 79 C5")), std::string::npos);
}

TEST_F(ReadButtonsE2E, ALateReplyIsReadByTheNewerRequest) {
    ASSERT_NO_FATAL_FAILURE(startModule({"--set", "ch1=-123"}));
    ASSERT_TRUE(sim().control("fault delay 800 once").has_value());
    ASSERT_TRUE(pressAndSend("Command8", "01 03 00 28 00 01 04 02"));
    // CH2's own request goes unanswered; CH1's reply is still on its way.
    ASSERT_TRUE(sim().control("fault silence once").has_value());
    ASSERT_TRUE(pressAndSend("Command9", "01 03 00 29 00 01 55 C2"));
    ASSERT_TRUE(sim().sent().empty()) << "the delayed reply came too soon for this case";

    EXPECT_TRUE(showsText("CH2", "-12.3"));
    EXPECT_EQ(textOf("CH1"), " ");
    EXPECT_EQ(window().RequestCode, 3);
    EXPECT_NE(monitorText().find(receiveEntry("01 03 02 FF 85 38 17")), std::string::npos);
}

}  // namespace
}  // namespace console::e2e
