// The single-register write buttons through the window: the bytes each press
// writes for the value in its box or list, the module-baud list rule, the
// choice check, the closed port, and boxes that hold no usable value.
#include <QCoreApplication>
#include <QFocusEvent>
#include <ostream>

#include "link/frame_codec.h"
#include "requests_window_fixture.h"
#include "tq8/build_settings.h"

namespace console::testing {
namespace {

// One button press and the request it must cause. The frame text is compared twice: turned into
// bytes against what reached the port, and as it stands against the monitor text, so its spacing
// and capitals count too.
struct WriteCase {
    const char* button;
    const char* slaveaddr;
    const char* control;  // the box or list the button reads, or nullptr
    const char* value;    // typed into the box, or the list entry chosen ("" for none)
    const char* frame;
    // Chooses the profile the window opens with, and so the register map. Command6 with "9600"
    // writes register 00 1F on the current map, but 00 03 when this is set.
    bool legacy = false;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WriteCase. The null check is needed because streaming a null char pointer is undefined.
void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.button << " with '" << (c.value != nullptr ? c.value : "") << "'"
        << (c.legacy ? " legacy" : "");
}

class WriteButtonSendTest : public RequestWindowTest,
                            public ::testing::WithParamInterface<WriteCase> {};

// Runs once per table row: opens the window, fills the station box and the button's own control,
// presses, then compares port, monitor, request code and message boxes.
TEST_P(WriteButtonSendTest, WritesTheValueAndStoresCodeZero) {
    const WriteCase c = GetParam();
    openWindow(c.legacy ? legacyRtdProfile() : thermocoupleProfile());
    // Starts from a code other than 0, so that the 0 expected below can only come from the press.
    window->RequestCode = 2;
    type("Slaveaddr", c.slaveaddr);
    if (c.control != nullptr) {
        // A null result means the named control is no line edit; it is then taken as a list.
        if (auto* text = window->control<QLineEdit>(c.control)) {
            text->setText(QString::fromUtf8(c.value));
        } else {
            // findText gives -1 for a text that is not in the list, and setCurrentIndex(-1) leaves
            // nothing chosen. The row with "" for Array_type_CH1 needs that and expects 00 FF. A
            // misspelt entry in a row would likewise end as no choice, not as an error here.
            QComboBox& chosen = list(c.control);
            chosen.setCurrentIndex(chosen.findText(QString::fromUtf8(c.value)));
        }
    }
    // Taken before the press, so that the comparison of the whole text shows that exactly one
    // entry was appended and nothing earlier changed.
    const std::string before = monitorText();

    press(c.button);

    // Compares the whole list of writes, so a second or repeated request fails as well as a wrong
    // byte.
    EXPECT_EQ(written(), std::vector<Bytes>{bytesOf(c.frame)});
    EXPECT_EQ(monitorText(), before + "发送: \r\n" + c.frame + "\r\n");
    EXPECT_EQ(window->RequestCode, 0);
    EXPECT_TRUE(harness.messages.shown.empty());
}

// Each frame is station, function 06, register, value and two CRC bytes, with register and value
// high byte first. The just boxes are sent in tenths as 16-bit two's complement: -1.5 becomes -15,
// FF F1; -12.8 becomes -128, FF 80; 20 becomes 200, 00 C8. The station address is sent whole: 300
// is 01 2C.
INSTANTIATE_TEST_SUITE_P(
    Buttons, WriteButtonSendTest,
    ::testing::Values(
        WriteCase{"Command3", "0", "just1", "-1.5", "00 06 01 F4 FF F1 48 61"},
        WriteCase{"Command33", "1", "just8", "-12.8", "01 06 01 FB FF 80 B9 97"},
        // the tooltip's range is not applied
        WriteCase{"Command3", "1", "just1", "20", "01 06 01 F4 00 C8 C8 52"},
        WriteCase{"Command26", "1", "Array_type_CH1", "", "01 06 02 58 00 FF 49 E1"},
        WriteCase{"Command26", "1", "Array_type_CH1", "S", "01 06 02 58 00 03 49 A0"},
        WriteCase{"Command6", "1", "bt", "9600", "01 06 00 1F 00 05 78 0F"},
        // the moved registers on the legacy map
        WriteCase{"Command6", "1", "bt", "9600", "01 06 00 03 00 05 B9 C9", true},
        WriteCase{"Command21", "1", "fhGPRSaddr", "7", "01 06 00 01 00 07 99 C8", true},
        WriteCase{"Command64", "1", "usart_stop", "2.0", "01 06 00 08 00 02 89 C9", true},
        WriteCase{"Command60", "1", "usart_PS", "ODD", "01 06 00 09 00 01 98 08", true},
        WriteCase{"Command64", "1", "usart_stop", "2.0", "01 06 00 22 00 02 A8 01"},
        WriteCase{"Command21", "1", "fhGPRSaddr", "300", "01 06 00 1E 01 2C E9 81"},
        WriteCase{"Command21", "1", "fhGPRSaddr", "65535", "01 06 00 1E FF FF E8 7C"}));

// The frame a guard write sends: its register, the guard value high byte
// first, then the CRC.
Bytes guardFrame(std::uint8_t station, std::uint16_t reg, std::uint16_t value) {
    // The two zeros at the end only make room for the CRC. For station 1 and register 0x0109 the
    // frame begins 01 06 01 09.
    Bytes frame{station,
                0x06,
                static_cast<std::uint8_t>(reg >> 8),
                static_cast<std::uint8_t>(reg & 0xFF),
                static_cast<std::uint8_t>(value >> 8),
                static_cast<std::uint8_t>(value & 0xFF),
                0,
                0};
    // The CRC runs over the first six bytes only; its two bytes go into the last two places, so
    // this must come after the others are set.
    serial::GetCRC(frame, 6, frame[6], frame[7]);
    return frame;
}

// Both presses go to one window, and written() holds them in press order. The codes are checked
// after each press because the second overwrites the first: Command59 leaves 0, Command61 leaves
// 7.
TEST_F(RequestWindowTest, RestartAndResetWriteTheirGuardValues) {
    openWindow();
    type("Slaveaddr", "1");
    press("Command59");
    EXPECT_EQ(window->RequestCode, 0);
    press("Command61");
    EXPECT_EQ(window->RequestCode, 7);
    EXPECT_EQ(written(), (std::vector<Bytes>{guardFrame(1, 0x0025, tq8::kRestartGuardValue),
                                             guardFrame(1, 0x0109, tq8::kResetGuardValue)}));
}

// Two ways lead away from "43000": the list's change event, and the loss of focus for when no such
// event was seen. Each is driven separately here.
TEST_F(RequestWindowTest, ModuleBaudListNeverStaysOn43000) {
    openWindow();
    QComboBox& bt = list("bt");
    bt.setCurrentIndex(bt.findText(QStringLiteral("43000")));
    EXPECT_EQ(bt.currentText(), "9600");
    type("Slaveaddr", "1");
    press("Command6");
    EXPECT_EQ(written(), std::vector<Bytes>{bytesOf("01 06 00 1F 00 05 78 0F")});

    // "43000" reached without a change event is still left when the focus goes
    {
        // Keeps the list's change signal from reaching the window. The inner braces end the
        // blocking before the focus event is sent, so that the second part runs with signals on
        // again.
        const QSignalBlocker quiet(bt);
        bt.setCurrentIndex(8);
    }
    // Makes sure that index 8 really is "43000" and that it stayed chosen; otherwise the focus
    // check below would pass without testing anything.
    ASSERT_EQ(bt.currentText(), "43000");
    QFocusEvent leave(QEvent::FocusOut);
    // sendEvent delivers before it returns, so the event may live on the stack and the list can be
    // checked at once.
    QCoreApplication::sendEvent(&bt, &leave);
    EXPECT_EQ(bt.currentText(), "9600");
}

// A choice is made first, then emptied by the read, so the refused write meets a list that did
// have an entry chosen before.
TEST_F(RequestWindowTest, LineSettingWithNothingChosenAsksForAChoice) {
    openWindow();
    type("Slaveaddr", "1");
    list("usart_stop").setCurrentIndex(0);
    press("Command65");  // the read empties the choice; no reply comes
    // Drops the calls made by the read, so that the empty written() below speaks of Command64
    // alone.
    harness.pcomm.clearCalls();

    press("Command64");

    ASSERT_EQ(harness.messages.shown.size(), 1u);
    EXPECT_EQ(harness.messages.shown[0].text, "请先选择\r\n");
    EXPECT_EQ(harness.messages.shown[0].title, "tq8t_console");
    EXPECT_TRUE(written().empty());
    // With an entry chosen, Command64 stores 0, as the table above expects. The refused press must
    // not leave that 0.
    EXPECT_EQ(window->RequestCode, 50);
}

// The code becomes 7 although nothing is written, so a stored code is no proof that a request went
// out.
TEST_F(RequestWindowTest, PortClosedResetKeepsItsCode) {
    openWindow(thermocoupleProfile(), false);
    press("Command61");
    ASSERT_EQ(harness.messages.shown.size(), 1u);
    EXPECT_EQ(harness.messages.shown[0].text, "串口未打开!");
    EXPECT_EQ(harness.messages.shown[0].title, "tq8t_console");
    EXPECT_TRUE(harness.pcomm.callsTo("sio_write").empty());
    EXPECT_EQ(window->RequestCode, 7);
}

// One refused press: the text typed into the control, and in box the exact message that must be
// shown for it.
struct InvalidCase {
    const char* button;
    const char* control;
    const char* text;
    const char* box;
};

void PrintTo(const InvalidCase& c, std::ostream* os) {
    *os << c.button << " with '" << c.text << "'";
}

class WriteRefusedTest : public RequestWindowTest,
                         public ::testing::WithParamInterface<InvalidCase> {};

TEST_P(WriteRefusedTest, ShowsWhatIsWrongAndSendsNothing) {
    const InvalidCase c = GetParam();
    openWindow();
    const std::string before = monitorText();
    // The station must be typed before the case's own control: in the row where that control is
    // Slaveaddr, the "x" then replaces this valid "1".
    type("Slaveaddr", "1");
    type(c.control, c.text);
    press(c.button);
    ASSERT_EQ(harness.messages.shown.size(), 1u);
    EXPECT_EQ(harness.messages.shown[0].text, c.box);
    EXPECT_EQ(harness.messages.shown[0].title, "tq8t_console");
    EXPECT_TRUE(written().empty());
    // An unchanged monitor shows that a refused value is not logged as sent either.
    EXPECT_EQ(monitorText(), before);
}

// Values just past the limits: 3276.8 is 32768 tenths, one above the signed 16-bit maximum 32767,
// and 65536 is one above the 65535 that the write table accepts for the same box.
INSTANTIATE_TEST_SUITE_P(Boxes, WriteRefusedTest,
                         ::testing::Values(
                             // the single space a read without reply leaves
                             InvalidCase{"Command3", "just1", " ", "CH1偏移值无效!"},
                             InvalidCase{"Command3", "just1", "abc", "CH1偏移值无效!"},
                             // tenths beyond a 16-bit register
                             InvalidCase{"Command33", "just8", "3276.8", "CH8偏移值无效!"},
                             InvalidCase{"Command21", "fhGPRSaddr", "", "站地址设置值无效!"},
                             InvalidCase{"Command21", "fhGPRSaddr", "65536", "站地址设置值无效!"},
                             InvalidCase{"Command3", "Slaveaddr", "x", "站地址无效!"}));

// The edit text counts, not the entry picked before it: "S" would send 00 03, but with "X" typed
// over it the frame carries 00 FF, as when nothing is chosen.
TEST_F(RequestWindowTest, TypedTextOverAChosenTypeIsNoChoice) {
    openWindow();
    type("Slaveaddr", "1");
    QComboBox& types = list("Array_type_CH1");
    types.setCurrentIndex(types.findText(QStringLiteral("S")));
    types.setEditText(QStringLiteral("X"));

    press("Command26");

    EXPECT_EQ(written(), std::vector<Bytes>{bytesOf("01 06 02 58 00 FF 49 E1")});
}

}  // namespace
}  // namespace console::testing
