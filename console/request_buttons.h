// The request buttons of the main window: every row of the read, write and
// channel-panel tables is connected to its button by one routine.
#pragma once

#include "console/logic/request_plan.h"

namespace console {

class frmMain;

// Connects each read button and each write button of the window's edition,
// and the set-all and reset buttons of the channel panels, to the press
// routine of its table row.
void connectRequestButtons(frmMain& window);

// Applies one press: the clears in order, the request code when set, then the
// send of the frame text or, without one, the plan's notice.
void runRequestPlan(frmMain& window, const RequestPlan& plan);

}  // namespace console
