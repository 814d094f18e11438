// The kernel's termios2 interface: line rates in bit/s, also those without a
// B<rate> constant in <termios.h> (7200 bit/s), and the whole of a line's
// settings taken and put back as they stand, such a rate included.
#ifndef TQ8_PCOMM_CUSTOM_RATE_H
#define TQ8_PCOMM_CUSTOM_RATE_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace pcomm {

// Sets both directions of the line to `bitsPerSecond`; false when the device
// refuses. Leaves every other setting as it stands.
bool setCustomRate(int fd, std::uint32_t bitsPerSecond);

// The output rate the line is set to, in bit/s; -1 when it cannot be read.
std::int64_t readLineRate(int fd);

// Every setting of a line as the kernel holds it (its struct termios2: the
// four mode words, the line discipline, the control characters and both
// rates), kept as bytes so that no other file needs the kernel's headers,
// which clash with <termios.h>.
struct LineSnapshot {
    static constexpr std::size_t kSize = 44;
    alignas(4) std::array<unsigned char, kSize> bytes{};

    bool operator==(const LineSnapshot&) const = default;
};

// The line's settings as they stand; nullopt when the device refuses.
std::optional<LineSnapshot> takeLineSnapshot(int fd);

// Puts the settings back at once, without waiting for output still queued
// (a peer that never reads would hold the call); false when refused.
bool restoreLineSnapshot(int fd, const LineSnapshot& snapshot);

}  // namespace pcomm

#endif
