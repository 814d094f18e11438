// The single-register writes (function 06): each stores its request code,
// then sends station prefix, template and the value digits of one control.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "console/logic/edition_profile.h"
#include "console/logic/request_plan.h"
#include "console/logic/request_text.h"

namespace console {

enum class WriteValue {
    Offset,          // text box, degrees: tenths as a 16-bit word
    ListPosition,    // list position as two digits, FF for no entry
    CheckedList,     // the same, refused with "请先选择" when no entry is chosen
    StationAddress,  // text box, whole number 0..65535 as a word
    RestartGuard,    // the restart guard value as a word
    ResetGuard,      // the reset guard value as a word
};

// Whether the window hands over the control's chosen position (else its text).
constexpr bool readsListPosition(WriteValue value) {
    return value == WriteValue::ListPosition || value == WriteValue::CheckedList;
}

struct WriteButton {
    std::string_view button;
    std::string_view control;  // the control it reads; empty for the guard writes
    WriteValue value;
    RequestText request;
    std::int32_t code;
    std::string_view invalidText;  // box shown when the control holds no usable value
    bool resetOnly = false;        // exists only in editions with the reset register
};

// What the window reads for a press: the station-address box, and the text
// (text boxes) or chosen position (lists, -1 for none) of the row's control.
struct WriteInputs {
    std::string_view slaveaddr;
    std::string_view text;
    int position = -1;
};

std::span<const WriteButton> writeButtons();
// nullptr for a name that is no write button of this edition.
const WriteButton* findWriteButton(std::string_view button, const EditionProfile& edition);

// The value digits of a press (those behind the template), or nullopt when the
// row's control holds no usable value. The set-all requests encode each of
// their channels with this too.
std::optional<std::string> writeValueDigits(const WriteButton& row, const WriteInputs& inputs);

// One press, checks in this order: the choice check of the line-setting
// buttons (refused before the code is stored), the code, the value (its
// invalidText), the station box ("站地址无效!"). The port check follows in
// planSend.
RequestPlan writePlan(const WriteButton& row, const WriteInputs& inputs,
                      const EditionProfile& edition);

}  // namespace console
