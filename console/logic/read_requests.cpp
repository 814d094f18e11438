/*
 * Turns a press of a read button into a plan of what to clear, which code to store and which frame
 * text to send. A constant table holds one row per button, and readPlan turns a row into a
 * RequestPlan, leaving the frame text to completeFrameText. The row's code is the link to the
 * receive path: ParseReply later picks its decode steps by that same number, so a code changed
 * here must change in the decode table too.
 */
#include "console/logic/read_requests.h"

#include <algorithm>
#include <array>
#include <string>

#include "console/logic/request_text.h"

namespace console {

namespace {

// Order matters: index 0 is the first channel. The single reads pick one entry by index, and the
// read of all eight takes the array whole.
constexpr std::array<std::string_view, 8> kChannelBoxes{"CH1", "CH2", "CH3", "CH4",
                                                        "CH5", "CH6", "CH7", "CH8"};
constexpr std::array<std::string_view, 8> kOffsetBoxes{"just1", "just2", "just3", "just4",
                                                       "just5", "just6", "just7", "just8"};

// A view of one name inside the given array, without a copy. The table rows keep this view, so the
// array must live as long as they do; the constants above have static storage and do.
constexpr std::span<const std::string_view> one(const std::array<std::string_view, 8>& boxes,
                                                std::size_t index) {
    return std::span<const std::string_view>(boxes).subspan(index, 1);
}

constexpr std::array<std::string_view, 1> kRandomId{"random_ID"};
constexpr std::array<std::string_view, 1> kStationBox{"fhGPRSaddr"};
constexpr std::array<std::string_view, 1> kStopBitList{"usart_stop"};
constexpr std::array<std::string_view, 1> kParityList{"usart_PS"};

using enum ClearKind;

// Behind the station, a text gives function 03, the first register and the register count, two
// bytes each: " 03 00 2A 00 01" asks for one register from 0x002A. The count decides which reply
// is accepted, since answers() wants a byte count of twice that number: 2 for one register, 16 for
// eight. The texts of fixed() start with a blank because the station prefix is put directly in
// front. Those of whole() carry station 00 themselves, so the address box plays no part and a
// reply from any station matches.
constexpr std::array kReadButtons{
    // live temperatures
    ReadButton{"Command8", Text, one(kChannelBoxes, 0), 2, fixed(" 03 00 28 00 01")},
    ReadButton{"Command9", Text, one(kChannelBoxes, 1), 3, fixed(" 03 00 29 00 01")},
    ReadButton{"Command10", Text, one(kChannelBoxes, 2), 4, fixed(" 03 00 2A 00 01")},
    ReadButton{"Command11", Text, one(kChannelBoxes, 3), 5, fixed(" 03 00 2B 00 01")},
    ReadButton{"Command31", Text, one(kChannelBoxes, 4), 11, fixed(" 03 00 2C 00 01")},
    ReadButton{"Command30", Text, one(kChannelBoxes, 5), 12, fixed(" 03 00 2D 00 01")},
    ReadButton{"Command29", Text, one(kChannelBoxes, 6), 13, fixed(" 03 00 2E 00 01")},
    ReadButton{"Command28", Text, one(kChannelBoxes, 7), 14, fixed(" 03 00 2F 00 01")},
    ReadButton{"Command12", Text, kChannelBoxes, 6, whole("00 03 00 28 00 08")},
    // offsets
    ReadButton{"Command2", Text, one(kOffsetBoxes, 0), 31, fixed(" 03 01 F4 00 01")},
    ReadButton{"Command14", Text, one(kOffsetBoxes, 1), 32, fixed(" 03 01 F5 00 01")},
    ReadButton{"Command16", Text, one(kOffsetBoxes, 2), 33, fixed(" 03 01 F6 00 01")},
    ReadButton{"Command18", Text, one(kOffsetBoxes, 3), 34, whole("00 03 01 F7 00 01")},
    ReadButton{"Command39", Text, one(kOffsetBoxes, 4), 35, fixed(" 03 01 F8 00 01")},
    ReadButton{"Command36", Text, one(kOffsetBoxes, 5), 36, fixed(" 03 01 F9 00 01")},
    ReadButton{"Command34", Text, one(kOffsetBoxes, 6), 37, fixed(" 03 01 Fa 00 01")},
    ReadButton{"Command32", Text, one(kOffsetBoxes, 7), 38, fixed(" 03 01 Fb 00 01")},
    ReadButton{"Command22", Text, kOffsetBoxes, 39, fixed(" 03 01 F4 00 08")},
    // sensor types: their lists keep showing the earlier choice until the reply
    ReadButton{"Command27", Nothing, {}, 20, fixed(" 03 02 58 00 01")},
    ReadButton{"Command40", Nothing, {}, 21, fixed(" 03 02 59 00 01")},
    ReadButton{"Command42", Nothing, {}, 22, fixed(" 03 02 5a 00 01")},
    ReadButton{"Command44", Nothing, {}, 23, fixed(" 03 02 5b 00 01")},
    ReadButton{"Command46", Nothing, {}, 24, fixed(" 03 02 5c 00 01")},
    ReadButton{"Command48", Nothing, {}, 25, fixed(" 03 02 5d 00 01")},
    ReadButton{"Command50", Nothing, {}, 26, fixed(" 03 02 5e 00 01")},
    ReadButton{"Command52", Nothing, {}, 27, fixed(" 03 02 5f 00 01")},
    ReadButton{"Command54", Nothing, {}, 28, fixed(" 03 02 58 00 08")},
    // module settings
    ReadButton{"Command25", Nothing, {}, 8, mapped(&MapTemplates::readModuleTemp)},
    ReadButton{"Command58", Text, kRandomId, 15, fixed(" 03 00 21 00 01")},
    ReadButton{"Command20", Text, kStationBox, 9, mapped(&MapTemplates::readStation)},
    ReadButton{"Command7", Nothing, {}, 10, mapped(&MapTemplates::readBaud)},
    ReadButton{"Command65", List, kStopBitList, 50, mapped(&MapTemplates::readStopBits)},
    ReadButton{"Command57", List, kParityList, 51, mapped(&MapTemplates::readParity)},
};

}  // namespace

std::span<const ReadButton> readButtons() {
    return kReadButtons;
}

// The name must match exactly, including case. The result points into the constant table, so it
// stays valid for the whole run; an unknown name gives null, which the caller has to check before
// calling readPlan.
const ReadButton* findReadButton(std::string_view button) {
    auto found = std::ranges::find(kReadButtons, button, &ReadButton::button);
    return found == kReadButtons.end() ? nullptr : &*found;
}

RequestPlan readPlan(const ReadButton& row, std::string_view slaveaddrText,
                     const EditionProfile& edition) {
    RequestPlan plan;
    // Rows of kind Nothing have an empty clears list, so this loop does not run for them.
    for (std::string_view control : row.clears) {
        if (row.clearKind == ClearKind::List) {
            // Position -1 means no entry is chosen.
            plan.clears.push_back(SelectEntry{control, -1});
        } else if (row.clearKind == ClearKind::Text) {
            plan.clears.push_back(SetText{control, " "});
        }
    }
    plan.requestCode = row.code;
    // A read carries no value, so the value digits are empty. This call sets either the frame text
    // or the notice and leaves the clears and the code alone.
    completeFrameText(plan, row.request, slaveaddrText, "", edition);
    return plan;
}

}  // namespace console
