// The kernel's own termios structures; they clash with <termios.h>, which
// is therefore not included in this file.
#include "custom_rate.h"

#include <asm/termbits.h>
#include <sys/ioctl.h>

#include <cstring>

namespace pcomm {

static_assert(sizeof(termios2) == LineSnapshot::kSize, "a snapshot holds one termios2");
static_assert(alignof(termios2) <= alignof(LineSnapshot), "a snapshot holds one termios2");

bool setCustomRate(int fd, std::uint32_t bitsPerSecond) {
    termios2 tio{};
    if (ioctl(fd, TCGETS2, &tio) != 0) {
        return false;
    }
    // BOTHER in both rate fields: the rates come from c_ospeed / c_ispeed.
    tio.c_cflag &= ~(CBAUD | (CBAUD << IBSHIFT));
    tio.c_cflag |= BOTHER | (BOTHER << IBSHIFT);
    tio.c_ospeed = bitsPerSecond;
    tio.c_ispeed = bitsPerSecond;
    return ioctl(fd, TCSETS2, &tio) == 0;
}

std::int64_t readLineRate(int fd) {
    termios2 tio{};
    if (ioctl(fd, TCGETS2, &tio) != 0) {
        return -1;
    }
    return tio.c_ospeed;
}

std::optional<LineSnapshot> takeLineSnapshot(int fd) {
    termios2 tio{};
    if (ioctl(fd, TCGETS2, &tio) != 0) {
        return std::nullopt;
    }
    LineSnapshot snapshot;
    std::memcpy(snapshot.bytes.data(), &tio, sizeof tio);
    return snapshot;
}

bool restoreLineSnapshot(int fd, const LineSnapshot& snapshot) {
    termios2 tio{};
    std::memcpy(&tio, snapshot.bytes.data(), sizeof tio);
    return ioctl(fd, TCSETS2, &tio) == 0;
}

}  // namespace pcomm
