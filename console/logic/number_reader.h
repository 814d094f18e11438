// Numbers typed into the window's boxes, read the same way in every box and on
// every machine: no locale, no exponents, no thousands separators.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace console {

// Blanks (spaces, tabs) around the text are ignored; then an optional sign and
// decimal digits with at most one decimal point that has a digit on at least
// one side ("5", "-1.5", "+.5", "5."). Anything else, or a value too large for
// a double, is no number.
std::optional<double> readNumber(std::string_view text);

// The nearest whole number, halves to the even neighbour: 2.5 -> 2, 3.5 -> 4,
// -0.5 -> -0.
double roundHalfEven(double value);

// value rounded half to even, when the result lies in lowest..highest.
std::optional<std::int64_t> wholeInRange(double value, std::int64_t lowest, std::int64_t highest);

// readNumber, then wholeInRange.
std::optional<std::int64_t> readWholeNumber(std::string_view text, std::int64_t lowest,
                                            std::int64_t highest);

}  // namespace console
