/*
 * Opens a pseudo-terminal pair and puts the module's line settings on it. Settings are written and
 * read through the held far side, so this works whether or not the console has the port open.
 */
#include "pty_line.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace tq8sim {
namespace {

struct Speed {
    unsigned rate;
    speed_t constant;
};

constexpr std::array kSpeeds{
    Speed{1200, B1200},   Speed{2400, B2400},   Speed{4800, B4800},   Speed{9600, B9600},
    Speed{19200, B19200}, Speed{38400, B38400}, Speed{57600, B57600}, Speed{115200, B115200},
};

// Reads errno, so nothing that may change it can come between the failed call and this one.
[[noreturn]] void fail(const char* what) {
    throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

}  // namespace

PtyLine::PtyLine() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0) {
        fail("posix_openpt");
    }
    if (grantpt(master_) != 0 || unlockpt(master_) != 0) {
        fail("grantpt/unlockpt");
    }
    std::array<char, 128> name{};
    if (ptsname_r(master_, name.data(), name.size()) != 0) {
        fail("ptsname_r");
    }
    ptsPath_ = name.data();
    heldPts_ = open(ptsPath_.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (heldPts_ < 0) {
        fail("open pts");
    }
    // Non-blocking, because the simulator reads this side until nothing is left and must not get
    // stuck there.
    const int flags = fcntl(master_, F_GETFL);
    fcntl(master_, F_SETFL, flags | O_NONBLOCK);
}

PtyLine::~PtyLine() {
    if (heldPts_ >= 0) {
        close(heldPts_);
    }
    if (master_ >= 0) {
        close(master_);
    }
}

unsigned PtyLine::rate() const {
    return lineRate(heldPts_);
}

bool PtyLine::apply(const LineSettings& line) {
    const auto rate = baudRateOfCode(line.baudCode);
    termios tio{};
    if (!rate || tcgetattr(heldPts_, &tio) != 0) {
        return false;
    }
    // Raw bytes both ways: no echo of our replies back to us, no line editing.
    cfmakeraw(&tio);
    // The flags start from what the line has now, and cfmakeraw leaves PARODD and CSTOPB alone.
    // Without this, a change from odd to even parity would stay odd.
    tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB);
    tio.c_cflag |= CS8 | CLOCAL | CREAD;
    if (line.parity == 1) {
        tio.c_cflag |= PARENB | PARODD;
    } else if (line.parity == 2) {
        tio.c_cflag |= PARENB;
    }
    if (line.stopBits != 0) {
        tio.c_cflag |= CSTOPB;  // 1.5 and 2 stop bits alike
    }
    const Speed* standard = nullptr;
    for (const Speed& speed : kSpeeds) {
        if (speed.rate == *rate) {
            standard = &speed;
        }
    }
    if (standard) {
        cfsetspeed(&tio, standard->constant);
    }
    if (tcsetattr(heldPts_, TCSANOW, &tio) != 0) {
        return false;
    }
    // The custom rate has to come after tcsetattr, which would otherwise write the old rate from
    // tio over it. Code 8, for example, is 43000 bit/s and finds no entry in kSpeeds.
    return standard || setCustomRate(heldPts_, *rate);
}

}  // namespace tq8sim
