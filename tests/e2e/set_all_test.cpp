// The channel panels' "设置所有" and "Reset" against the simulated module: all
// eight offsets and all eight sensor types go out in one request each, the
// module's echo is only logged, and the panels' "读取所有" bring back what was
// set; a reset followed by "设置所有" puts the module's defaults in.
#include <cstdio>
#include <string>
#include <vector>

#include "apps/editions/editions.h"
#include "listed_editions.h"
#include "support/console_session.h"

namespace console::e2e {
namespace {

using tq8test::ListedEdition;

constexpr const char* kOffsetBoxes[] = {"just1", "just2", "just3", "just4",
                                        "just5", "just6", "just7", "just8"};
constexpr const char* kTypeLists[] = {"Array_type_CH1", "Array_type_CH2", "Array_type_CH3",
                                      "Array_type_CH4", "Array_type_CH5", "Array_type_CH6",
                                      "Array_type_CH7", "Array_type_CH8"};

// "01 10 02 58 00 08 10" and the eight words, CRC appended.
std::string setAllFrame(const char* head, const std::vector<std::uint16_t>& words) {
    std::string text = head;
    for (std::uint16_t word : words) {
        char bytes[8];
        std::snprintf(bytes, sizeof bytes, " %02X %02X", word >> 8, word & 0xFF);
        text += bytes;
    }
    return withCrc(text);
}

class SetAllE2E : public ConsoleSession, public ::testing::WithParamInterface<ListedEdition> {
  protected:
    void startAtStation1(const std::vector<std::string>& extra = {}) {
        useEdition(apps::profileNamed(GetParam().name));
        std::vector<std::string> args = GetParam().simArgs;
        args.insert(args.end(), extra.begin(), extra.end());
        ASSERT_NO_FATAL_FAILURE(start(args));
        ASSERT_NO_FATAL_FAILURE(type("Slaveaddr", "1"));
    }

    // A set-all whose echo (station, 0x10, first register, count) is only logged.
    void setAllAndSeeEcho(const char* button, const std::string& frame, const char* echo) {
        ASSERT_TRUE(pressAndSend(button, frame));
        ASSERT_TRUE(decoded(withCrc(echo)));
        EXPECT_NE(monitorText().find(receiveEntry(withCrc(echo))), std::string::npos);
        EXPECT_EQ(window().RequestCode, 0);
    }
};

TEST_P(SetAllE2E, SetAllThenReadAllShowsWhatWasSet) {
    ASSERT_NO_FATAL_FAILURE(startAtStation1());
    const char* offsets[] = {"-1.5", "12.7", "0", "3.2", "-12.8", "0.5", "1", "-0.1"};
    for (std::size_t n = 0; n < 8; ++n) {
        ASSERT_NO_FATAL_FAILURE(type(kOffsetBoxes[n], offsets[n]));
    }
    ASSERT_NO_FATAL_FAILURE(
        setAllAndSeeEcho("Command19",
                         setAllFrame("01 10 01 F4 00 08 10",
                                     {0xFFF1, 0x007F, 0, 0x0020, 0xFF80, 0x0005, 0x000A, 0xFFFF}),
                         "01 10 01 F4 00 08"));

    const std::vector<std::string_view>& types = window().profile().sensorTypes;
    std::vector<std::uint16_t> positions;
    for (std::size_t n = 0; n < 8; ++n) {
        positions.push_back(static_cast<std::uint16_t>((n + 1) % types.size()));
        ASSERT_NO_FATAL_FAILURE(choose(kTypeLists[n], types[positions.back()]));
    }
    ASSERT_NO_FATAL_FAILURE(setAllAndSeeEcho(
        "Command55", setAllFrame("01 10 02 58 00 08 10", positions), "01 10 02 58 00 08"));

    // The resets change only the window, so what the reads show comes from the module.
    ASSERT_NO_FATAL_FAILURE(click("Command24"));
    ASSERT_NO_FATAL_FAILURE(click("Command56"));
    ASSERT_TRUE(pressAndSend("Command22", withCrc("01 03 01 F4 00 08")));
    for (std::size_t n = 0; n < 8; ++n) {
        EXPECT_TRUE(showsText(kOffsetBoxes[n], offsets[n]));
    }
    ASSERT_TRUE(pressAndSend("Command54", withCrc("01 03 02 58 00 08")));
    for (std::size_t n = 0; n < 8; ++n) {
        EXPECT_TRUE(showsText(kTypeLists[n], std::string(types[positions[n]])));
    }
    EXPECT_TRUE(boxTexts().empty());
}

TEST_P(SetAllE2E, ResetThenSetAllWritesTheDefaults) {
    std::vector<std::string> module;
    for (int n = 1; n <= 8; ++n) {
        module.insert(module.end(),
                      {"--set", "offset" + std::to_string(n) + "=" + std::to_string(-10 * n),
                       "--set", "type" + std::to_string(n) + "=1"});
    }
    ASSERT_NO_FATAL_FAILURE(startAtStation1(module));

    ASSERT_NO_FATAL_FAILURE(click("Command24"));
    ASSERT_NO_FATAL_FAILURE(
        setAllAndSeeEcho("Command19", setAllFrame("01 10 01 F4 00 08 10", {0, 0, 0, 0, 0, 0, 0, 0}),
                         "01 10 01 F4 00 08"));
    ASSERT_NO_FATAL_FAILURE(click("Command56"));
    ASSERT_NO_FATAL_FAILURE(
        setAllAndSeeEcho("Command55", setAllFrame("01 10 02 58 00 08 10", {0, 0, 0, 0, 0, 0, 0, 0}),
                         "01 10 02 58 00 08"));
    for (int n = 1; n <= 8; ++n) {
        EXPECT_EQ(sim().get("offset" + std::to_string(n)), 0) << n;
        EXPECT_EQ(sim().get("type" + std::to_string(n)), 0) << n;
    }
    EXPECT_TRUE(boxTexts().empty());
}

// Every listed edition against the module its line names.
INSTANTIATE_TEST_SUITE_P(Editions, SetAllE2E, ::testing::ValuesIn(tq8test::listedEditions()),
                         tq8test::EditionTestName());

}  // namespace
}  // namespace console::e2e
