// sio_flowctrl, sio_DTR, sio_RTS: flow control and the modem-control outputs.
#include <sys/ioctl.h>
#include <termios.h>

#include <cerrno>

#include "open_port_table.h"
#include "pcomm.h"

namespace {

// Flow-control mode bits. termios has one switch for CTS and RTS together,
// so either hardware bit turns on both.
constexpr std::int32_t kCtsFlow = 0x01;
constexpr std::int32_t kRtsFlow = 0x02;
constexpr std::int32_t kXonXoffOnSend = 0x04;     // stop sending on XOFF from the peer
constexpr std::int32_t kXonXoffOnReceive = 0x08;  // send XOFF when our input fills
constexpr std::int32_t kFlowBits = kCtsFlow | kRtsFlow | kXonXoffOnSend | kXonXoffOnReceive;

// Raises (state 1) or drops (state 0) one modem-control output.
std::int32_t setModemLine(std::int32_t port, std::int32_t state, int line) {
    std::int32_t error = 0;
    const pcomm::OpenPort* entry = pcomm::openPortFor(port, error);
    if (entry == nullptr) {
        return error;
    }
    if (state != 0 && state != 1) {
        return PCOMM_EBADARG;
    }
    if (ioctl(entry->fd, state == 1 ? TIOCMBIS : TIOCMBIC, &line) == 0) {
        return 0;
    }
    // Pseudo-terminals and some USB adapters have no modem-control lines;
    // there is nothing to set, so the call is done.
    return errno == ENOTTY || errno == EINVAL ? 0 : PCOMM_EIO;
}

}  // namespace

extern "C" PCOMM_API sio_flowctrl(int32_t port, int32_t mode) {
    std::int32_t error = 0;
    const pcomm::OpenPort* entry = pcomm::openPortFor(port, error);
    if (entry == nullptr) {
        return error;
    }
    if ((mode & ~kFlowBits) != 0) {
        return PCOMM_EBADARG;
    }
    termios tio{};
    if (tcgetattr(entry->fd, &tio) != 0) {
        return PCOMM_EIO;
    }
    tio.c_cflag &= ~static_cast<tcflag_t>(CRTSCTS);
    if ((mode & (kCtsFlow | kRtsFlow)) != 0) {
        tio.c_cflag |= CRTSCTS;
    }
    tio.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
    if ((mode & kXonXoffOnSend) != 0) {
        tio.c_iflag |= IXON;
    }
    if ((mode & kXonXoffOnReceive) != 0) {
        tio.c_iflag |= IXOFF;
    }
    return tcsetattr(entry->fd, TCSANOW, &tio) == 0 ? 0 : PCOMM_EIO;
}

extern "C" PCOMM_API sio_DTR(int32_t port, int32_t mode) {
    return setModemLine(port, mode, TIOCM_DTR);
}

extern "C" PCOMM_API sio_RTS(int32_t port, int32_t mode) {
    return setModemLine(port, mode, TIOCM_RTS);
}
