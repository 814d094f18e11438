// How long the device detector waits for the answer to one probe.
#pragma once

#include <cstddef>
#include <cstdint>

namespace serial {

// Milliseconds: the probe's bytes times 10 bits, divided by the rate in
// bit/s, times 4.5, times 1000 (in double precision, in that order), rounded
// to the nearest whole number, halves to even; at least 100. A window longer
// than a timer takes is clamped to the longest interval it takes. A rate of
// 0 or below gives the longest interval.
std::int32_t probeWindowMs(std::size_t probeBytes, std::int32_t rate);

}  // namespace serial
