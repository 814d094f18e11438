/*
 * Checks the conversion of station texts, list positions and 16-bit words into the hex digit pairs
 * that frame texts are built from.
 */
#include "console/logic/value_digits.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace console {
namespace {

// The number is rounded with halves to even, must fit a signed 32-bit integer, and then keeps its
// low byte: 300 is 0x012C and gives 2C, 2.5 gives 02, 3.5 gives 04. An empty {} stands for no
// prefix.
TEST(StationPrefix, LowByteOfTheRoundedNumber) {
    const struct {
        std::string_view slaveaddr;
        std::optional<std::string> prefix;
    } cases[] = {
        {"0", "00"},   {"1", "01"},     {"10", "0A"},         {"17", "11"},          {"255", "FF"},
        {"256", "00"}, {"300", "2C"},   {"-1", "FF"},         {"-256", "00"},        {"2.5", "02"},
        {"3.5", "04"}, {" 171 ", "AB"}, {"2147483647", "FF"}, {"-2147483648", "00"}, {"", {}},
        {" ", {}},     {"abc", {}},     {"2147483648", {}},   {"-2147483649", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(stationPrefix(c.slaveaddr), c.prefix) << '"' << c.slaveaddr << '"';
    }
}

TEST(ValueDigits, ListPositionsAndWords) {
    EXPECT_EQ(listDigits(0), "00");
    EXPECT_EQ(listDigits(11), "0B");
    EXPECT_EQ(listDigits(-1), "FF");
    EXPECT_EQ(wordDigits(0xFFF1), "FF F1");
    EXPECT_EQ(wordDigits(0x012C), "01 2C");
    EXPECT_EQ(wordDigits(0), "00 00");
}

}  // namespace
}  // namespace console
