// The thermocouple console's start as its program makes it (the application
// object, its version and icon, the production services, the start-up routine
// showing the splash), timed to the splash's first paint (see
// first_paint_probe.h). The program ends at that paint, long before the
// splash would bring up the main window.
#include <QApplication>
#include <QIcon>
#include <QPointer>

#include "apps/common/console_program.h"
#include "apps/common/message_log.h"
#include "apps/tq8t_console/tq8t_profile.h"
#include "console/splash_main.h"
#include "first_paint_probe.h"
#include "tools/artwork/artwork_resources.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    bench::FirstPaintProbe probe;
    app.installEventFilter(&probe);
    const apps::VersionInfo& version = tq8tVersionInfo();
    QCoreApplication::setApplicationVersion(QString::fromUtf8(
        version.fileVersion.data(), static_cast<qsizetype>(version.fileVersion.size())));
    QApplication::setWindowIcon(QIcon(QString::fromLatin1(artwork::kIcon)));

    console::Services services = console::productionServices();
    services.messages = apps::chooseMessageBoxes(services.messages);
    const QPointer<console::frmSplash> splash =
        console::Main(tq8tProfile(), services, apps::mainWindowFactory(tq8tProfile(), services));
    const int status = app.exec();
    // The splash is still open; it goes before the services it refers to.
    delete splash.data();
    return status;
}
