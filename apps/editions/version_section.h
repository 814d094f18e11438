// An edition's version resource as the bytes of an ELF section: one UTF-8
// line "Key=Value" per entry, each closed by a NUL, so that
// `readelf -p .tq8.version <program>` lists them one to a line without the
// program running.
#pragma once

#include <array>
#include <cstddef>

#include "apps/editions/version_table.h"

namespace apps {

// Bytes of the section, the closing NULs included.
constexpr std::size_t versionSectionSize(std::size_t column) {
    std::size_t size = 0;
    for (std::size_t line = 0; line < kVersionLineCount; ++line) {
        const VersionFixed entry = versionLine(column, line);
        size += entry.key.size() + 1 + entry.value.size() + 1;
    }
    return size;
}

template <std::size_t Column>
constexpr std::array<char, versionSectionSize(Column)> versionSection() {
    std::array<char, versionSectionSize(Column)> bytes{};
    std::size_t at = 0;
    auto put = [&](std::string_view text) {
        for (const char c : text) {
            bytes[at++] = c;
        }
    };
    for (std::size_t line = 0; line < kVersionLineCount; ++line) {
        const VersionFixed entry = versionLine(Column, line);
        put(entry.key);
        put("=");
        put(entry.value);
        bytes[at++] = '\0';
    }
    return bytes;
}

}  // namespace apps
