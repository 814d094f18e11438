// The console's end of the simulator's line for tests: raw termios on the
// pts path, requests with their CRC, replies with the time each part came.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace simtest {

using Bytes = std::vector<std::uint8_t>;

// CRC-16/MODBUS appended low byte first. Computed here on its own, so the
// test checks the simulator's frames rather than trusting them.
Bytes withCrc(Bytes frame);
bool crcOk(const Bytes& frame);

struct Reply {
    Bytes bytes;
    std::vector<int> arrivalsMs;  // for each read: milliseconds after the request
};

class PtsClient {
  public:
    explicit PtsClient(const std::string& path);
    ~PtsClient();
    PtsClient(const PtsClient&) = delete;
    PtsClient& operator=(const PtsClient&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    int fd() const { return fd_; }

    // Sends the request with its CRC and collects what comes back until the
    // line has been quiet for quietMs after a byte, or maxMs have passed.
    Reply transact(const Bytes& request, int maxMs = 1500, int quietMs = 150);

  private:
    int fd_ = -1;
};

}  // namespace simtest
