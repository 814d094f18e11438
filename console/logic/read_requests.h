// The read buttons: each clears the controls its reply fills, stores its
// request code and sends one function-03 request.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "console/logic/edition_profile.h"
#include "console/logic/request_plan.h"
#include "console/logic/request_text.h"

namespace console {

// How a read button clears its controls before it sends.
enum class ClearKind {
    Nothing,
    Text,  // text boxes get a single space
    List,  // lists get no entry chosen
};

struct ReadButton {
    std::string_view button;
    ClearKind clearKind;
    std::span<const std::string_view> clears;
    std::int32_t code;
    RequestText request;
};

// All 33 read buttons; the same rows in every edition.
std::span<const ReadButton> readButtons();
const ReadButton* findReadButton(std::string_view button);

// A press of the button with the station-address box holding slaveaddrText.
// When that text gives no station prefix, the clears and the code still apply
// and the notice "站地址无效!" stands in for the frame text.
RequestPlan readPlan(const ReadButton& row, std::string_view slaveaddrText,
                     const EditionProfile& edition);

}  // namespace console
