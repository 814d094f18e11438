// What the console's windows take from the platform; tests hand in doubles.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "forms/event_pump.h"
#include "forms/interval_timer.h"
#include "forms/message_box.h"
#include "link/pcomm_api.h"
#include "win/program_start.h"
#include "win/shell_execute.h"
#include "win/tick_count.h"

namespace console {

struct Services {
    serial::PcommApi* pcomm = nullptr;  // the serial-port routines
    win::TickSource ticks;              // the millisecond tick count
    std::function<std::unique_ptr<forms::IntervalTimer>()> newTimer;
    forms::MessageBoxService* messages = nullptr;
    win::ShellService* shell = nullptr;
    win::ProgramStartService* programs = nullptr;  // starting a program by a command line
    // Lets pending window events run inside a long step (detection, waits).
    forms::EventPump* events = nullptr;
    // Name the settings store keeps this program's values under: the
    // executable's file name without extension.
    std::string settingsName;
};

// The real platform: libpcomm.so, GetTickCount, Qt timers and boxes, the
// desktop shell, settings under the running executable's name.
Services productionServices();

}  // namespace console
