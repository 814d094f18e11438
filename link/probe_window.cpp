#include "link/probe_window.h"

#include <cmath>

#include "forms/interval_timer.h"

namespace serial {

namespace {

constexpr double kBitsPerByte = 10.0;  // start bit, 8 data bits, stop bit
constexpr double kWindowFactor = 4.5;
constexpr std::int32_t kShortestWindowMs = 100;

}  // namespace

std::int32_t probeWindowMs(std::size_t probeBytes, std::int32_t rate) {
    if (rate <= 0) {
        return forms::kLongestInterval;
    }
    const double ms =
        static_cast<double>(probeBytes) * kBitsPerByte / rate * kWindowFactor * 1000.0;
    // Halves to even: the default rounding mode. Clamped before the
    // conversion, which would overflow beyond the timer's range.
    const double rounded = std::nearbyint(ms);
    if (rounded >= static_cast<double>(forms::kLongestInterval)) {
        return forms::kLongestInterval;
    }
    const auto window = static_cast<std::int32_t>(rounded);
    return window < kShortestWindowMs ? kShortestWindowMs : window;
}

}  // namespace serial
