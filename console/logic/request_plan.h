// What one press of a request button does, worked out from the controls'
// values; the window applies it in this order:
//   1. apply clears (a read's blanked boxes, a panel reset's first values);
//   2. when requestCode is set, store it as the pending request code, and
//      with it the header of frameText's frame (none without frameText);
//   3. when frameText is set, hand it to the send step (planSend), which
//      checks the port; otherwise show notice, if any, and send nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "console/logic/control_update.h"

namespace console {

struct RequestPlan {
    std::vector<ControlUpdate> clears;
    std::optional<std::int32_t> requestCode;  // unset when the press was refused before storing
    std::optional<std::string> frameText;     // without CRC; at most one of frameText and notice
    std::optional<Notice> notice;
    bool operator==(const RequestPlan&) const = default;
};

}  // namespace console
