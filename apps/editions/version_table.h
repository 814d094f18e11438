// The version resource of each program: one string table (Chinese (PRC),
// 0x0804, code page 1200) and the numeric file and product version. One
// column per edition, in the order of the edition table (edition_names.h).
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "apps/editions/edition_names.h"

namespace apps {

struct VersionRow {
    std::string_view key;
    PerEdition<std::string_view> values;
};

// The string table's keys in the order the resource holds them.
inline constexpr std::array kVersionStrings{
    VersionRow{"ProductName", {"TQ8-T", "TQ8-R", "TQ8-R"}},
    VersionRow{"InternalName", {"tq8t_console", "tq8r2_console", "tq8r_console"}},
    VersionRow{"OriginalFilename", {"tq8t_console.exe", "tq8r2_console.exe", "tq8r_console.exe"}},
    VersionRow{"CompanyName", {"Corvane", "Corvane", "Corvane"}},
    VersionRow{"LegalTrademarks", {"Velquor", "Velquor", "Velquor"}},
    VersionRow{"FileVersion", {"1.00", "1.00", "1.00"}},
    VersionRow{"ProductVersion", {"1.00", "1.00", "1.00"}},
};

// What the resource holds beside the string table, the same in every edition.
struct VersionFixed {
    std::string_view key;
    std::string_view value;
};
inline constexpr std::array kVersionFixed{
    VersionFixed{"Language", "0x0804"},
    VersionFixed{"CodePage", "1200"},
    VersionFixed{"FileVersionNumeric", "1.0.0.0"},
    VersionFixed{"ProductVersionNumeric", "1.0.0.0"},
};

inline constexpr std::size_t kVersionLineCount = kVersionStrings.size() + kVersionFixed.size();

// Line `line` of an edition's resource as key and value: the string table,
// then the fixed part.
constexpr VersionFixed versionLine(std::size_t column, std::size_t line) {
    if (line < kVersionStrings.size()) {
        return {kVersionStrings[line].key, kVersionStrings[line].values[column]};
    }
    return kVersionFixed[line - kVersionStrings.size()];
}

// One string-table value of an edition; empty for a key the table lacks.
constexpr std::string_view versionString(std::size_t column, std::string_view key) {
    for (const VersionRow& row : kVersionStrings) {
        if (row.key == key) {
            return row.values[column];
        }
    }
    return {};
}

}  // namespace apps
