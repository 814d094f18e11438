// Small number parsers shared by the command line and the control lines.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tq8sim {

// A whole number, decimal or with a 0x prefix in hexadecimal, optionally
// signed, within [min, max].
std::optional<std::int64_t> parseInteger(std::string_view text, std::int64_t min, std::int64_t max);

// Splits at runs of blanks; no empty words.
std::vector<std::string_view> splitWords(std::string_view text);

}  // namespace tq8sim
