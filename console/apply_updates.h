// Applies what the plain request and reply logic hands back to the main
// window's controls, found by object name.
#pragma once

#include <span>

#include "console/logic/control_update.h"

namespace console {

class frmMain;

// A modal box with the program's application title; returns when answered.
void showNotice(frmMain& window, const Notice& notice);

// One change: SetText fills a text box or an editable list's text;
// SelectEntry chooses a list's entry (-1: none), a position the list lacks
// leaves it alone; ShowNotice waits for the box; DisableTimer stops the named
// timer. A control the edition lacks is skipped.
void applyUpdate(frmMain& window, const ControlUpdate& update);

// In list order, each after the previous one has finished.
void applyUpdates(frmMain& window, std::span<const ControlUpdate> updates);

}  // namespace console
