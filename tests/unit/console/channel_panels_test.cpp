#include "console/logic/channel_panels.h"

#include <gtest/gtest.h>

#include <string>

#include "console_test_support.h"

namespace console {
namespace {

// The register that a request text without station prefix addresses.
int registerOf(std::string_view request) {
    const serial::Frame frame = bytes("00" + std::string(request.substr(0, 9)));
    return frame.at(2) << 8 | frame.at(3);
}

// Channel n of a panel must be the single set button of register first + n,
// all of one kind, or "设置所有" would write a value under another channel.
TEST(ChannelPanels, EachChannelIsTheSingleSetButtonOfItsRegister) {
    for (const ChannelPanel& panel : channelPanels()) {
        SCOPED_TRACE(panel.setAllButton);
        const int first = registerOf(panel.setAll.text);
        const auto rows = channelRows(panel);
        for (std::size_t n = 0; n < kChannels; ++n) {
            ASSERT_NE(rows[n], nullptr) << panel.channelButtons[n];
            EXPECT_EQ(registerOf(rows[n]->request.resolve(thermocoupleEdition())),
                      first + static_cast<int>(n))
                << rows[n]->button;
            EXPECT_EQ(rows[n]->value, rows[0]->value) << rows[n]->button;
            EXPECT_EQ(rows[n]->code, 0) << rows[n]->button;
        }
    }
}

}  // namespace
}  // namespace console
