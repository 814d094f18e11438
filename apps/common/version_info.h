// An executable's version resource: one string table (Chinese (PRC), 0x0804,
// code page 1200) and the numeric file and product version.
#pragma once

#include <array>
#include <string_view>

namespace apps {

inline constexpr int kVersionLanguage = 0x0804;
inline constexpr int kVersionCodePage = 1200;

struct VersionInfo {
    std::string_view productName;
    std::string_view internalName;
    std::string_view originalFilename;
    std::string_view companyName;
    std::string_view legalTrademarks;
    std::string_view fileVersion;
    std::string_view productVersion;
    std::array<int, 4> numericVersion;
};

}  // namespace apps
