// One console's start as its program makes it (the application object, its
// version and icon, the production services, the start-up routine showing the
// splash, which brings up the main window), measured at a first paint (see
// first_paint_probe.h): the splash's, or with --main-window the main
// window's, when the splash has brought it up. The program then ends.
//   bench_start_splash EDITION [--main-window]
#include <QApplication>
#include <QPointer>
#include <cstdio>
#include <cstring>

#include "apps/common/console_program.h"
#include "apps/common/message_log.h"
#include "console/splash_main.h"
#include "first_paint_probe.h"

int main(int argc, char** argv) {
    const apps::Edition* edition = argc > 1 ? apps::findEdition(argv[1]) : nullptr;
    const bool mainWindow = argc > 2 && std::strcmp(argv[2], "--main-window") == 0;
    if (edition == nullptr || argc > 3 || (argc == 3 && !mainWindow)) {
        std::fprintf(stderr, "usage: bench_start_splash EDITION [--main-window]\n");
        return 2;
    }
    QApplication app(argc, argv);
    bench::FirstPaintProbe probe;
    if (!mainWindow) {
        app.installEventFilter(&probe);
    }
    apps::prepareApplication(*edition);

    console::Services services = console::productionServices();
    services.messages = apps::chooseMessageBoxes(services.messages);
    const console::MainWindowFactory open = apps::mainWindowFactory(edition->profile, services);
    QPointer<QWidget> main;
    const QPointer<console::frmSplash> splash =
        console::Main(edition->profile, services, [&]() -> QWidget* {
            main = open();
            if (mainWindow && main) {
                main->installEventFilter(&probe);
            }
            return main;
        });
    const int status = app.exec();
    // Still open; they go before the services they refer to.
    delete splash.data();
    delete main.data();
    return status;
}
