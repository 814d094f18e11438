// A thread that reads the master side of a pseudo-terminal and hands each
// chunk read to a callback (on that thread), until the object goes.
#pragma once

#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <span>
#include <thread>
#include <utility>

namespace bench {

class MasterReader {
  public:
    using OnBytes = std::function<void(std::span<const unsigned char>)>;

    MasterReader(int fd, OnBytes onBytes)
        : fd_(fd), onBytes_(std::move(onBytes)), thread_([this] { run(); }) {}
    ~MasterReader() {
        stop_ = true;
        thread_.join();
    }
    MasterReader(const MasterReader&) = delete;
    MasterReader& operator=(const MasterReader&) = delete;

  private:
    void run() {
        while (!stop_) {
            // A short poll, so that the destructor is never kept waiting.
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0 || (p.revents & POLLIN) == 0) {
                continue;
            }
            unsigned char buf[512];
            const ssize_t n = read(fd_, buf, sizeof buf);
            if (n > 0) {
                onBytes_(std::span<const unsigned char>(buf, static_cast<std::size_t>(n)));
            }
        }
    }

    int fd_;
    OnBytes onBytes_;
    std::atomic<bool> stop_{false};
    std::thread thread_;  // last: starts once the rest is in place
};

}  // namespace bench
