#include "console/logic/number_reader.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace console {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Digits with at most one point and at least one digit.
bool isPlainDecimal(std::string_view body) {
    int digits = 0;
    int points = 0;
    for (char c : body) {
        if (isDigit(c)) {
            ++digits;
        } else if (c == '.') {
            ++points;
        } else {
            return false;
        }
    }
    return digits > 0 && points <= 1;
}

}  // namespace

std::optional<double> readNumber(std::string_view text) {
    std::string_view body = trimBlanks(text);
    bool negative = false;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    if (!isPlainDecimal(body)) {
        return std::nullopt;
    }
    double value = 0;
    const char* end = body.data() + body.size();
    auto [stop, error] = std::from_chars(body.data(), end, value, std::chars_format::fixed);
    if (error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

double roundHalfEven(double value) {
    const double below = std::floor(value);
    const double fraction = value - below;  // exact: both lie within one binade step
    if (fraction < 0.5) {
        return below;
    }
    if (fraction > 0.5) {
        return below + 1;
    }
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

std::optional<std::int64_t> wholeInRange(double value, std::int64_t lowest, std::int64_t highest) {
    // -2^63 and 2^63 are exact doubles; every double from the one up to but
    // not including the other converts to a 64-bit integer. (The largest
    // 64-bit integer itself rounds up to 2^63 as a double, so the limits are
    // compared as integers, after the conversion.)
    constexpr double kInt64Begin = -9223372036854775808.0;
    constexpr double kInt64End = 9223372036854775808.0;
    const double whole = roundHalfEven(value);
    if (!(whole >= kInt64Begin && whole < kInt64End)) {
        return std::nullopt;  // NaN included
    }
    const auto number = static_cast<std::int64_t>(whole);
    if (number < lowest || number > highest) {
        return std::nullopt;
    }
    return number;
}

std::optional<std::int64_t> readWholeNumber(std::string_view text, std::int64_t lowest,
                                            std::int64_t highest) {
    const std::optional<double> number = readNumber(text);
    if (!number) {
        return std::nullopt;
    }
    return wholeInRange(*number, lowest, highest);
}

}  // namespace console
