#include "pty_master.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace bench {

PtyMaster::PtyMaster() {
    fd_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0) {
        return;
    }
    if (grantpt(fd_) == 0 && unlockpt(fd_) == 0) {
        if (const char* name = ptsname(fd_)) {
            slave_ = name;
        }
    }
}

PtyMaster::~PtyMaster() {
    if (fd_ >= 0) {
        close(fd_);
    }
}

}  // namespace bench
