/*
 * Describes each write button as a table row and turns a press into a request plan. A press is
 * looked up by button name with findWriteButton, and the row then goes to writePlan with the texts
 * or list position read from the window. writePlan has writeValueDigits encode the value by the
 * row's kind, and passes the digits on to completeFrameText or ends with a notice instead.
 */
#include "console/logic/write_requests.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "console/logic/number_reader.h"
#include "console/logic/value_digits.h"
#include "tq8/build_settings.h"

namespace console {

namespace {

using enum WriteValue;

// The digits follow the template directly, so each fixed template ends in a space. Those of the
// sensor types already hold the high byte 00, and position 5 adds just "05"; the other fixed ones
// stop after the register, and an offset of -1.5 adds "FF F1". The message is empty in rows whose
// value cannot fail.
constexpr std::array kWriteButtons{
    // offsets, in tenths of a degree
    WriteButton{"Command3", "just1", Offset, fixed(" 06 01 F4 "), 0, "CH1偏移值无效!"},
    WriteButton{"Command13", "just2", Offset, fixed(" 06 01 F5 "), 0, "CH2偏移值无效!"},
    WriteButton{"Command15", "just3", Offset, fixed(" 06 01 F6 "), 0, "CH3偏移值无效!"},
    WriteButton{"Command17", "just4", Offset, fixed(" 06 01 F7 "), 0, "CH4偏移值无效!"},
    WriteButton{"Command38", "just5", Offset, fixed(" 06 01 F8 "), 0, "CH5偏移值无效!"},
    WriteButton{"Command37", "just6", Offset, fixed(" 06 01 F9 "), 0, "CH6偏移值无效!"},
    WriteButton{"Command35", "just7", Offset, fixed(" 06 01 Fa "), 0, "CH7偏移值无效!"},
    WriteButton{"Command33", "just8", Offset, fixed(" 06 01 Fb "), 0, "CH8偏移值无效!"},
    // sensor types: no entry chosen goes out as FF
    WriteButton{"Command26", "Array_type_CH1", ListPosition, fixed(" 06 02 58 00 "), 0, {}},
    WriteButton{"Command41", "Array_type_CH2", ListPosition, fixed(" 06 02 59 00 "), 0, {}},
    WriteButton{"Command43", "Array_type_CH3", ListPosition, fixed(" 06 02 5a 00 "), 0, {}},
    WriteButton{"Command45", "Array_type_CH4", ListPosition, fixed(" 06 02 5b 00 "), 0, {}},
    WriteButton{"Command47", "Array_type_CH5", ListPosition, fixed(" 06 02 5c 00 "), 0, {}},
    WriteButton{"Command49", "Array_type_CH6", ListPosition, fixed(" 06 02 5d 00 "), 0, {}},
    WriteButton{"Command51", "Array_type_CH7", ListPosition, fixed(" 06 02 5e 00 "), 0, {}},
    WriteButton{"Command53", "Array_type_CH8", ListPosition, fixed(" 06 02 5f 00 "), 0, {}},
    // module settings, restart and reset
    WriteButton{"Command21", "fhGPRSaddr", StationAddress, mapped(&MapTemplates::writeStation), 0,
                "站地址设置值无效!"},
    WriteButton{"Command6", "bt", CheckedList, mapped(&MapTemplates::writeBaud), 0, {}},
    WriteButton{"Command60", "usart_PS", CheckedList, mapped(&MapTemplates::writeParity), 0, {}},
    WriteButton{
        "Command64", "usart_stop", CheckedList, mapped(&MapTemplates::writeStopBits), 0, {}},
    WriteButton{"Command59", {}, RestartGuard, fixed(" 06 00 25 "), 0, {}},
    WriteButton{"Command61", {}, ResetGuard, fixed(" 06 01 09 "), 7, {}, true},
};

}  // namespace

std::optional<std::string> writeValueDigits(const WriteButton& row, const WriteInputs& inputs) {
    switch (row.value) {
        case Offset: {
            const std::optional<std::int16_t> tenths = offsetTenths(inputs.text);
            if (!tenths) {
                return std::nullopt;
            }
            // The cast keeps the bit pattern of a negative offset: -15 tenths become 0xFFF1.
            return wordDigits(static_cast<std::uint16_t>(*tenths));
        }
        case ListPosition:
        // No choice check happens here: position -1 gives "FF" for both kinds. A caller other than
        // writePlan has to refuse it for a CheckedList itself.
        case CheckedList:
            return listDigits(inputs.position);
        case StationAddress: {
            const std::optional<std::int64_t> station = readWholeNumber(inputs.text, 0, 65535);
            if (!station) {
                return std::nullopt;
            }
            return wordDigits(static_cast<std::uint16_t>(*station));
        }
        case RestartGuard:
            return wordDigits(tq8::kRestartGuardValue);
        case ResetGuard:
            return wordDigits(tq8::kResetGuardValue);
    }
    return std::nullopt;
}

std::span<const WriteButton> writeButtons() {
    return kWriteButtons;
}

const WriteButton* findWriteButton(std::string_view button, const EditionProfile& edition) {
    auto found = std::ranges::find(kWriteButtons, button, &WriteButton::button);
    // An edition without the reset gets the same nullptr as for an unknown name, although
    // writeButtons still lists the row.
    if (found == kWriteButtons.end() || (found->resetOnly && !edition.hasReset)) {
        return nullptr;
    }
    // Points into the constant table, so it stays valid for the whole run and must not be deleted.
    return &*found;
}

RequestPlan writePlan(const WriteButton& row, const WriteInputs& inputs,
                      const EditionProfile& edition) {
    RequestPlan plan;
    // Only CheckedList stops here; a ListPosition row with nothing chosen goes on and sends FF.
    if (row.value == CheckedList && inputs.position < 0) {
        plan.notice = Notice{"请先选择\r\n", forms::MessageIcon::None};
        return plan;
    }
    plan.requestCode = row.code;
    const std::optional<std::string> digits = writeValueDigits(row, inputs);
    if (!digits) {
        // Reached by offset and station rows, whose text can fail to parse or be out of range;
        // both kinds carry a message.
        plan.notice = Notice{std::string(row.invalidText), forms::MessageIcon::Information};
        return plan;
    }
    completeFrameText(plan, row.request, inputs.slaveaddr, *digits, edition);
    return plan;
}

}  // namespace console
