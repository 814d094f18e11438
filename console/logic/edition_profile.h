// What makes one edition of the console differ from the others, and nothing else.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace console {

enum class RegisterMap { Current, Legacy };

// Frame-text templates of the five registers whose addresses depend on the map.
struct MapTemplates {
    // read requests (function 03), behind the station prefix
    std::string_view readStation;     // Command20
    std::string_view readBaud;        // Command7
    std::string_view readModuleTemp;  // Command25
    std::string_view readStopBits;    // Command65
    std::string_view readParity;      // Command57
    // single-register writes (function 06), behind the station prefix, before the value digits
    std::string_view writeStation;   // Command21
    std::string_view writeBaud;      // Command6
    std::string_view writeStopBits;  // Command64
    std::string_view writeParity;    // Command60
};

inline constexpr MapTemplates kCurrentMapTemplates{
    .readStation = " 03 00 1e 00 01",
    .readBaud = " 03 00 1f 00 01",
    .readModuleTemp = " 03 00 20 00 01",
    .readStopBits = " 03 00 22 00 01",
    .readParity = " 03 00 23 00 01",
    .writeStation = " 06 00 1e ",
    .writeBaud = " 06 00 1f 00 ",
    .writeStopBits = " 06 00 22 00 ",
    .writeParity = " 06 00 23 00 ",
};
// The legacy map of the TQ8-R: station 0x0001, baud 0x0003, module temperature
// 0x0005, stop bits 0x0008, parity 0x0009.
inline constexpr MapTemplates kLegacyMapTemplates{
    .readStation = " 03 00 01 00 01",
    .readBaud = " 03 00 03 00 01",
    .readModuleTemp = " 03 00 05 00 01",
    .readStopBits = " 03 00 08 00 01",
    .readParity = " 03 00 09 00 01",
    .writeStation = " 06 00 01 ",
    .writeBaud = " 06 00 03 00 ",
    .writeStopBits = " 06 00 08 00 ",
    .writeParity = " 06 00 09 00 ",
};

// A control whose place (and, where given, size) differs by edition; twips.
struct Placement {
    std::string_view control;
    int left;
    int top;
    std::optional<int> width;
    std::optional<int> height;
};

struct EditionProfile {
    std::string_view deliverable;    // "tq8t_console": the title label and the message-box title
    std::string_view captionModel;   // window caption before the maker's web address
    std::string_view captionSuffix;  // window caption after it (" V1.1" or nothing)
    std::string_view splashProduct;  // splash product text, before " V1.0"
    std::string_view splashPicture;  // Qt resource path of the 800 x 641 picture
    std::vector<std::string_view> sensorTypes;
    bool showModuleTemperature;  // Frame6 "模块温度"
    bool hasReset;               // Command61 and the decoder's reset check
    RegisterMap registerMap;
    int windowWidth;  // twips
    std::vector<Placement> placements;

    const MapTemplates& templates() const {
        return registerMap == RegisterMap::Legacy ? kLegacyMapTemplates : kCurrentMapTemplates;
    }
};

}  // namespace console
