// sio_open / sio_close: a port is held by one program at a time.
//
// Two locks together: TIOCEXCL makes the kernel refuse further opens of the
// line, but root passes it; flock(LOCK_EX) on the device holds against every
// program that asks for it, root included, and against a second open of the
// same device under another port number in this program.
//
// The line is lent, not taken: the open keeps its settings as it found them
// and the close puts them back, so that listing the ports (an open and a
// close of every number) leaves a login terminal or a serial console on one
// of them as it was.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "custom_rate.h"
#include "open_port_table.h"
#include "pcomm.h"
#include "port_map.h"

namespace {

// Raw bytes both ways, no modem-line hang-up on our side, reads that never wait.
bool setRawLine(int fd) {
    termios tio{};
    if (tcgetattr(fd, &tio) != 0) {
        return false;
    }
    cfmakeraw(&tio);
    tio.c_cflag |= CLOCAL | CREAD;
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    // The usual XON/XOFF characters, for when software flow control is switched on.
    tio.c_cc[VSTART] = 0x11;
    tio.c_cc[VSTOP] = 0x13;
    return tcsetattr(fd, TCSANOW, &tio) == 0;
}

// Drops the exclusive flag, gives the line back the settings it had before
// the open, and drops the descriptor. The flag belongs to the line, not to
// the descriptor: left set, it would outlive this close for as long as
// anything else keeps the line open (the other side of a pseudo-terminal) and
// shut out every program not run by root. A line that is gone (an unplugged
// adapter) refuses both; the descriptor is closed all the same.
void releaseLine(int fd, const pcomm::LineSnapshot& found) {
    ioctl(fd, TIOCNXCL);
    pcomm::restoreLineSnapshot(fd, found);
    close(fd);
}

}  // namespace

extern "C" PCOMM_API sio_open(int32_t port) {
    if (!pcomm::isPortNumber(port)) {
        return PCOMM_EBADPORT;
    }
    if (pcomm::findOpenPort(port) != nullptr) {
        return PCOMM_EBUSY;
    }
    const std::optional<std::string> path = pcomm::devicePathFor(port);
    if (!path) {
        return PCOMM_EOPEN;
    }
    const int fd = open(path->c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return errno == EBUSY ? PCOMM_EBUSY : PCOMM_EOPEN;
    }
    if (!isatty(fd)) {
        close(fd);
        return PCOMM_EOPEN;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        close(fd);
        return held ? PCOMM_EBUSY : PCOMM_EIO;
    }
    const std::optional<pcomm::LineSnapshot> found = pcomm::takeLineSnapshot(fd);
    if (!found || ioctl(fd, TIOCEXCL) != 0) {
        close(fd);
        return PCOMM_EIO;
    }
    if (!setRawLine(fd) || !pcomm::addOpenPort(port, fd, *found)) {
        releaseLine(fd, *found);
        return PCOMM_EIO;
    }
    return 0;
}

extern "C" PCOMM_API sio_close(int32_t port) {
    std::int32_t error = 0;
    const pcomm::OpenPort* entry = pcomm::openPortFor(port, error);
    if (entry == nullptr) {
        return error;
    }
    const int fd = entry->fd;
    const pcomm::LineSnapshot found = entry->found;
    pcomm::removeOpenPort(port);
    releaseLine(fd, found);
    return 0;
}
