// Program-wide line-setting tables: the twenty rates the link accepts with
// their rate codes, and the parity, data-bit and stop-bit codes.
#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace serial::Global {

struct CodeRow {
    std::string_view name;
    std::int16_t code;
};

// The rate code of each row is its position: the library reads it that way.
inline constexpr CodeRow kBaudTable[] = {
    {"50", 0},     {"75", 1},      {"110", 2},     {"134", 3},     {"150", 4},
    {"300", 5},    {"600", 6},     {"1200", 7},    {"1800", 8},    {"2400", 9},
    {"4800", 10},  {"7200", 11},   {"9600", 12},   {"19200", 13},  {"38400", 14},
    {"57600", 15}, {"115200", 16}, {"230400", 17}, {"460800", 18}, {"921600", 19},
};
inline constexpr CodeRow kParityTable[] = {
    {"None", 0}, {"Even", 24}, {"Odd", 8}, {"Mark", 40}, {"Space", 56}};
inline constexpr CodeRow kDataBitsTable[] = {{"5", 0}, {"6", 1}, {"7", 2}, {"8", 3}};
inline constexpr CodeRow kStopBitsTable[] = {{"1", 0}, {"2", 4}};

// The mode bits of sio_flowctrl: hardware flow (CTS and RTS together) and
// software flow (XON/XOFF on what is sent and on what is received).
inline constexpr std::int32_t kHwFlowCode = 3;
inline constexpr std::int32_t kSwFlowCode = 12;

inline constexpr int kBaudRows = static_cast<int>(std::size(kBaudTable));

// The Baud list: the rates the device detector tries, in this order, and the
// window's copy of them for its baud retry. Parsed with initArr_Long.
inline constexpr std::string_view kBaudListText =
    "300,600,1200,2400,4800,9600,19200,38400,56000,57600,115200";

extern bool PortTablesReady;
extern std::array<std::string_view, kBaudRows> arrBaudName;
extern std::array<std::int16_t, kBaudRows> arrBaudCode;
extern std::array<std::string_view, std::size(kParityTable)> arrParityName;
extern std::array<std::int16_t, std::size(kParityTable)> arrParityCode;
extern std::array<std::string_view, std::size(kDataBitsTable)> arrDataBitsName;
extern std::array<std::int16_t, std::size(kDataBitsTable)> arrDataBitsCode;
extern std::array<std::string_view, std::size(kStopBitsTable)> arrStopBitsName;
extern std::array<std::int16_t, std::size(kStopBitsTable)> arrStopBitsCode;

// Fills the tables the first time it is called; later calls return at once.
void InitPortTables();
// How often InitPortTables has filled the tables in this run (0 or 1).
int portTableFills();

// Rate code of a rate in bit/s, or -1 when the link does not take that rate.
std::int32_t GetBaudCode(std::int32_t rate);

}  // namespace serial::Global
