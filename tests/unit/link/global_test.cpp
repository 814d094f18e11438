/*
 * Checks the tables of line settings and the lookup from a bit rate to its code. InitPortTables()
 * fills the tables once, and GetBaudCode() returns the code of the row holding exactly the given
 * rate.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "link/global.h"

namespace {

namespace G = serial::Global;

TEST(GlobalTables, HoldTheRowsOfEveryLineSetting) {
    G::InitPortTables();
    // The second call must change nothing: the fill count stays at 1.
    G::InitPortTables();
    EXPECT_TRUE(G::PortTablesReady);
    EXPECT_EQ(G::portTableFills(), 1);

    const std::vector<std::string_view> rates = {
        "50",   "75",   "110",  "134",   "150",   "300",   "600",    "1200",   "1800",   "2400",
        "4800", "7200", "9600", "19200", "38400", "57600", "115200", "230400", "460800", "921600"};
    for (int i = 0; i < G::kBaudRows; ++i) {
        EXPECT_EQ(G::arrBaudName[i], rates[i]);
        EXPECT_EQ(G::arrBaudCode[i], i);  // the code of a row is its position
    }
    EXPECT_EQ(G::arrParityName,
              (std::array<std::string_view, 5>{"None", "Even", "Odd", "Mark", "Space"}));
    // These codes are added to the data and stop bit codes to form a mode word: 8 bits, even, 1
    // stop is 3 + 24 + 0 = 27.
    EXPECT_EQ(G::arrParityCode, (std::array<std::int16_t, 5>{0, 24, 8, 40, 56}));
    EXPECT_EQ(G::arrDataBitsName, (std::array<std::string_view, 4>{"5", "6", "7", "8"}));
    EXPECT_EQ(G::arrDataBitsCode, (std::array<std::int16_t, 4>{0, 1, 2, 3}));
    EXPECT_EQ(G::arrStopBitsName, (std::array<std::string_view, 2>{"1", "2"}));
    EXPECT_EQ(G::arrStopBitsCode, (std::array<std::int16_t, 2>{0, 4}));
}

TEST(GlobalTables, GetBaudCodeFindsTableRatesOnly) {
    struct Case {
        std::int32_t rate;
        std::int32_t code;
    };
    // There is no nearest match: 9600 gives 12, but 9601 gives -1, as does 56000.
    const std::vector<Case> cases = {
        {50, 0},     {300, 5},    {7200, 11}, {9600, 12},  {921600, 19},
        {56000, -1}, {43000, -1}, {0, -1},    {-9600, -1}, {9601, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(G::GetBaudCode(c.rate), c.code) << c.rate;
    }
}

}  // namespace
