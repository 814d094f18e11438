// sio_open / sio_close: a port is held by one program at a time.
//
// Two locks together: TIOCEXCL makes the kernel refuse further opens of the
// line, but root passes it; flock(LOCK_EX) on the device holds against every
// program that asks for it, root included, and against a second open of the
// same device under another port number in this program.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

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

// Drops the exclusive flag and the descriptor. The flag belongs to the line,
// not to the descriptor: left set, it would outlive this close for as long as
// anything else keeps the line open (the other side of a pseudo-terminal) and
// shut out every program not run by root.
void releaseLine(int fd) {
    ioctl(fd, TIOCNXCL);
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
    if (ioctl(fd, TIOCEXCL) != 0) {
        close(fd);
        return PCOMM_EIO;
    }
    if (!setRawLine(fd) || !pcomm::addOpenPort(port, fd)) {
        releaseLine(fd);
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
    pcomm::removeOpenPort(port);
    releaseLine(fd);
    return 0;
}
