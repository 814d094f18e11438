// The program around the console, shared by every edition: the application
// object, the platform services, the start-up routine and the event loop.
#pragma once

#include "apps/editions/editions.h"
#include "console/frm_splash.h"
#include "console/logic/edition_profile.h"
#include "console/services.h"

namespace apps {

// Creates the main window over these services (its load runs), shows it and
// hands it back; it deletes itself when it closes.
console::MainWindowFactory mainWindowFactory(const console::EditionProfile& profile,
                                             console::Services& services);

// What the application shows of the edition before its first window: its
// version and the window icon. Needs the application object.
void prepareApplication(const Edition& edition);

// Runs one edition until its last window has closed; returns the exit status
// (console::kExitBindingError when the serial library or a routine of it is
// missing or cannot be loaded; 128 + the signal's number when SIGTERM, SIGINT
// or SIGHUP ended it).
int runConsole(int argc, char** argv, const Edition& edition);

}  // namespace apps
