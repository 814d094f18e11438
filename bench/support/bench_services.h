// The platform services of the real program (libpcomm.so, the tick count,
// Qt timers, the settings store), with message boxes that answer at once: a
// modal box ("未发现串口!" on a machine without serial ports) would wait for
// ever in a benchmark.
#pragma once

#include <functional>

#include "console/services.h"
#include "forms/message_box.h"

namespace bench {

console::Services benchServices(forms::RecordingMessageBoxes& messages);

// Runs measure() inside a QApplication (offscreen unless a platform was
// chosen) and returns its exit status; an exception ends the program with
// kCannotMeasure and its message on stderr, headed by `program`.
int runWithApplication(int argc, char** argv, const char* program,
                       const std::function<int()>& measure);

}  // namespace bench
