// Bytes as the log shows them: "01 03 00 28", upper-case digits, one space between.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tq8sim {

std::string hexText(std::span<const std::uint8_t> bytes);

}  // namespace tq8sim
