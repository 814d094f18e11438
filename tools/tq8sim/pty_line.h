// The simulator's serial line: a pseudo-terminal whose far side (/dev/pts/N)
// the console opens as its port.
#pragma once

#include <string>

#include "module.h"

namespace tq8sim {

class PtyLine {
  public:
    // Opens the pair; throws std::runtime_error on failure.
    PtyLine();
    ~PtyLine();
    PtyLine(const PtyLine&) = delete;
    PtyLine& operator=(const PtyLine&) = delete;

    // Our side: what the console writes is read here, replies are written here.
    int fd() const { return master_; }
    const std::string& ptsPath() const { return ptsPath_; }

    // Puts the module's line settings (rate, parity, stop bits, 8 data bits,
    // raw) on the line. Returns false when the line refused them.
    bool apply(const LineSettings& line);

    // The rate in bit/s that the line is set to now, by whichever side set
    // it last (the console when it opens the port); 0 when it cannot be read.
    unsigned rate() const;

  private:
    int master_ = -1;
    // The console's side, held open so that the console may close and open
    // it again without a hang-up of our side. No flock is taken on it: the
    // console locks the port for itself.
    int heldPts_ = -1;
    std::string ptsPath_;
};

// Sets a rate that has no Bxxx constant (43000, 56000) through termios2.
bool setCustomRate(int fd, unsigned rate);
// The line's output rate in bit/s through termios2 (any rate, with or
// without a Bxxx constant); 0 when it cannot be read.
unsigned lineRate(int fd);

}  // namespace tq8sim
