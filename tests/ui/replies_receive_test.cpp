// The receive path through the window: bursts read by the poll, the reply
// delay Timer1, decoding by the pending code into the boxes and lists, replies
// that answer another request, the receive entry, and what stays untouched
// while a detection owns the link.
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "console/logic/send_command.h"
#include "console/logic/value_digits.h"
#include "link/frame_codec.h"
#include "requests_window_fixture.h"
#include "tq8/build_settings.h"

namespace console::testing {
namespace {

const Bytes kCh1Reply{0x01, 0x03, 0x02, 0x00, 0xFD, 0x79, 0xC5};  // 25.3 degrees
constexpr const char* kCh1Entry = "接收: \r\n01 03 02 00 FD 79 C5\r\n";

TEST_F(RequestWindowTest, AcceptedReplyFillsTheBoxAndIsLoggedAfterTheSendEntry) {
    openWindow();
    type("Slaveaddr", "1");
    press("Command8");
    receive(kCh1Reply);
    // the delay runs; nothing is decoded before it ends
    EXPECT_TRUE(timer1().enabled());
    EXPECT_EQ(textOf("CH1"), " ");

    ASSERT_TRUE(replyDelayEnds());

    EXPECT_EQ(textOf("CH1"), "25.3");
    EXPECT_TRUE(window->RecvOK);
    EXPECT_FLOAT_EQ(window->CurValue, 253.0F);
    EXPECT_EQ(window->arrRecvBuff, kCh1Reply);
    EXPECT_TRUE(endsWith(monitorText(), "01 03 00 28 00 01 04 02\r\n" + std::string(kCh1Entry)));
    // one run per start of the delay
    EXPECT_FALSE(timer1().enabled());
    EXPECT_FALSE(replyDelayEnds());
}

struct DecodeCase {
    const char* button;
    Bytes reply;
    const char* control;
    const char* shown;             // the box's text or the list's chosen entry ("" for none)
    const char* preset = nullptr;  // the list's entry before the press
};

void PrintTo(const DecodeCase& c, std::ostream* os) {
    *os << c.button << " into " << c.control;
}

class ReplyIntoControlTest : public RequestWindowTest,
                             public ::testing::WithParamInterface<DecodeCase> {};

TEST_P(ReplyIntoControlTest, ShowsTheDecodedValue) {
    const DecodeCase c = GetParam();
    openWindow();
    if (c.preset != nullptr) {
        list(c.control).setCurrentIndex(list(c.control).findText(QString::fromUtf8(c.preset)));
    }
    press(c.button);
    reply(c.reply);
    QString shown;
    if (auto* text = window->control<QLineEdit>(c.control)) {
        shown = text->text();
    } else {
        shown = list(c.control).currentText();
    }
    EXPECT_EQ(shown.toStdString(), c.shown);
    EXPECT_TRUE(endsWith(monitorText(), "接收: \r\n" + serial::GetHEXString(c.reply) + "\r\n"));
}

const Bytes kEightTemps{0x01, 0x03, 0x10, 0x00, 0xFD, 0x00, 0xFA, 0xF8, 0x00, 0xFF, 0xF1,
                        0x00, 0x00, 0x7F, 0xFF, 0x80, 0x00, 0x00, 0x64, 0x28, 0xAA};
const Bytes kEightTypes{0x01, 0x03, 0x10, 0x00, 0x00, 0x00, 0x01, 0x01, 0x02, 0x00, 0x07,
                        0x00, 0x08, 0x00, 0x03, 0x00, 0xFF, 0x00, 0x05, 0x0B, 0x60};
const Bytes kBaudCode8{0x01, 0x03, 0x02, 0x00, 0x08, 0xB9, 0x82};

INSTANTIATE_TEST_SUITE_P(
    Controls, ReplyIntoControlTest,
    ::testing::Values(
        // the station box's first "0" broadcasts: station 1's answer is shown
        DecodeCase{"Command9", kCh1Reply, "CH2", "25.3"},
        DecodeCase{"Command12", kEightTemps, "CH3", "错误"},
        DecodeCase{"Command12", kEightTemps, "CH7", "-3276.8"},
        DecodeCase{"Command22", kEightTemps, "just3", "-204.8"},
        DecodeCase{"Command22", kEightTemps, "just4", "-1.5"},
        // a module reporting 43000 shows 9600
        DecodeCase{"Command7", kBaudCode8, "bt", "9600", "2400"},
        // editable type lists: the high byte is not read in the block read;
        // a position beyond the list leaves the earlier choice
        DecodeCase{"Command54", kEightTypes, "Array_type_CH3", "R"},
        DecodeCase{"Command54", kEightTypes, "Array_type_CH5", "J", "J"},
        DecodeCase{"Command54", kEightTypes, "Array_type_CH8", "E"},
        DecodeCase{
            "Command65", {0x01, 0x03, 0x02, 0x00, 0x02, 0x39, 0x85}, "usart_stop", "2.0", "1.0"},
        // not a position of the list: it stays as the read left it, empty
        DecodeCase{
            "Command57", {0x01, 0x03, 0x02, 0x00, 0x03, 0xF8, 0x45}, "usart_PS", "", "ODD"}));

TEST_F(RequestWindowTest, GarbledRepliesAreDroppedWithoutALogEntry) {
    openWindow();
    press("Command8");
    const std::string before = monitorText();
    for (const Bytes& garbled : {Bytes{0x01, 0x03, 0x02, 0x00, 0xFD, 0x79, 0xC4}, Bytes{0x01},
                                 // a leftover byte in front of a good reply
                                 Bytes{0x00, 0x01, 0x03, 0x02, 0x00, 0xFD, 0x79, 0xC5}}) {
        SCOPED_TRACE(serial::GetHEXString(garbled));
        reply(garbled);
        EXPECT_EQ(textOf("CH1"), " ");
        EXPECT_FALSE(window->RecvOK);
        EXPECT_EQ(monitorText(), before);
        EXPECT_EQ(window->oComm().DataLen(), 0);  // the bytes are gone
    }
}

TEST_F(RequestWindowTest, LateReplyIsDecodedByTheNewerCode) {
    openWindow();
    press("Command8");
    press("Command9");
    reply(kCh1Reply);
    EXPECT_EQ(textOf("CH1"), " ");
    EXPECT_EQ(textOf("CH2"), "25.3");
    // the code stays: the same reply again is decoded and logged again
    type("CH2", "x");
    reply(kCh1Reply);
    EXPECT_EQ(textOf("CH2"), "25.3");
    EXPECT_TRUE(endsWith(monitorText(), std::string(kCh1Entry) + kCh1Entry));
}

// Replies with a right CRC that do not answer the pending request: each is
// logged, fills nothing, shows no box, and the request goes on waiting for
// its own reply, which then decodes.
struct ForeignCase {
    const char* what;
    std::vector<std::pair<const char*, const char*>> presses;  // station box text, button
    Bytes reply;
    Bytes own = {};  // the pending request's own reply, empty where it fills nothing
    const char* control = nullptr;
    const char* shown = nullptr;
};

void PrintTo(const ForeignCase& c, std::ostream* os) {
    *os << c.what;
}

class ForeignReplyTest : public RequestWindowTest,
                         public ::testing::WithParamInterface<ForeignCase> {
  protected:
    // Every text box's text and every list's chosen position, by name.
    std::vector<std::string> controlsState() {
        std::vector<std::string> state;
        for (const auto* text : window->findChildren<QLineEdit*>()) {
            state.push_back(text->objectName().toStdString() + "=" + text->text().toStdString());
        }
        for (const auto* choice : window->findChildren<QComboBox*>()) {
            state.push_back(choice->objectName().toStdString() + "#" +
                            std::to_string(choice->currentIndex()));
        }
        return state;
    }
};

TEST_P(ForeignReplyTest, IsLoggedAndChangesNothing) {
    const ForeignCase c = GetParam();
    openWindow();
    for (const auto& [station, button] : c.presses) {
        type("Slaveaddr", station);
        press(button);
    }
    harness.messages.shown.clear();  // a refused press's notice
    const std::int32_t code = window->RequestCode;
    const std::vector<std::string> before = controlsState();

    reply(c.reply);

    EXPECT_EQ(controlsState(), before);
    EXPECT_TRUE(harness.messages.shown.empty());
    EXPECT_TRUE(window->RecvOK);
    EXPECT_EQ(window->RequestCode, code);
    EXPECT_TRUE(endsWith(monitorText(), "接收: \r\n" + serial::GetHEXString(c.reply) + "\r\n"));

    if (!c.own.empty()) {
        reply(c.own);
        EXPECT_EQ(textOf(c.control), c.shown);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Replies, ForeignReplyTest,
    ::testing::Values(
        ForeignCase{"station 5 was asked, station 1 answered CH1's read",
                    {{"1", "Command8"}, {"5", "Command9"}},
                    kCh1Reply,
                    frameWithCrc("05 03 02 00 FA"),
                    "CH2",
                    "25"},
        // CH2's press sent nothing: the reply can only be CH1's
        ForeignCase{
            "the station box held no number", {{"1", "Command8"}, {"x", "Command9"}}, kCh1Reply},
        ForeignCase{"the set-all's echo comes while a read waits",
                    {{"1", "Command55"}, {"1", "Command8"}},
                    frameWithCrc("01 10 02 58 00 08"),
                    kCh1Reply,
                    "CH1",
                    "25.3"},
        ForeignCase{"the set-all's echo", {{"1", "Command19"}}, frameWithCrc("01 10 01 F4 00 08")},
        ForeignCase{
            "one register for eight", {{"0", "Command12"}}, kCh1Reply, kEightTemps, "CH8", "10"},
        ForeignCase{"an exception reply",
                    {{"1", "Command8"}},
                    {0x01, 0x83, 0x02, 0xC0, 0xF1},
                    kCh1Reply,
                    "CH1",
                    "25.3"},
        ForeignCase{"the reset's echo from another station",
                    {{"1", "Command61"}},
                    frameWithCrc("02 06 01 09 " + wordDigits(tq8::kResetGuardValue))}));

TEST_F(RequestWindowTest, TwoBurstsWithinTheDelayMakeOneRun) {
    openWindow();
    press("Command8");
    receive({0x01, 0x03, 0x02});
    const int starts = timer1().starts();
    harness.clock.advance(200 - 101);
    receive({0x00, 0xFD, 0x79, 0xC5});
    // the second burst restarted the countdown
    EXPECT_EQ(timer1().starts(), starts + 1);
    ASSERT_TRUE(replyDelayEnds());
    EXPECT_EQ(textOf("CH1"), "25.3");
    EXPECT_FALSE(replyDelayEnds());
    const std::string log = monitorText();
    EXPECT_TRUE(endsWith(log, kCh1Entry));
    EXPECT_EQ(log.find("接收: "), log.rfind("接收: "));
}

TEST_F(RequestWindowTest, DetectionCodeLeavesTimer1AndTheBytesAlone) {
    openWindow();
    window->RequestCode = -1;
    type("CH1", "7");
    receive(kCh1Reply);
    EXPECT_FALSE(timer1().enabled());
    EXPECT_EQ(timer1().starts(), 0);

    // the detector runs the timer; the window's tick only disables it
    timer1().setInterval(300);
    timer1().setEnabled(true);
    ASSERT_TRUE(replyDelayEnds());
    EXPECT_FALSE(timer1().enabled());
    EXPECT_EQ(textOf("CH1"), "7");
    EXPECT_FALSE(window->RecvOK);
    EXPECT_EQ(window->oComm().DataLen(), static_cast<std::int32_t>(kCh1Reply.size()));
    EXPECT_EQ(window->oComm().GetData(), kCh1Reply);
}

TEST_F(RequestWindowTest, ResetConfirmationComesBeforeTheReplysLogEntry) {
    openWindow();
    type("Slaveaddr", "1");
    press("Command61");
    ASSERT_EQ(written().size(), 1u);
    const Bytes echo = written()[0];  // the module echoes the write
    std::string logWhileOpen;
    harness.messages.whileOpen = [&](const forms::MessageBoxRequest&) {
        logWhileOpen = monitorText();
    };

    reply(echo);

    ASSERT_EQ(harness.messages.shown.size(), 1u);
    EXPECT_EQ(harness.messages.shown[0].text, "复位成功");
    EXPECT_EQ(harness.messages.shown[0].title, "tq8t_console");
    EXPECT_EQ(harness.messages.shown[0].icon, forms::MessageIcon::None);
    const std::string entry = "接收: \r\n" + serial::GetHEXString(echo) + "\r\n";
    EXPECT_EQ(logWhileOpen.find("接收: "), std::string::npos);
    EXPECT_EQ(monitorText(), logWhileOpen + entry);

    // any other value echoed there brings no box, only the entry
    harness.messages.shown.clear();
    Bytes other(echo.begin(), echo.begin() + 6);
    other[5] ^= 0x01;
    other.resize(8);
    serial::GetCRC(other, 6, other[6], other[7]);
    reply(other);
    EXPECT_TRUE(harness.messages.shown.empty());
    EXPECT_TRUE(endsWith(monitorText(), "接收: \r\n" + serial::GetHEXString(other) + "\r\n"));
}

TEST_F(RequestWindowTest, LegacyEditionHasNoResetAndDecodesNothingUnderItsCode) {
    openWindow(legacyRtdProfile());
    EXPECT_EQ(window->control("Command61"), nullptr);
    // Nothing there stores the reset's code; were it pending, the module's
    // echo of the reset value would bring no box, only its entry.
    Bytes echo{0x01,
               0x06,
               0x01,
               0x09,
               static_cast<std::uint8_t>(tq8::kResetGuardValue >> 8),
               static_cast<std::uint8_t>(tq8::kResetGuardValue & 0xFF),
               0,
               0};
    serial::GetCRC(echo, 6, echo[6], echo[7]);
    window->storeRequest(7, requestHeader(echo));
    const std::string before = monitorText();

    reply(echo);

    EXPECT_TRUE(harness.messages.shown.empty());
    EXPECT_EQ(monitorText(), before + "接收: \r\n" + serial::GetHEXString(echo) + "\r\n");
}

TEST_F(RequestWindowTest, TickWhileTheResetBoxIsOpenWaitsForTheRunInProgress) {
    openWindow();
    type("Slaveaddr", "1");
    press("Command61");
    ASSERT_EQ(written().size(), 1u);
    const Bytes echo = written()[0];
    // While the box is open a second echo arrives and its delay runs out.
    bool nested = false;
    int boxes = 0;
    harness.messages.whileOpen = [&](const forms::MessageBoxRequest&) {
        if (++boxes > 1) {
            nested = monitorText().find("接收: ") == std::string::npos;
            return;
        }
        receive(echo);
        EXPECT_TRUE(replyDelayEnds());
        // held back: nothing decoded or logged inside the open box
        EXPECT_EQ(harness.messages.shown.size(), 1u);
        EXPECT_EQ(monitorText().find("接收: "), std::string::npos);
    };

    reply(echo);

    // the second run followed the first: two boxes and two entries, in order
    EXPECT_EQ(harness.messages.shown.size(), 2u);
    EXPECT_FALSE(nested);
    const std::string entry = "接收: \r\n" + serial::GetHEXString(echo) + "\r\n";
    EXPECT_TRUE(endsWith(monitorText(), entry + entry));
}

}  // namespace
}  // namespace console::testing
