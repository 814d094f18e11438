// The hexadecimal digits of a request's frame text: the station prefix that
// begins it and the value digits that end a write.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace console {

// Two upper-case hexadecimal digits: 0x0A -> "0A".
std::string hexByte(std::uint8_t value);

// A list position as the last two digits of its 16-bit two's complement:
// 5 -> "05", -1 (no entry chosen) -> "FF".
std::string listDigits(int position);

// A register value as high byte, one space, low byte: 0xFFF1 -> "FF F1".
std::string wordDigits(std::uint16_t value);

// The offset in an offset box, in degrees, as tenths: ten times the number,
// rounded half to even (0.25 -> 2, -0.15 -> -2). nullopt when the box holds
// no number or the tenths fall outside -32768..32767.
std::optional<std::int16_t> offsetTenths(std::string_view offsetText);

// The station prefix from the text of the station-address box: the number
// rounded half to even, its low byte as two digits (256 -> "00", -1 -> "FF").
// nullopt when the box holds no number or one beyond the 32-bit range.
std::optional<std::string> stationPrefix(std::string_view slaveaddrText);

}  // namespace console
