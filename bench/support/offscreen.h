// Widgets draw without a screen unless the caller chose a platform.
#pragma once

#include <cstdlib>

namespace bench {

inline void defaultToOffscreen() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
}

}  // namespace bench
