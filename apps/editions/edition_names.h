// The editions this code base knows, one column each in every edition table.
// The build makes one program per line of apps/editions.txt, and each line
// names one of these.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace apps {

inline constexpr std::size_t kEditionCount = 3;

// A value per edition, in the order of kEditionNames.
template <typename T>
using PerEdition = std::array<T, kEditionCount>;

// Each edition's program file name: tq8t_console for the thermocouple module
// TQ8-T, tq8r2_console for the RTD module TQ8-R2, tq8r_console for the RTD
// module TQ8-R on the legacy register map.
inline constexpr PerEdition<std::string_view> kEditionNames{"tq8t_console", "tq8r2_console",
                                                            "tq8r_console"};

// The column of the edition named `name`; kEditionCount for none.
constexpr std::size_t editionColumn(std::string_view name) {
    for (std::size_t column = 0; column < kEditionCount; ++column) {
        if (kEditionNames[column] == name) {
            return column;
        }
    }
    return kEditionCount;
}

}  // namespace apps
