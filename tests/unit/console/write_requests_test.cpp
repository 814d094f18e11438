/*
 * Checks the plans made for write buttons, from the typed text or chosen list position to the
 * frame. The press helper finds the button's row for an edition and hands the inputs to writePlan.
 * Some tests compare complete bytes including the CRC, others the bare frame text, and the refusal
 * tests check which notice appears and whether a request code is stored. The last test covers the
 * list position that the baud rule replaces.
 */
#include "console/logic/write_requests.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "console/logic/module_baud_rule.h"
#include "console/logic/send_command.h"
#include "console/logic/value_digits.h"
#include "console_test_support.h"
#include "tq8/build_settings.h"

namespace console {
namespace {

// One press with its inputs and the expected frame. A button uses either the text or the list, so
// the other field holds an empty text or -1. The edition is held by reference and must outlive the
// case.
struct WriteCase {
    const EditionProfile& edition;
    std::string_view button;
    std::string_view text;  // the row's text box
    int position;           // the row's list
    std::string_view slaveaddr;
    std::string frame;  // whole frame on the wire, CRC included
};

// Looks the button up per edition, because the set of buttons differs between them. A missing row
// is recorded as a failure and yields an empty plan, so the null pointer is never dereferenced and
// the caller's checks still run.
RequestPlan press(const EditionProfile& edition, std::string_view button, std::string_view text,
                  int position, std::string_view slaveaddr) {
    const WriteButton* row = findWriteButton(button, edition);
    EXPECT_NE(row, nullptr) << button;
    if (row == nullptr) {
        return {};
    }
    return writePlan(*row, {.slaveaddr = slaveaddr, .text = text, .position = position}, edition);
}

TEST(WriteRequests, KnownFramesOnTheWire) {
    const auto& tc = thermocoupleEdition();
    // Offsets travel as tenths in two's complement: -1.5 becomes -15, or FF F1, and -12.8 becomes
    // -128, or FF 80. Command26 with no type chosen still sends, with position -1 going out as 00
    // FF. The station setting 300 is 01 2C.
    const WriteCase cases[] = {
        {tc, "Command3", "-1.5", -1, "0", "00 06 01 F4 FF F1 48 61"},
        {tc, "Command33", "-12.8", -1, "1", "01 06 01 FB FF 80 B9 97"},
        {tc, "Command26", "", -1, "1", "01 06 02 58 00 FF 49 E1"},
        {tc, "Command6", "", 5, "1", "01 06 00 1F 00 05 78 0F"},
        {legacyEdition(), "Command6", "", 5, "1", "01 06 00 03 00 05 B9 C9"},
        {tc, "Command21", "300", -1, "1", "01 06 00 1E 01 2C E9 81"},
    };
    for (const WriteCase& c : cases) {
        const RequestPlan plan = press(c.edition, c.button, c.text, c.position, c.slaveaddr);
        // Code 0 marks a plain write, whose echo the reply decoder logs without changing a
        // control.
        EXPECT_EQ(plan.requestCode, 0) << c.button;
        ASSERT_TRUE(plan.frameText.has_value()) << c.button;
        EXPECT_EQ(frameWithCrc(*plan.frameText), bytes(c.frame)) << c.button;
    }
}

TEST(WriteRequests, FrameTexts) {
    const auto& tc = thermocoupleEdition();
    const auto& lg = legacyEdition();
    // Rounding works on the tenths: 0.05 is 0.5 and gives 0, 0.15 is 1.5 and gives 2, 0.25 is 2.5
    // and also gives 2. The station setting -0.5 rounds to 0 and is accepted, so the range is
    // checked after rounding.
    const WriteCase cases[] = {
        // offsets in tenths, halves to even, range beyond the tooltip's
        {tc, "Command3", "0.05", -1, "1", "01 06 01 F4 00 00"},
        {tc, "Command3", "0.15", -1, "1", "01 06 01 F4 00 02"},
        {tc, "Command3", "0.25", -1, "1", "01 06 01 F4 00 02"},
        {tc, "Command3", "-0.15", -1, "1", "01 06 01 F4 FF FE"},
        {tc, "Command3", "-0.25", -1, "1", "01 06 01 F4 FF FE"},
        {tc, "Command3", "3276.7", -1, "1", "01 06 01 F4 7F FF"},
        {tc, "Command3", "-3276.8", -1, "1", "01 06 01 F4 80 00"},
        {tc, "Command33", "12.7", -1, "1", "01 06 01 Fb 00 7F"},
        {tc, "Command37", " 20 ", -1, "1", "01 06 01 F9 00 C8"},
        // sensor types
        {tc, "Command26", "", 3, "1", "01 06 02 58 00 03"},
        {rtdEdition(), "Command53", "", 1, "1", "01 06 02 5f 00 01"},
        // module settings on both maps; "不支持" goes out as it is
        {tc, "Command6", "", 0, "1", "01 06 00 1f 00 00"},
        {tc, "Command60", "", 2, "1", "01 06 00 23 00 02"},
        {tc, "Command64", "", 1, "1", "01 06 00 22 00 01"},
        {tc, "Command21", "65535", -1, "1", "01 06 00 1e FF FF"},
        {tc, "Command21", "-0.5", -1, "1", "01 06 00 1e 00 00"},
        {lg, "Command21", "1", -1, "1", "01 06 00 01 00 01"},
        {lg, "Command60", "", 2, "1", "01 06 00 09 00 02"},
        {lg, "Command64", "", 2, "1", "01 06 00 08 00 02"},
        // restart: the same on both maps
        {tc, "Command59", "", -1, "1", "01 06 00 25 " + wordDigits(tq8::kRestartGuardValue)},
        {lg, "Command59", "", -1, "2", "02 06 00 25 " + wordDigits(tq8::kRestartGuardValue)},
    };
    for (const WriteCase& c : cases) {
        const RequestPlan plan = press(c.edition, c.button, c.text, c.position, c.slaveaddr);
        EXPECT_EQ(plan.requestCode, 0) << c.button << " " << c.text;
        // This compares text, not bytes, so the case of the hex digits counts: Command6 must give
        // 1f while computed values such as FF FF are in upper case.
        EXPECT_EQ(plan.frameText, c.frame) << c.button << " " << c.text;
        EXPECT_FALSE(plan.notice.has_value()) << c.button << " " << c.text;
    }
}

TEST(WriteRequests, ResetStoresSevenAndExistsOnlyWithItsRegister) {
    for (const EditionProfile* edition : {&thermocoupleEdition(), &rtdEdition()}) {
        const RequestPlan plan = press(*edition, "Command61", "", -1, "1");
        // Reset stores 7 instead of 0 so that the decoder can recognise the echo of this write and
        // report success.
        EXPECT_EQ(plan.requestCode, 7);
        EXPECT_EQ(plan.frameText, "01 06 01 09 " + wordDigits(tq8::kResetGuardValue));
    }
    // The legacy edition has no reset button at all, so the lookup fails before a plan could be
    // made.
    EXPECT_EQ(findWriteButton("Command61", legacyEdition()), nullptr);
}

TEST(WriteRequests, LineSettingWithoutChoiceIsRefusedBeforeTheCode) {
    for (std::string_view button : {"Command6", "Command60", "Command64"}) {
        // The station text is unusable too, yet the notice is about the missing choice, which
        // shows that the choice is checked first. An absent request code differs from 0: nothing
        // is to be stored, so the previous code stays.
        const RequestPlan plan = press(thermocoupleEdition(), button, "", -1, "abc");
        EXPECT_EQ(plan.requestCode, std::nullopt) << button;
        EXPECT_EQ(plan.frameText, std::nullopt) << button;
        EXPECT_EQ(plan.notice, (Notice{"请先选择\r\n", forms::MessageIcon::None})) << button;
    }
}

TEST(WriteRequests, UnusableValueShowsOneBoxAfterStoringTheCode) {
    const auto info = forms::MessageIcon::Information;
    // The range limits apply to the rounded number: 3276.75 is 32767.5 tenths, rounds to 32768 and
    // no longer fits a signed word, while 3276.7 still does. Likewise 65535.5 rounds to 65536, one
    // more than an unsigned word holds.
    const struct {
        std::string_view button;
        std::string_view text;
        std::string_view slaveaddr;
        Notice notice;
    } cases[] = {
        {"Command3", "", "1", {"CH1偏移值无效!", info}},
        {"Command3", " ", "1", {"CH1偏移值无效!", info}},  // left by a read without reply
        {"Command3", "1,5", "1", {"CH1偏移值无效!", info}},
        {"Command3", "3276.75", "1", {"CH1偏移值无效!", info}},  // 32768 tenths
        {"Command3", "-3276.9", "1", {"CH1偏移值无效!", info}},
        {"Command33", "abc", "abc", {"CH8偏移值无效!", info}},  // the value before the station
        {"Command21", "", "1", {"站地址设置值无效!", info}},
        {"Command21", "65535.5", "1", {"站地址设置值无效!", info}},  // 65536
        {"Command21", "-1", "1", {"站地址设置值无效!", info}},
        {"Command3", "1.5", "abc", {"站地址无效!", info}},
        {"Command26", "", "", {"站地址无效!", info}},
    };
    for (const auto& c : cases) {
        const RequestPlan plan = press(thermocoupleEdition(), c.button, c.text, -1, c.slaveaddr);
        // Unlike a missing line setting, an unusable value or station still stores code 0; only
        // the frame is withheld.
        EXPECT_EQ(plan.requestCode, 0) << c.button << " \"" << c.text << '"';
        EXPECT_EQ(plan.frameText, std::nullopt) << c.button << " \"" << c.text << '"';
        EXPECT_EQ(plan.notice, c.notice) << c.button << " \"" << c.text << '"';
    }
}

TEST(ModuleBaudRule, FortyThreeThousandBecomesNineSixHundred) {
    // Only position 8 is replaced. Position -1 passes through unchanged, so a missing choice can
    // still be told apart from a real one.
    EXPECT_EQ(moduleBaudPosition(8), 5);
    for (int position : {-1, 0, 5, 7, 9, 11}) {
        EXPECT_EQ(moduleBaudPosition(position), position);
    }
}

}  // namespace
}  // namespace console
