/*
 * Checks how typed text becomes a number: readNumber turns text into a double or nothing,
 * roundHalfEven makes it whole, and wholeInRange and readWholeNumber add the limits. The cases
 * follow that order, because a value is rounded first and only then held against its range. The
 * last test goes to the ends of the 64-bit integers, where doubles can no longer tell neighbours
 * apart.
 */
#include "console/logic/number_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

namespace console {
namespace {

// An empty pair of braces as value stands for nullopt: the text must be refused.
struct Form {
    std::string_view text;
    std::optional<double> value;
};

TEST(NumberReader, AcceptsPlainDecimalFormsOnly) {
    // Blanks around a number are accepted but not within it, and exponents, hexadecimal and
    // full-width digits are refused.
    const Form forms[] = {
        {"0", 0},    {"17", 17},    {"-1.5", -1.5},     {"+2.25", 2.25}, {".5", 0.5},
        {"5.", 5},   {"-.5", -0.5}, {"  12.7\t", 12.7}, {"007", 7},      {"", {}},
        {" ", {}},   {".", {}},     {"-", {}},          {"+-1", {}},     {"1.2.3", {}},
        {"1,5", {}}, {"1e3", {}},   {"0x1F", {}},       {"12a", {}},     {"1 2", {}},
        {"- 1", {}}, {"inf", {}},   {"nan", {}},        {"１２", {}},
    };
    for (const Form& form : forms) {
        EXPECT_EQ(readNumber(form.text), form.value) << '"' << form.text << '"';
    }
}

TEST(NumberReader, TooLargeForADoubleIsNoNumber) {
    // 400 nines are far above the largest double, about 1.8e308.
    const std::string huge(400, '9');
    EXPECT_EQ(readNumber(huge), std::nullopt);
}

TEST(NumberReader, RoundsHalvesToEven) {
    const struct {
        double value;
        double whole;
    } cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {3.5, 4},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        {2.4999, 2},
        {2.5001, 3},
        {-2.6, -3},
        {4294967296.5, 4294967296},
    };
    for (const auto& c : cases) {
        // -0.0 equals 0, so the sign of a zero result is not tested.
        EXPECT_EQ(roundHalfEven(c.value), c.whole) << c.value;
    }
}

TEST(NumberReader, RangeIsTestedAfterRounding) {
    EXPECT_EQ(readWholeNumber("255.5", 0, 255), std::nullopt);  // 256
    EXPECT_EQ(readWholeNumber("254.5", 0, 255), 254);
    // -0.5 rounds to the even 0 and is in range; -0.6 rounds to -1 and is not.
    EXPECT_EQ(readWholeNumber("-0.5", 0, 255), 0);
    EXPECT_EQ(readWholeNumber("-0.6", 0, 255), std::nullopt);
    EXPECT_EQ(readWholeNumber("65535.4", 0, 65535), 65535);
    EXPECT_EQ(readWholeNumber("abc", 0, 65535), std::nullopt);
}

// The whole 64-bit range: the largest integer is 2^63 - 1, which as a double
// rounds up to 2^63, one past every 64-bit integer; that and beyond is no
// number of the range, and never converted.
TEST(NumberReader, RangeLimitsAtTheEdgesOf64Bits) {
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(readWholeNumber("9223372036854775807", kMin, kMax), std::nullopt);
    EXPECT_EQ(readWholeNumber("-9223372036854775808", kMin, kMax), kMin);
    // This is 2^63 - 1024, the largest double below 2^63.
    EXPECT_EQ(readWholeNumber("9223372036854774784", kMin, kMax), 9223372036854774784);
    // The limit is one less than the value, but as a double it would round up to that same value.
    // The comparison must therefore be made between integers.
    EXPECT_EQ(readWholeNumber("9223372036854774784", kMin, 9223372036854774783), std::nullopt);
    EXPECT_EQ(wholeInRange(std::nan(""), kMin, kMax), std::nullopt);
    EXPECT_EQ(wholeInRange(-std::numeric_limits<double>::infinity(), kMin, kMax), std::nullopt);
}

}  // namespace
}  // namespace console
