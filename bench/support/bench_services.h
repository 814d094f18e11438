// The platform services of the real program (libpcomm.so, the tick count,
// Qt timers, the settings store), with message boxes that answer at once: a
// modal box ("未发现串口!" on a machine without serial ports) would wait for
// ever in a benchmark.
#pragma once

#include "console/services.h"
#include "forms/message_box.h"

namespace bench {

console::Services benchServices(forms::RecordingMessageBoxes& messages);

}  // namespace bench
