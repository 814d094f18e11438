// The kernel's own termios structures; they clash with <termios.h>, which
// is therefore not included in this file.
#include "custom_rate.h"

#include <asm/termbits.h>
#include <sys/ioctl.h>

namespace pcomm {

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

}  // namespace pcomm
