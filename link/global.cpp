#include "link/global.h"

#include <charconv>

namespace serial::Global {

bool PortTablesReady = false;
std::array<std::string_view, kBaudRows> arrBaudName{};
std::array<std::int16_t, kBaudRows> arrBaudCode{};
std::array<std::string_view, 5> arrParityName{};
std::array<std::int16_t, 5> arrParityCode{};
std::array<std::string_view, 4> arrDataBitsName{};
std::array<std::int16_t, 4> arrDataBitsCode{};
std::array<std::string_view, 2> arrStopBitsName{};
std::array<std::int16_t, 2> arrStopBitsCode{};

namespace {

int fills = 0;

struct Row {
    std::string_view name;
    std::int16_t code;
};

// The rate code of each row is its position: the library reads it that way.
constexpr std::array<Row, kBaudRows> kBaudRowsTable{{
    {"50", 0},     {"75", 1},      {"110", 2},     {"134", 3},     {"150", 4},
    {"300", 5},    {"600", 6},     {"1200", 7},    {"1800", 8},    {"2400", 9},
    {"4800", 10},  {"7200", 11},   {"9600", 12},   {"19200", 13},  {"38400", 14},
    {"57600", 15}, {"115200", 16}, {"230400", 17}, {"460800", 18}, {"921600", 19},
}};
constexpr std::array<Row, 5> kParityRows{
    {{"None", 0}, {"Even", 24}, {"Odd", 8}, {"Mark", 40}, {"Space", 56}}};
constexpr std::array<Row, 4> kDataBitsRows{{{"5", 0}, {"6", 1}, {"7", 2}, {"8", 3}}};
constexpr std::array<Row, 2> kStopBitsRows{{{"1", 0}, {"2", 4}}};

template <std::size_t N>
void fill(const std::array<Row, N>& rows, std::array<std::string_view, N>& names,
          std::array<std::int16_t, N>& codes) {
    for (std::size_t i = 0; i < N; ++i) {
        names[i] = rows[i].name;
        codes[i] = rows[i].code;
    }
}

}  // namespace

void InitPortTables() {
    if (PortTablesReady) {
        return;
    }
    fill(kBaudRowsTable, arrBaudName, arrBaudCode);
    fill(kParityRows, arrParityName, arrParityCode);
    fill(kDataBitsRows, arrDataBitsName, arrDataBitsCode);
    fill(kStopBitsRows, arrStopBitsName, arrStopBitsCode);
    ++fills;
    PortTablesReady = true;
}

int portTableFills() {
    return fills;
}

std::int32_t GetBaudCode(std::int32_t rate) {
    InitPortTables();  // a lookup before the first port object still sees the rows
    for (int i = 0; i < kBaudRows; ++i) {
        const std::string_view text = arrBaudName[i];
        std::int32_t value = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec == std::errc{} && end == text.data() + text.size() && value == rate) {
            return arrBaudCode[i];
        }
    }
    return -1;
}

}  // namespace serial::Global
