// Program-wide line-setting tables: the twenty rates the link accepts with
// their rate codes, and the parity, data-bit and stop-bit codes.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace serial::Global {

inline constexpr int kBaudRows = 20;

extern bool PortTablesReady;
extern std::array<std::string_view, kBaudRows> arrBaudName;
extern std::array<std::int16_t, kBaudRows> arrBaudCode;
extern std::array<std::string_view, 5> arrParityName;
extern std::array<std::int16_t, 5> arrParityCode;
extern std::array<std::string_view, 4> arrDataBitsName;
extern std::array<std::int16_t, 4> arrDataBitsCode;
extern std::array<std::string_view, 2> arrStopBitsName;
extern std::array<std::int16_t, 2> arrStopBitsCode;

// Fills the tables the first time it is called; later calls return at once.
void InitPortTables();
// How often InitPortTables has filled the tables in this run (0 or 1).
int portTableFills();

// Rate code of a rate in bit/s, or -1 when the link does not take that rate.
std::int32_t GetBaudCode(std::int32_t rate);

}  // namespace serial::Global
