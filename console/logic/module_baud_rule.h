// The module-baud list bt never stays on "43000" (position 8): it moves to
// "9600" (position 5). The window runs this on every selection change, text
// change and validation of bt, and selects the result when it differs.
#pragma once

namespace console {

inline constexpr int kModuleBaud43000Position = 8;
inline constexpr int kModuleBaud9600Position = 5;

constexpr int moduleBaudPosition(int position) {
    return position == kModuleBaud43000Position ? kModuleBaud9600Position : position;
}

}  // namespace console
