// The channel panels' group buttons through the window: "设置所有" writes the
// eight offsets or sensor types in one request and leaves every control as it
// was; a box without a usable value, the station box and the closed port
// refuse it with one box; "Reset" puts the panel back and sends nothing.
#include <QComboBox>
#include <QLineEdit>
#include <array>
#include <map>
#include <ostream>
#include <utility>

#include "apps/editions/editions.h"
#include "requests_window_fixture.h"

namespace console::testing {
namespace {

constexpr std::array<const char*, 8> kOffsetBoxes{"just1", "just2", "just3", "just4",
                                                  "just5", "just6", "just7", "just8"};
constexpr std::array<const char*, 8> kTypeLists{
    "Array_type_CH1", "Array_type_CH2", "Array_type_CH3", "Array_type_CH4",
    "Array_type_CH5", "Array_type_CH6", "Array_type_CH7", "Array_type_CH8"};

class SetAllTest : public RequestWindowTest {
  protected:
    // Types each given offset into its box, CH1 first; nullptr leaves a box.
    void typeOffsets(const std::array<const char*, 8>& offsets) {
        for (std::size_t n = 0; n < offsets.size(); ++n) {
            if (offsets[n] != nullptr) {
                type(kOffsetBoxes[n], offsets[n]);
            }
        }
    }
    // Chooses each given entry in its type list; nullptr leaves a list.
    void chooseTypes(const std::array<const char*, 8>& entries) {
        for (std::size_t n = 0; n < entries.size(); ++n) {
            if (entries[n] != nullptr) {
                QComboBox& types = list(kTypeLists[n]);
                types.setCurrentIndex(types.findText(QString::fromUtf8(entries[n])));
                ASSERT_GE(types.currentIndex(), 0) << entries[n];
            }
        }
    }

    // What every named box and list of the window shows, and each list's
    // chosen position (-1 for a box).
    using Shown = std::map<QString, std::pair<QString, int>>;
    Shown controls() {
        Shown shown;
        for (const QLineEdit* box : window->findChildren<QLineEdit*>()) {
            if (!box->objectName().isEmpty()) {
                shown[box->objectName()] = {box->text(), -1};
            }
        }
        for (const QComboBox* list : window->findChildren<QComboBox*>()) {
            shown[list->objectName()] = {list->currentText(), list->currentIndex()};
        }
        return shown;
    }
};

// Cases name their own test.
template <typename Case>
std::string caseName(const ::testing::TestParamInfo<Case>& param) {
    return param.param.name;
}

struct SetAllCase {
    const char* name;
    const char* edition;
    const char* button;
    const char* slaveaddr;
    const char* resetFirst;  // the panel's "Reset", pressed after the values are entered
    std::array<const char*, 8> offsets;
    std::array<const char*, 8> types;
    const char* frame;  // on the wire, CRC included
};

void PrintTo(const SetAllCase& c, std::ostream* os) {
    *os << c.name;
}

class SetAllSendTest : public SetAllTest, public ::testing::WithParamInterface<SetAllCase> {};

TEST_P(SetAllSendTest, OneRequestAndEveryControlKept) {
    const SetAllCase c = GetParam();
    openWindow(apps::profileNamed(c.edition));
    type("Slaveaddr", c.slaveaddr);
    ASSERT_NO_FATAL_FAILURE(typeOffsets(c.offsets));
    ASSERT_NO_FATAL_FAILURE(chooseTypes(c.types));
    if (c.resetFirst != nullptr) {
        press(c.resetFirst);
    }
    window->RequestCode = 39;
    const auto before = controls();
    const std::string monitorBefore = monitorText();

    press(c.button);

    EXPECT_EQ(written(), std::vector<Bytes>{bytesOf(c.frame)});
    EXPECT_EQ(written().at(0).size(), 25u);
    EXPECT_EQ(monitorText(), monitorBefore + "发送: \r\n" + c.frame + "\r\n");
    EXPECT_EQ(window->RequestCode, 0);
    EXPECT_TRUE(harness.messages.shown.empty());
    EXPECT_EQ(controls(), before);
}

constexpr std::array<const char*, 8> kLeave{};

INSTANTIATE_TEST_SUITE_P(
    Frames, SetAllSendTest,
    ::testing::Values(
        // at start-up no type is chosen: each channel goes out as 00 FF
        SetAllCase{"TypesNoneChosen", "tq8t_console", "Command55", "1", nullptr, kLeave, kLeave,
                   "01 10 02 58 00 08 10 00 FF 00 FF 00 FF 00 FF 00 FF 00 FF 00 FF 00 FF E1 0C"},
        SetAllCase{"TypesAfterReset",
                   "tq8t_console",
                   "Command55",
                   "1",
                   "Command56",
                   kLeave,
                   {"N", nullptr, "B", nullptr, nullptr, nullptr, nullptr, "J"},
                   "01 10 02 58 00 08 10 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 17 3A"},
        SetAllCase{"TypesEachChannelInOrder",
                   "tq8t_console",
                   "Command55",
                   "1",
                   nullptr,
                   kLeave,
                   {"K", "J", "R", "S", "T", "E", "B", "N"},
                   "01 10 02 58 00 08 10 00 00 00 01 00 02 00 03 00 04 00 05 00 06 00 07 22 F0"},
        // the RTD programs: the same request, two types
        SetAllCase{"RtdTypes",
                   "tq8r2_console",
                   "Command55",
                   "1",
                   nullptr,
                   kLeave,
                   {"PT100", "PT1000", nullptr, nullptr, nullptr, nullptr, nullptr, "PT1000"},
                   "01 10 02 58 00 08 10 00 00 00 01 00 FF 00 FF 00 FF 00 FF 00 FF 00 01 89 B3"},
        SetAllCase{"LegacyMapTypesAfterReset",
                   "tq8r_console",
                   "Command55",
                   "1",
                   "Command56",
                   kLeave,
                   {"PT1000", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
                   "01 10 02 58 00 08 10 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 17 3A"},
        SetAllCase{"OffsetsHighByteFirst",
                   "tq8t_console",
                   "Command19",
                   "1",
                   nullptr,
                   {"0", "-0.1", "1.5", "0", "0", "0", "0", "12.7"},
                   kLeave,
                   "01 10 01 F4 00 08 10 00 00 FF FF 00 0F 00 00 00 00 00 00 00 00 00 7F 76 88"},
        // halves go to the even neighbour; the tooltip's range is not applied
        SetAllCase{"OffsetsRoundingEdges",
                   "tq8t_console",
                   "Command19",
                   "1",
                   nullptr,
                   {"-12.8", "12.7", "0.25", "0.75", "100", "0", "0", "0"},
                   kLeave,
                   "01 10 01 F4 00 08 10 FF 80 00 7F 00 02 00 08 03 E8 00 00 00 00 00 00 C2 F1"},
        SetAllCase{"OffsetsAfterResetAtBroadcast",
                   "tq8t_console",
                   "Command19",
                   "0",
                   "Command24",
                   {"5", "-1", "2.5", " ", "x", "1", "1", "1"},
                   kLeave,
                   "00 10 01 F4 00 08 10 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 61 E1"}),
    caseName<SetAllCase>);

struct RefusedCase {
    const char* name;
    const char* button;
    const char* slaveaddr;
    bool portOpen;
    std::array<const char*, 8> offsets;
    const char* box;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class SetAllRefusedTest : public SetAllTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(SetAllRefusedTest, OneBoxNothingSentOrLogged) {
    const RefusedCase c = GetParam();
    openWindow(thermocoupleProfile(), c.portOpen);
    type("Slaveaddr", c.slaveaddr);
    typeOffsets(c.offsets);
    window->RequestCode = 39;
    const auto before = controls();
    const std::string monitorBefore = monitorText();

    press(c.button);

    ASSERT_EQ(harness.messages.shown.size(), 1u);
    EXPECT_EQ(harness.messages.shown[0].text, c.box);
    EXPECT_EQ(harness.messages.shown[0].title, "tq8t_console");
    EXPECT_EQ(harness.messages.shown[0].icon, forms::MessageIcon::Information);
    EXPECT_TRUE(harness.pcomm.callsTo("sio_write").empty());
    EXPECT_EQ(monitorText(), monitorBefore);
    EXPECT_EQ(window->RequestCode, 0);
    EXPECT_EQ(controls(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Checks, SetAllRefusedTest,
    ::testing::Values(
        // offsets in channel order, the first unusable one only; before the
        // station box and the port
        RefusedCase{"BlankLeftByARead",
                    "Command19",
                    "1",
                    true,
                    {"0", "0", " ", "0", "abc", "0", "0", "0"},
                    "CH3偏移值无效!"},
        RefusedCase{"TenthsBeyondTheRegister",
                    "Command19",
                    "1",
                    true,
                    {"0", "0", "0", "0", "0", "0", "0", "3276.8"},
                    "CH8偏移值无效!"},
        RefusedCase{"TenthsBelowTheRegister",
                    "Command19",
                    "1",
                    true,
                    {"-3276.9", "0", "0", "0", "0", "0", "0", "0"},
                    "CH1偏移值无效!"},
        RefusedCase{"OffsetBeforeStation",
                    "Command19",
                    "x",
                    true,
                    {"0", "", "0", "0", "0", "0", "0", "0"},
                    "CH2偏移值无效!"},
        RefusedCase{"OffsetBeforePort",
                    "Command19",
                    "1",
                    false,
                    {"0", "0", "0", "0", "0", "0", "1e3", "0"},
                    "CH7偏移值无效!"},
        // then the station box, as the read buttons refuse it
        RefusedCase{"OffsetsStationBox", "Command19", "", true, kLeave, "站地址无效!"},
        RefusedCase{"TypesStationBox", "Command55", "x", true, kLeave, "站地址无效!"},
        RefusedCase{"StationBeforePort", "Command55", "x", false, kLeave, "站地址无效!"},
        // then the port
        RefusedCase{"OffsetsPortClosed", "Command19", "1", false, kLeave, "串口未打开!"},
        RefusedCase{"TypesPortClosed", "Command55", "1", false, kLeave, "串口未打开!"}),
    caseName<RefusedCase>);

struct ResetCase {
    const char* edition;
    const char* button;
    const std::array<const char*, 8>* controls;
    const char* shows;
    int position;  // the lists' choice afterwards; -1 for boxes
};

class PanelResetTest : public SetAllTest, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(PanelResetTest, SetsItsPanelOnlyAndSendsNothing) {
    const ResetCase c = GetParam();
    openWindow(apps::profileNamed(c.edition));
    typeOffsets({"1.5", " ", "-3", "x", "0", "2", "7", "12.7"});
    for (const char* name : {"Array_type_CH2", "Array_type_CH8"}) {
        list(name).setCurrentIndex(list(name).count() - 1);
    }
    window->RequestCode = 31;
    Shown expected = controls();
    for (const char* name : *c.controls) {
        expected[QString::fromUtf8(name)] = {QString::fromUtf8(c.shows), c.position};
    }
    const std::string monitorBefore = monitorText();

    press(c.button);

    EXPECT_EQ(controls(), expected);
    EXPECT_TRUE(harness.pcomm.callsTo("sio_write").empty());
    EXPECT_EQ(monitorText(), monitorBefore);
    EXPECT_EQ(window->RequestCode, 31);
    EXPECT_TRUE(harness.messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Panels, PanelResetTest,
    ::testing::Values(ResetCase{"tq8t_console", "Command56", &kTypeLists, "K", 0},
                      ResetCase{"tq8r2_console", "Command56", &kTypeLists, "PT100", 0},
                      ResetCase{"tq8r_console", "Command56", &kTypeLists, "PT100", 0},
                      ResetCase{"tq8t_console", "Command24", &kOffsetBoxes, "0", -1},
                      ResetCase{"tq8r_console", "Command24", &kOffsetBoxes, "0", -1}));

TEST_F(SetAllTest, ReplyToASetAllIsOnlyLogged) {
    openWindow();
    type("Slaveaddr", "1");
    typeOffsets({"1", "2", "3", "4", "5", "6", "7", "8"});
    chooseTypes({"J", "R", "S", "T", "E", "B", "N", "K"});
    const Bytes echoes[] = {bytesOf("01 10 01 F4 00 08 81 C1"), bytesOf("01 10 02 58 00 08 41 A4")};
    const char* buttons[] = {"Command19", "Command55"};
    for (std::size_t n = 0; n < 2; ++n) {
        press(buttons[n]);
        const auto before = controls();
        const std::string monitorBefore = monitorText();
        reply(echoes[n]);
        EXPECT_EQ(controls(), before) << buttons[n];
        EXPECT_EQ(monitorText(),
                  monitorBefore + "接收: \r\n" + serial::GetHEXString(echoes[n]) + "\r\n");
    }
    EXPECT_TRUE(harness.messages.shown.empty());
}

}  // namespace
}  // namespace console::testing
