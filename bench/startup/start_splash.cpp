// One console's start as its program makes it (the application object, its
// version and icon, the production services, the start-up routine showing the
// splash), timed to the splash's first paint (see first_paint_probe.h). The
// edition is named by the first argument. The program ends at that paint,
// long before the splash would bring up the main window.
#include <QApplication>
#include <QPointer>
#include <cstdio>

#include "apps/common/console_program.h"
#include "apps/common/message_log.h"
#include "console/splash_main.h"
#include "first_paint_probe.h"

int main(int argc, char** argv) {
    const apps::Edition* edition = argc > 1 ? apps::findEdition(argv[1]) : nullptr;
    if (edition == nullptr) {
        std::fprintf(stderr, "usage: bench_start_splash EDITION\n");
        return 2;
    }
    QApplication app(argc, argv);
    bench::FirstPaintProbe probe;
    app.installEventFilter(&probe);
    apps::prepareApplication(*edition);

    console::Services services = console::productionServices();
    services.messages = apps::chooseMessageBoxes(services.messages);
    const QPointer<console::frmSplash> splash = console::Main(
        edition->profile, services, apps::mainWindowFactory(edition->profile, services));
    const int status = app.exec();
    // The splash is still open; it goes before the services it refers to.
    delete splash.data();
    return status;
}
