// The master side of a pseudo-terminal, held open for a benchmark's run; the
// serial-port routines open the other side ("/dev/pts/N") as a port.
#pragma once

#include <string>

namespace bench {

class PtyMaster {
  public:
    // Opens a new pseudo-terminal; slave() is empty when that failed.
    PtyMaster();
    ~PtyMaster();
    PtyMaster(const PtyMaster&) = delete;
    PtyMaster& operator=(const PtyMaster&) = delete;

    int fd() const { return fd_; }
    const std::string& slave() const { return slave_; }

  private:
    int fd_ = -1;
    std::string slave_;
};

}  // namespace bench
