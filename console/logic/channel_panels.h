// The group buttons of the two per-channel panels: "设置所有" writes all eight
// channel values in one function-0x10 request, each channel encoded by its own
// single-channel set button; "Reset" only puts the panel's eight controls back
// to their first value and sends nothing.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "console/logic/edition_profile.h"
#include "console/logic/request_plan.h"
#include "console/logic/request_text.h"
#include "console/logic/write_requests.h"

namespace console {

inline constexpr std::size_t kChannels = 8;

struct ChannelPanel {
    std::string_view setAllButton;
    std::string_view resetButton;
    // Behind the station prefix: function, first register, count, byte count.
    RequestText setAll;
    // Written before each channel's value digits: the register's high byte
    // where the single-channel template holds it ("00 " for the type lists).
    std::string_view channelHighByte;
    // The single-channel set buttons of CH1..CH8, whose rows say which control
    // each channel reads and how its value is encoded.
    std::array<std::string_view, kChannels> channelButtons;
};

std::span<const ChannelPanel> channelPanels();

// The write rows of the panel's channels, CH1 first; nullptr for a name that
// is no write button (the tables are checked by a test never to hold one).
std::array<const WriteButton*, kChannels> channelRows(const ChannelPanel& panel);

// A "设置所有" press, with each channel's control read as its single set button
// reads it (the inputs' station text is not looked at). Checks in this order:
// the code 0 is stored first; the channels in order, the first one without a
// usable value refuses with its own button's box; then the station box
// ("站地址无效!"). The port check follows in planSend. Changes no control.
RequestPlan setAllPlan(const ChannelPanel& panel, std::string_view slaveaddr,
                       std::span<const WriteInputs, kChannels> channels,
                       const EditionProfile& edition);

// A "Reset" press: the first entry in each list, "0" in each text box, in
// channel order; no request code, no frame, no box.
RequestPlan resetPlan(const ChannelPanel& panel);

}  // namespace console
