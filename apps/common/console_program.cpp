#include "apps/common/console_program.h"

#include <QApplication>
#include <QIcon>
#include <QPointer>
#include <vector>

#include "apps/common/message_log.h"
#include "apps/common/termination_signals.h"
#include "apps/editions/version_table.h"
#include "console/frm_main.h"
#include "console/qt_text.h"
#include "console/splash_main.h"
#include "resources/artwork_resources.h"

namespace apps {

namespace {

// Windows still open when the event loop ends (after a binding error) go
// before the services they refer to.
void deleteRemainingWindows() {
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->parentWidget() == nullptr) {
            windows.emplace_back(w);
        }
    }
    for (const QPointer<QWidget>& w : windows) {
        delete w.data();
    }
}

}  // namespace

console::MainWindowFactory mainWindowFactory(const console::EditionProfile& profile,
                                             console::Services& services) {
    return [&profile, &services]() -> QWidget* {
        auto* window = new console::frmMain(profile, services);
        window->setAttribute(Qt::WA_DeleteOnClose, true);
        window->show();
        return window;
    };
}

void prepareApplication(const Edition& edition) {
    // The version only: the display name would change every window caption,
    // and the organisation name would move where Qt keeps per-user files.
    QCoreApplication::setApplicationVersion(
        console::toQString(versionString(edition.column, "FileVersion")));
    QApplication::setWindowIcon(QIcon(QString::fromLatin1(artwork::kIcon)));
}

int runConsole(int argc, char** argv, const Edition& edition) {
    QApplication app(argc, argv);
    prepareApplication(edition);

    // Before any window: a signal from here on ends the program as closing
    // its windows does.
    TerminationSignals endOnSignal;
    console::Services services = console::productionServices();
    services.messages = chooseMessageBoxes(services.messages);

    console::Main(edition.profile, services, mainWindowFactory(edition.profile, services));
    const int status = app.exec();
    deleteRemainingWindows();
    return status;
}

}  // namespace apps
