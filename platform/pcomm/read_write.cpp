// sio_read, sio_write and the per-port write time-out.
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "open_port_table.h"
#include "pcomm.h"

namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds left until `deadline`, rounded up so that a wait never ends early.
int msUntil(Clock::time_point deadline) {
    const auto left = deadline - Clock::now();
    if (left <= Clock::duration::zero()) {
        return 0;
    }
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
}

// The open port for a transfer of `len` bytes at `buf`, or nullptr with
// `error` set: the port's error, or PCOMM_EBADARG for a negative length or
// a missing buffer.
const pcomm::OpenPort* openPortWithBuffer(std::int32_t port, const void* buf, std::int32_t len,
                                          std::int32_t& error) {
    const pcomm::OpenPort* entry = pcomm::openPortFor(port, error);
    if (entry != nullptr && (len < 0 || (len > 0 && buf == nullptr))) {
        error = PCOMM_EBADARG;
        return nullptr;
    }
    return entry;
}

}  // namespace

extern "C" PCOMM_API sio_read(int32_t port, unsigned char* buf, int32_t len) {
    std::int32_t error = 0;
    const pcomm::OpenPort* entry = openPortWithBuffer(port, buf, len, error);
    if (entry == nullptr) {
        return error;
    }
    if (len == 0) {
        return 0;
    }
    for (;;) {
        const ssize_t n = read(entry->fd, buf, static_cast<size_t>(len));
        if (n >= 0) {
            return static_cast<std::int32_t>(n);
        }
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            return 0;
        }
        if (errno != EINTR) {
            return PCOMM_EIO;
        }
    }
}

extern "C" PCOMM_API sio_write(int32_t port, const unsigned char* buf, int32_t len) {
    std::int32_t error = 0;
    const pcomm::OpenPort* entry = openPortWithBuffer(port, buf, len, error);
    if (entry == nullptr) {
        return error;
    }
    const Clock::time_point deadline =
        Clock::now() + std::chrono::milliseconds(entry->writeTimeoutMs);
    std::int32_t written = 0;
    while (written < len) {
        const ssize_t n = write(entry->fd, buf + written, static_cast<size_t>(len - written));
        if (n > 0) {
            written += static_cast<std::int32_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            return written > 0 ? written : PCOMM_EIO;
        }
        // The output queue is full: wait for room, no longer than the time-out.
        const int waitMs = msUntil(deadline);
        if (waitMs == 0) {
            break;
        }
        pollfd pfd{entry->fd, POLLOUT, 0};
        const int ready = poll(&pfd, 1, waitMs);
        if (ready < 0 && errno != EINTR) {
            return written > 0 ? written : PCOMM_EIO;
        }
        if (ready > 0 && (pfd.revents & POLLOUT) == 0) {
            // Hung up or failed: no room will come.
            return written > 0 ? written : PCOMM_EIO;
        }
    }
    return written;
}

extern "C" PCOMM_API sio_GetWriteTimeouts(int32_t port, int32_t* timeout_ms) {
    std::int32_t error = 0;
    const pcomm::OpenPort* entry = pcomm::openPortFor(port, error);
    if (entry == nullptr) {
        return error;
    }
    if (timeout_ms == nullptr) {
        return PCOMM_EBADARG;
    }
    *timeout_ms = entry->writeTimeoutMs;
    return 0;
}

extern "C" PCOMM_API sio_SetWriteTimeouts(int32_t port, int32_t timeout_ms) {
    std::int32_t error = 0;
    pcomm::OpenPort* entry = pcomm::openPortFor(port, error);
    if (entry == nullptr) {
        return error;
    }
    if (timeout_ms < 0) {
        return PCOMM_EBADARG;
    }
    entry->writeTimeoutMs = timeout_ms;
    return 0;
}
