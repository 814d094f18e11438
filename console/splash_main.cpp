#include "console/splash_main.h"

namespace console {

frmSplash* Main(const EditionProfile& profile, Services& services, MainWindowFactory showMain) {
    SplashAutoClose = true;
    auto* splash = new frmSplash(profile, services, std::move(showMain));
    splash->show();
    return splash;
}

}  // namespace console
