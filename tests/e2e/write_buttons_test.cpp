// Single-register writes against the simulated module: each value goes out,
// the module's echo is only logged, and the read button brings the value back;
// the restart and reset commands and their effect on the module.
#include <QComboBox>
#include <QTest>
#include <cstdio>

#include "support/console_session.h"
#include "tq8/build_settings.h"

namespace console::e2e {
namespace {

class WriteButtonsE2E : public ConsoleSession {
  protected:
    void startAtStation1(const std::vector<std::string>& simArgs = {}) {
        ASSERT_NO_FATAL_FAILURE(start(simArgs));
        ASSERT_NO_FATAL_FAILURE(type("Slaveaddr", "1"));
    }

    // Types into a text box or chooses a list's entry, whichever the control is.
    void enter(std::string_view control, std::string_view value) {
        if (window().control<QComboBox>(control) != nullptr) {
            choose(control, value);
        } else {
            type(control, value);
        }
    }

    // A write whose echo the window only logs.
    void writeAndSeeEcho(std::string_view button, const std::string& frame) {
        ASSERT_TRUE(pressAndSend(button, frame));
        ASSERT_TRUE(decoded(frame)) << "the module echoes a single write";
        EXPECT_NE(monitorText().find(receiveEntry(frame)), std::string::npos);
    }
};

// "01 06 00 25 " and the value's two bytes, high first.
std::string guardWrite(const char* head, std::uint16_t value) {
    char bytes[8];
    std::snprintf(bytes, sizeof bytes, "%02X %02X", value >> 8, value & 0xFF);
    return withCrc(std::string(head) + bytes);
}

struct WriteCase {
    const char* control;
    const char* value;
    const char* otherEntry;  // chosen before the read, for lists the read leaves alone
    const char* writeButton;
    const char* writeFrame;
    const char* readButton;
    const char* readFrame;
};

TEST_F(WriteButtonsE2E, WrittenValuesReadBack) {
    ASSERT_NO_FATAL_FAILURE(startAtStation1());
    const WriteCase cases[] = {
        {"just2", "-1.5", nullptr, "Command13", "01 06 01 F5 FF F1 18 70", "Command14",
         "01 03 01 F5 00 01 95 C4"},
        {"Array_type_CH3", "B", "K", "Command43", "01 06 02 5A 00 06 28 63", "Command42",
         "01 03 02 5A 00 01 A5 A1"},
        {"fhGPRSaddr", "7", nullptr, "Command21", "01 06 00 1E 00 07 A8 0E", "Command20",
         "01 03 00 1E 00 01 E4 0C"},
        {"bt", "19200", "2400", "Command6", "01 06 00 1F 00 06 38 0E", "Command7",
         "01 03 00 1F 00 01 B5 CC"},
        {"usart_PS", "EVEN", nullptr, "Command60", "01 06 00 23 00 02 F9 C1", "Command57",
         "01 03 00 23 00 01 75 C0"},
        {"usart_stop", "2.0", nullptr, "Command64", "01 06 00 22 00 02 A8 01", "Command65",
         "01 03 00 22 00 01 24 00"},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.writeButton);
        ASSERT_NO_FATAL_FAILURE(enter(c.control, c.value));
        ASSERT_NO_FATAL_FAILURE(writeAndSeeEcho(c.writeButton, c.writeFrame));
        EXPECT_EQ(window().RequestCode, 0);
        if (c.otherEntry != nullptr) {
            ASSERT_NO_FATAL_FAILURE(choose(c.control, c.otherEntry));
        }
        ASSERT_TRUE(pressAndSend(c.readButton, c.readFrame));
        EXPECT_TRUE(showsText(c.control, c.value));
    }
    EXPECT_TRUE(boxTexts().empty());
}

TEST_F(WriteButtonsE2E, RestartPutsTheNewStationAddressInForce) {
    ASSERT_NO_FATAL_FAILURE(startAtStation1());
    ASSERT_NO_FATAL_FAILURE(type("fhGPRSaddr", "7"));
    ASSERT_NO_FATAL_FAILURE(writeAndSeeEcho("Command21", "01 06 00 1E 00 07 A8 0E"));
    ASSERT_NO_FATAL_FAILURE(
        writeAndSeeEcho("Command59", guardWrite("01 06 00 25 ", tq8::kRestartGuardValue)));
    EXPECT_EQ(window().RequestCode, 0);

    ASSERT_NO_FATAL_FAILURE(type("Slaveaddr", "7"));
    ASSERT_TRUE(pressAndSend("Command8", "07 03 00 28 00 01 04 64"));
    EXPECT_TRUE(showsText("CH1", "25.3"));
    EXPECT_NE(monitorText().find(receiveEntry("07 03 02 00 FD F1 C5")), std::string::npos);
}

TEST_F(WriteButtonsE2E, AResetInTimeIsConfirmedBeforeItsReplyIsLogged) {
    ASSERT_NO_FATAL_FAILURE(startAtStation1({"--reset-window-ms", "10000"}));
    const std::string frame = guardWrite("01 06 01 09 ", tq8::kResetGuardValue);
    std::string monitorWhileOpen;
    messages.whileOpen = [&](const forms::MessageBoxRequest&) { monitorWhileOpen = monitorText(); };

    ASSERT_TRUE(pressAndSend("Command61", frame));
    EXPECT_EQ(window().RequestCode, 7);
    ASSERT_TRUE(decoded(frame));
    ASSERT_EQ(boxTexts(), std::vector<std::string>{"复位成功"});
    EXPECT_EQ(messages.shown[0].title, window().applicationTitle());
    EXPECT_EQ(messages.shown[0].icon, forms::MessageIcon::None);

    EXPECT_NE(monitorWhileOpen.find(sendEntry(frame)), std::string::npos);
    EXPECT_EQ(monitorWhileOpen.find("接收: "), std::string::npos);
    EXPECT_TRUE(monitorText().ends_with(receiveEntry(frame)));
}

TEST_F(WriteButtonsE2E, AResetAfterThePowerUpWindowIsRefusedWithoutABox) {
    ASSERT_NO_FATAL_FAILURE(startAtStation1({"--reset-window-ms", "300"}));
    // The module powered up before it named its line, so before start() returned.
    QTest::qWait(600);

    ASSERT_TRUE(pressAndSend("Command61", guardWrite("01 06 01 09 ", tq8::kResetGuardValue)));
    // Illegal data value: the module is past its two seconds.
    ASSERT_TRUE(decoded("01 86 03 02 61"));
    EXPECT_NE(monitorText().find(receiveEntry("01 86 03 02 61")), std::string::npos);
    EXPECT_TRUE(boxTexts().empty());
}

}  // namespace
}  // namespace console::e2e
