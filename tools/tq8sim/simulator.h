// The simulator's run: one loop over the line, the control lines on stdin
// and the signals, until it is told to end or its parent ends.
#pragma once

#include "options.h"

namespace tq8sim {

// Returns the process exit code.
int runSimulator(const Options& options);

}  // namespace tq8sim
