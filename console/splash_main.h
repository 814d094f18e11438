// The start-up routine of every edition.
#pragma once

#include "console/frm_splash.h"
#include "console/logic/edition_profile.h"
#include "console/services.h"

namespace console {

// Sets SplashAutoClose and shows the splash without waiting for it; the
// program then runs until its last window has closed. Returns the splash,
// which deletes itself when it closes.
frmSplash* Main(const EditionProfile& profile, Services& services, MainWindowFactory showMain);

}  // namespace console
