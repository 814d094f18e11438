#include "console/logic/channel_panels.h"

#include <algorithm>
#include <optional>
#include <string>

namespace console {

namespace {

constexpr std::array kChannelPanels{
    // sensor types: registers 0x0258..0x025F, high byte 00, low byte the list position
    ChannelPanel{"Command55",
                 "Command56",
                 fixed(" 10 02 58 00 08 10 "),
                 "00 ",
                 {"Command26", "Command41", "Command43", "Command45", "Command47", "Command49",
                  "Command51", "Command53"}},
    // offsets: registers 0x01F4..0x01FB, tenths of a degree as a word
    ChannelPanel{"Command19",
                 "Command24",
                 fixed(" 10 01 F4 00 08 10 "),
                 "",
                 {"Command3", "Command13", "Command15", "Command17", "Command38", "Command37",
                  "Command35", "Command33"}},
};

}  // namespace

std::span<const ChannelPanel> channelPanels() {
    return kChannelPanels;
}

std::array<const WriteButton*, kChannels> channelRows(const ChannelPanel& panel) {
    std::array<const WriteButton*, kChannels> rows{};
    for (std::size_t n = 0; n < kChannels; ++n) {
        // Offset and sensor-type set buttons exist in every edition.
        const auto found =
            std::ranges::find(writeButtons(), panel.channelButtons[n], &WriteButton::button);
        rows[n] = found == writeButtons().end() ? nullptr : &*found;
    }
    return rows;
}

RequestPlan setAllPlan(const ChannelPanel& panel, std::string_view slaveaddr,
                       std::span<const WriteInputs, kChannels> channels,
                       const EditionProfile& edition) {
    RequestPlan plan;
    plan.requestCode = 0;
    const std::array<const WriteButton*, kChannels> rows = channelRows(panel);
    std::string data;
    for (std::size_t n = 0; n < kChannels; ++n) {
        const std::optional<std::string> digits = writeValueDigits(*rows[n], channels[n]);
        if (!digits) {
            plan.notice =
                Notice{std::string(rows[n]->invalidText), forms::MessageIcon::Information};
            return plan;
        }
        if (n > 0) {
            data += ' ';
        }
        data.append(panel.channelHighByte).append(*digits);
    }
    completeFrameText(plan, panel.setAll, slaveaddr, data, edition);
    return plan;
}

RequestPlan resetPlan(const ChannelPanel& panel) {
    RequestPlan plan;
    for (const WriteButton* row : channelRows(panel)) {
        if (readsListPosition(row->value)) {
            plan.clears.push_back(SelectEntry{row->control, 0});
        } else {
            plan.clears.push_back(SetText{row->control, "0"});
        }
    }
    return plan;
}

}  // namespace console
