/*
 * Sends a request with its CRC and gathers the reply together with the time of each read. The
 * constructor opens the line raw and non-blocking, and transact relies on both: it waits in poll,
 * never in read. Replies come back unchecked, so a test can look at a damaged frame and judge it
 * with crcOk.
 */
#include "sim_client.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <chrono>

namespace simtest {
namespace {

// Works bit by bit from the low end, which is why the polynomial 0x8005 appears reversed as
// 0xA001.
std::uint16_t crc16(const std::uint8_t* data, std::size_t size) {
    std::uint16_t crc = 0xFFFF;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 1) ? static_cast<std::uint16_t>((crc >> 1) ^ 0xA001)
                            : static_cast<std::uint16_t>(crc >> 1);
        }
    }
    return crc;
}

}  // namespace

Bytes withCrc(Bytes frame) {
    const std::uint16_t crc = crc16(frame.data(), frame.size());
    frame.push_back(static_cast<std::uint8_t>(crc & 0xFF));
    frame.push_back(static_cast<std::uint8_t>(crc >> 8));
    return frame;
}

bool crcOk(const Bytes& frame) {
    // With fewer than two bytes, size() - 2 below would wrap round to a huge length.
    if (frame.size() < 3) {
        return false;
    }
    const std::uint16_t crc = crc16(frame.data(), frame.size() - 2);
    return frame[frame.size() - 2] == (crc & 0xFF) && frame.back() == (crc >> 8);
}

PtsClient::PtsClient(const std::string& path) {
    // O_NOCTTY keeps the line from becoming the test's controlling terminal; O_CLOEXEC keeps it
    // out of programs started later.
    fd_ = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    termios tio{};
    if (fd_ >= 0 && tcgetattr(fd_, &tio) == 0) {
        cfmakeraw(&tio);
        tcsetattr(fd_, TCSANOW, &tio);
    }
}

PtsClient::~PtsClient() {
    if (fd_ >= 0) {
        close(fd_);
    }
}

Reply PtsClient::transact(const Bytes& request, int maxMs, int quietMs) {
    using Clock = std::chrono::steady_clock;
    auto msSince = [](Clock::time_point t) {
        return static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count());
    };
    Reply reply;
    const Bytes frame = withCrc(request);
    const auto start = Clock::now();
    // A failed or short write gives an empty reply, which looks the same as silence.
    if (write(fd_, frame.data(), frame.size()) != static_cast<ssize_t>(frame.size())) {
        return reply;
    }
    for (;;) {
        const int elapsed = msSince(start);
        int wait = maxMs - elapsed;
        if (!reply.arrivalsMs.empty()) {
            // The quiet time counts only from the first byte on. With the defaults, a last read at
            // 40 ms and 60 ms elapsed, wait is min(1440, 130) = 130.
            wait = std::min(wait, reply.arrivalsMs.back() + quietMs - elapsed);
        }
        if (wait <= 0) {
            return reply;
        }
        pollfd pfd{fd_, POLLIN, 0};
        if (poll(&pfd, 1, wait) > 0) {
            std::array<std::uint8_t, 512> buffer{};
            const ssize_t n = read(fd_, buffer.data(), buffer.size());
            if (n > 0) {
                reply.bytes.insert(reply.bytes.end(), buffer.begin(), buffer.begin() + n);
                reply.arrivalsMs.push_back(msSince(start));
            }
        }
    }
}

}  // namespace simtest
