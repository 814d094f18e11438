#include "link/global.h"

#include <charconv>

namespace serial::Global {

bool PortTablesReady = false;
std::array<std::string_view, kBaudRows> arrBaudName{};
std::array<std::int16_t, kBaudRows> arrBaudCode{};
std::array<std::string_view, std::size(kParityTable)> arrParityName{};
std::array<std::int16_t, std::size(kParityTable)> arrParityCode{};
std::array<std::string_view, std::size(kDataBitsTable)> arrDataBitsName{};
std::array<std::int16_t, std::size(kDataBitsTable)> arrDataBitsCode{};
std::array<std::string_view, std::size(kStopBitsTable)> arrStopBitsName{};
std::array<std::int16_t, std::size(kStopBitsTable)> arrStopBitsCode{};

namespace {

int fills = 0;

template <std::size_t N>
void fill(const CodeRow (&rows)[N], std::array<std::string_view, N>& names,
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
    fill(kBaudTable, arrBaudName, arrBaudCode);
    fill(kParityTable, arrParityName, arrParityCode);
    fill(kDataBitsTable, arrDataBitsName, arrDataBitsCode);
    fill(kStopBitsTable, arrStopBitsName, arrStopBitsCode);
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
