// Shared by the console logic tests: the three editions as the logic sees
// them, frames from hexadecimal literals, and readable failure output.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "console/edition_profile.h"
#include "console/logic/control_update.h"
#include "link/frame_codec.h"

namespace console {

// Only what the request and reply logic reads of an edition.
inline EditionProfile makeEdition(std::string_view deliverable,
                                  std::vector<std::string_view> sensorTypes, bool hasReset,
                                  RegisterMap registerMap) {
    EditionProfile edition{};
    edition.deliverable = deliverable;
    edition.sensorTypes = std::move(sensorTypes);
    edition.hasReset = hasReset;
    edition.registerMap = registerMap;
    return edition;
}

inline const EditionProfile& thermocoupleEdition() {
    static const EditionProfile edition = makeEdition(
        "tq8t_console", {"K", "J", "R", "S", "T", "E", "B", "N"}, true, RegisterMap::Current);
    return edition;
}

inline const EditionProfile& rtdEdition() {
    static const EditionProfile edition =
        makeEdition("tq8r2_console", {"PT100", "PT1000"}, true, RegisterMap::Current);
    return edition;
}

inline const EditionProfile& legacyEdition() {
    static const EditionProfile edition =
        makeEdition("tq8r_console", {"PT100", "PT1000"}, false, RegisterMap::Legacy);
    return edition;
}

inline serial::Frame bytes(std::string_view hex) {
    auto frame = serial::GetByteArrForHexString(hex, " ");
    EXPECT_TRUE(frame.has_value()) << hex;
    return frame.value_or(serial::Frame{});
}

inline void PrintTo(const Notice& notice, std::ostream* os) {
    *os << "Notice{\"" << notice.text << "\", icon " << static_cast<int>(notice.icon) << "}";
}

inline void PrintTo(const SetText& u, std::ostream* os) {
    *os << "SetText{" << u.control << ", \"" << u.text << "\"}";
}
inline void PrintTo(const SelectEntry& u, std::ostream* os) {
    *os << "SelectEntry{" << u.control << ", " << u.position << "}";
}
inline void PrintTo(const ShowNotice& u, std::ostream* os) {
    PrintTo(u.notice, os);
}
inline void PrintTo(const DisableTimer& u, std::ostream* os) {
    *os << "DisableTimer{" << u.timer << "}";
}

}  // namespace console
