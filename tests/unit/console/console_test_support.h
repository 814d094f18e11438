// Shared by the console logic tests: the three editions, frames from hexadecimal literals, and
// readable failure output.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "apps/editions/editions.h"
#include "console/logic/control_update.h"
#include "console/logic/edition_profile.h"
#include "link/frame_codec.h"

namespace console {

// The editions as the programs are built with them.
inline const EditionProfile& thermocoupleEdition() {
    // Returns the library's own profile by reference, so a test sees the same data as the program;
    // an unknown name would throw.
    return apps::profileNamed("tq8t_console");
}

inline const EditionProfile& rtdEdition() {
    return apps::profileNamed("tq8r2_console");
}

inline const EditionProfile& legacyEdition() {
    return apps::profileNamed("tq8r_console");
}

// Text that is no valid hexadecimal marks the test as failed but still returns an empty frame:
// ASSERT cannot be used in a function that returns a value.
inline serial::Frame bytes(std::string_view hex) {
    auto frame = serial::GetByteArrForHexString(hex, " ");
    EXPECT_TRUE(frame.has_value()) << hex;
    return frame.value_or(serial::Frame{});
}

// GoogleTest finds these printers by argument-dependent lookup, so they must be in the namespace
// of the types they print. They are inline because the header may be included by several test
// sources.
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
    // Picks the Notice printer, which therefore has to be declared above this one.
    PrintTo(u.notice, os);
}
inline void PrintTo(const DisableTimer& u, std::ostream* os) {
    *os << "DisableTimer{" << u.timer << "}";
}

}  // namespace console
