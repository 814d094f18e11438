// Modbus RTU frames: CRC-16 and the spaced hexadecimal text the monitor shows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace serial {

using Frame = std::vector<std::uint8_t>;

// CRC-16/MODBUS over the first Nums bytes of Data (never past its end):
// crcL gets the low byte, crcH the high byte. crcL and crcH may be elements
// of Data beyond the first Nums bytes.
void GetCRC(const Frame& Data, std::int16_t Nums, std::uint8_t& crcL, std::uint8_t& crcH);

// True when the frame's first Nums bytes are at least three and the last two
// of them are the CRC of those before them, low byte first.
bool CheckCRC(const Frame& Data, std::int16_t Nums);

// "01 03 00 28": two upper-case digits per byte, one space between; "" for no bytes.
std::string GetHEXString(const Frame& bData);

// The bytes of a frame text, one per token, either letter case; spaces before
// the first and after the last token are ignored. Text outside that form
// (empty, empty tokens, non-hex digits, more than two digits) gives nullopt.
std::optional<Frame> GetByteArrForHexString(std::string_view inHexString,
                                            std::string_view Delimiter = " ");

// "300,600" -> {300, 600}; nullopt when a piece is not a decimal 32-bit integer.
std::optional<std::vector<std::int32_t>> initArr_Long(std::string_view sArr);

}  // namespace serial
