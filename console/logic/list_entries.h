// The fixed entries of the module-setting lists: a list's position is the
// value the module stores, so the window shows these and the reply decoder
// takes no position beyond them.
#pragma once

#include <array>
#include <string_view>

namespace console {

// bt: the module's rate codes 0-11; codes 0 and 1 name no rate.
inline constexpr auto kModuleBaudEntries =
    std::to_array<std::string_view>({"不支持", "不支持", "1200", "2400", "4800", "9600", "19200",
                                     "38400", "43000", "56000", "57600", "115200"});
// usart_stop: the module's stop-bit codes.
inline constexpr auto kModuleStopBitEntries =
    std::to_array<std::string_view>({"1.0", "1.5", "2.0"});
// usart_PS: the module's parity codes.
inline constexpr auto kModuleParityEntries =
    std::to_array<std::string_view>({"NONE", "ODD", "EVEN"});

}  // namespace console
