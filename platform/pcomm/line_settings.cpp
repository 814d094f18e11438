// sio_ioctl and sio_getbaud: rate and character format of an open port.
#include "line_settings.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <array>
#include <cerrno>

#include "custom_rate.h"
#include "open_port_table.h"
#include "pcomm.h"

namespace pcomm {

namespace {

struct RateRow {
    std::int32_t bitsPerSecond;
    // The <termios.h> constant, or B0 where there is none and termios2 sets the rate.
    speed_t termiosSpeed;
};

// Row n is rate code n.
constexpr std::array<RateRow, 20> kRates{{
    {50, B50},       {75, B75},         {110, B110},       {134, B134},       {150, B150},
    {300, B300},     {600, B600},       {1200, B1200},     {1800, B1800},     {2400, B2400},
    {4800, B4800},   {7200, B0},        {9600, B9600},     {19200, B19200},   {38400, B38400},
    {57600, B57600}, {115200, B115200}, {230400, B230400}, {460800, B460800}, {921600, B921600},
}};

// Mode word fields.
constexpr std::int32_t kDataBitsMask = 0x03;  // 0-3 = 5-8 data bits
constexpr std::int32_t kTwoStopBits = 0x04;
constexpr std::int32_t kParityMask = 0x38;
constexpr std::int32_t kParityOdd = 8;
constexpr std::int32_t kParityEven = 24;
constexpr std::int32_t kParityMark = 40;
constexpr std::int32_t kParitySpace = 56;

constexpr std::array<tcflag_t, 4> kCharacterSizes{CS5, CS6, CS7, CS8};

// Slave sides of pseudo-terminals: the legacy ones and the /dev/pts range.
bool isPseudoTerminal(int fd) {
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode)) {
        return false;
    }
    const unsigned int group = major(st.st_rdev);
    return group == 3 || (group >= 136 && group <= 143);
}

const RateRow* rateRow(std::int32_t code) {
    if (code < 0 || code >= static_cast<std::int32_t>(kRates.size())) {
        return nullptr;
    }
    return &kRates[static_cast<std::size_t>(code)];
}

}  // namespace

std::int32_t rateOfCode(std::int32_t code) {
    const RateRow* row = rateRow(code);
    return row != nullptr ? row->bitsPerSecond : -1;
}

bool applyModeWord(std::int32_t mode, termios& tio) {
    if ((mode & ~(kDataBitsMask | kTwoStopBits | kParityMask)) != 0) {
        return false;
    }
    tcflag_t parity = 0;
    switch (mode & kParityMask) {
        case 0:
            break;
        case kParityOdd:
            parity = PARENB | PARODD;
            break;
        case kParityEven:
            parity = PARENB;
            break;
        case kParityMark:  // the parity bit always 1
            parity = PARENB | PARODD | CMSPAR;
            break;
        case kParitySpace:  // the parity bit always 0
            parity = PARENB | CMSPAR;
            break;
        default:
            return false;
    }
    tio.c_cflag &= ~(CSIZE | CSTOPB | PARENB | PARODD | CMSPAR);
    tio.c_cflag |= kCharacterSizes[static_cast<std::size_t>(mode & kDataBitsMask)] | parity;
    if ((mode & kTwoStopBits) != 0) {
        tio.c_cflag |= CSTOPB;
    }
    return true;
}

}  // namespace pcomm

extern "C" PCOMM_API sio_ioctl(int32_t port, int32_t baud, int32_t mode) {
    std::int32_t error = 0;
    const pcomm::OpenPort* entry = pcomm::openPortFor(port, error);
    if (entry == nullptr) {
        return error;
    }
    const pcomm::RateRow* rate = pcomm::rateRow(baud);
    if (rate == nullptr) {
        return PCOMM_EBADARG;
    }
    termios tio{};
    if (tcgetattr(entry->fd, &tio) != 0) {
        return PCOMM_EIO;
    }
    if (!pcomm::applyModeWord(mode, tio)) {
        return PCOMM_EBADARG;
    }
    const bool standard = rate->termiosSpeed != B0;
    if (standard && cfsetspeed(&tio, rate->termiosSpeed) != 0) {
        return PCOMM_EIO;
    }
    if (standard) {
        // cfsetspeed sets only the output field; an input field left from an
        // earlier rate without a constant (or by another program) would keep
        // receiving at that rate. Cleared, the input follows the output.
        tio.c_cflag &= ~static_cast<tcflag_t>(CIBAUD);
    }
    // A pseudo-terminal carries plain 8-bit bytes: the kernel keeps CS8 without
    // parity whatever is asked, and the C library may then report EINVAL
    // although the rest was applied. There is no format to set there, so the
    // call counts as done.
    if (tcsetattr(entry->fd, TCSANOW, &tio) != 0 &&
        !(errno == EINVAL && pcomm::isPseudoTerminal(entry->fd))) {
        return PCOMM_EIO;
    }
    if (!standard &&
        !pcomm::setCustomRate(entry->fd, static_cast<std::uint32_t>(rate->bitsPerSecond))) {
        return PCOMM_EIO;
    }
    return 0;
}

extern "C" PCOMM_API sio_getbaud(int32_t port) {
    std::int32_t error = 0;
    const pcomm::OpenPort* entry = pcomm::openPortFor(port, error);
    if (entry == nullptr) {
        return error;
    }
    const std::int64_t rate = pcomm::readLineRate(entry->fd);
    return rate < 0 || rate > INT32_MAX ? PCOMM_EIO : static_cast<std::int32_t>(rate);
}
