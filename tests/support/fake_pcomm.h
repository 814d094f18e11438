// A stand-in for the serial-port routines: records every call in order and
// answers from a script, so tests can check the exact calls a component makes
// and feed it received bytes.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "link/pcomm_api.h"

namespace serial::testing {

// One call: the routine's name and its integer arguments in order. A buffer
// argument is recorded as its byte count only; written bytes go to
// FakePcomm::written, and sio_GetWriteTimeouts records only its port.
struct PcommCall {
    std::string routine;
    std::vector<std::int32_t> args;

    bool operator==(const PcommCall&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const PcommCall& call) {
    out << call.routine << '(';
    for (std::size_t i = 0; i < call.args.size(); ++i) {
        out << (i == 0 ? "" : ", ") << call.args[i];
    }
    return out << ')';
}

class FakePcomm : public PcommApi {
  public:
    // --- script -------------------------------------------------------------

    // sio_open's answer for a port; by default every port opens (0).
    std::function<std::int32_t(std::int32_t port)> openResult = [](std::int32_t) { return 0; };
    // Only these ports open; every other port answers -1.
    void openOnly(std::set<std::int32_t> ports) {
        openResult = [ports = std::move(ports)](std::int32_t port) {
            return ports.count(port) != 0 ? 0 : -1;
        };
    }

    std::int32_t ioctlResult = 0;
    std::int32_t flowctrlResult = 0;
    std::int32_t dtrResult = 0;
    std::int32_t rtsResult = 0;

    // What sio_getbaud reports; when unset, the rate of the code last given
    // to sio_ioctl (9600 before any), as a line would.
    std::function<std::int32_t()> reportedBaud;

    // The port's write time-out: set by sio_SetWriteTimeouts, reported by
    // sio_GetWriteTimeouts.
    std::int32_t writeTimeoutMs = 0;

    // Bytes waiting to be read: each sio_read hands out the front chunk, at most
    // the size asked; what is left of the chunk stays for the next read.
    std::deque<std::vector<std::uint8_t>> incoming;
    void queueRead(std::vector<std::uint8_t> bytes) { incoming.push_back(std::move(bytes)); }
    // What sio_read returns when nothing waits (a closed port may answer -1).
    std::int32_t idleReadResult = 0;
    // When set, sio_read returns this count whatever it copied (a faulty library).
    std::function<std::int32_t(std::int32_t copied)> readCountOverride;

    // Routines that throw PcommBindingError, as if the library lacked them.
    std::set<std::string> missing;

    // Runs inside sio_write, while the write "takes place".
    std::function<void()> duringWrite;

    // When false, calls are not recorded (for tests that count allocations).
    bool record = true;

    // --- record -------------------------------------------------------------

    std::vector<PcommCall> calls;
    std::vector<std::vector<std::uint8_t>> written;  // the bytes of each sio_write
    const unsigned char* lastWriteBuffer = nullptr;  // the address sio_write was given
    std::int32_t lastBaudCode = 12;

    std::vector<PcommCall> callsTo(const std::string& routine) const {
        std::vector<PcommCall> out;
        std::copy_if(calls.begin(), calls.end(), std::back_inserter(out),
                     [&](const PcommCall& c) { return c.routine == routine; });
        return out;
    }
    std::vector<std::string> routines() const {
        std::vector<std::string> out;
        for (const auto& c : calls) {
            out.push_back(c.routine);
        }
        return out;
    }
    void clearCalls() {
        calls.clear();
        written.clear();
    }

    // Rate in bit/s of a rate code (0 = 50 ... 19 = 921600); 0 for other codes.
    static std::int32_t rateOfCode(std::int32_t code) {
        static constexpr std::array<std::int32_t, 20> kRates = {
            50,   75,   110,  134,   150,   300,   600,    1200,   1800,   2400,
            4800, 7200, 9600, 19200, 38400, 57600, 115200, 230400, 460800, 921600};
        return code >= 0 && code < 20 ? kRates[static_cast<std::size_t>(code)] : 0;
    }

    // --- the routines -------------------------------------------------------

    std::int32_t sio_open(std::int32_t port) override {
        note("sio_open", {port});
        return openResult(port);
    }
    std::int32_t sio_close(std::int32_t port) override {
        note("sio_close", {port});
        return 0;
    }
    std::int32_t sio_ioctl(std::int32_t port, std::int32_t baud, std::int32_t mode) override {
        note("sio_ioctl", {port, baud, mode});
        if (ioctlResult == 0) {
            lastBaudCode = baud;
        }
        return ioctlResult;
    }
    std::int32_t sio_flowctrl(std::int32_t port, std::int32_t mode) override {
        note("sio_flowctrl", {port, mode});
        return flowctrlResult;
    }
    std::int32_t sio_DTR(std::int32_t port, std::int32_t mode) override {
        note("sio_DTR", {port, mode});
        return dtrResult;
    }
    std::int32_t sio_RTS(std::int32_t port, std::int32_t mode) override {
        note("sio_RTS", {port, mode});
        return rtsResult;
    }
    std::int32_t sio_read(std::int32_t port, unsigned char* buf, std::int32_t len) override {
        note("sio_read", {port, len});
        std::int32_t copied = idleReadResult;
        if (!incoming.empty() && len > 0) {
            auto& chunk = incoming.front();
            const auto n = std::min(chunk.size(), static_cast<std::size_t>(len));
            std::copy_n(chunk.begin(), n, buf);
            chunk.erase(chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(n));
            if (chunk.empty()) {
                incoming.pop_front();
            }
            copied = static_cast<std::int32_t>(n);
        }
        return readCountOverride ? readCountOverride(copied) : copied;
    }
    std::int32_t sio_write(std::int32_t port, const unsigned char* buf, std::int32_t len) override {
        note("sio_write", {port, len});
        lastWriteBuffer = buf;
        written.emplace_back(buf, buf + len);
        if (duringWrite) {
            duringWrite();
        }
        return len;
    }
    std::int32_t sio_getbaud(std::int32_t port) override {
        note("sio_getbaud", {port});
        return reportedBaud ? reportedBaud() : rateOfCode(lastBaudCode);
    }
    std::int32_t sio_GetWriteTimeouts(std::int32_t port, std::int32_t* timeout_ms) override {
        note("sio_GetWriteTimeouts", {port});
        *timeout_ms = writeTimeoutMs;
        return 0;
    }
    std::int32_t sio_SetWriteTimeouts(std::int32_t port, std::int32_t timeout_ms) override {
        note("sio_SetWriteTimeouts", {port, timeout_ms});
        writeTimeoutMs = timeout_ms;
        return 0;
    }

  private:
    void note(const char* routine, std::initializer_list<std::int32_t> args) {
        if (!missing.empty() && missing.count(routine) != 0) {
            throw PcommBindingError(std::string("no routine ") + routine);
        }
        if (record) {
            calls.push_back(PcommCall{routine, args});
        }
    }
};

}  // namespace serial::testing
