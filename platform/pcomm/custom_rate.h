// Line rates through the kernel's termios2 interface, which takes any rate in
// bit/s, also those without a B<rate> constant in <termios.h> (7200 bit/s).
#ifndef TQ8_PCOMM_CUSTOM_RATE_H
#define TQ8_PCOMM_CUSTOM_RATE_H

#include <cstdint>

namespace pcomm {

// Sets both directions of the line to `bitsPerSecond`; false when the device
// refuses. Leaves every other setting as it stands.
bool setCustomRate(int fd, std::uint32_t bitsPerSecond);

// The output rate the line is set to, in bit/s; -1 when it cannot be read.
std::int64_t readLineRate(int fd);

}  // namespace pcomm

#endif
