#include "console/services.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "forms/qt_event_pump.h"
#include "forms/qt_interval_timer.h"

namespace console {

namespace {

// The executable's file name without its extension.
std::string executableName() {
    if (QCoreApplication::instance() == nullptr) {
        return {};
    }
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString();
}

}  // namespace

Services productionServices() {
    static forms::QtMessageBoxes messages;
    static win::DesktopShell shell;
    static forms::QtEventPump events;
    static win::DirectProgramStart programs;
    Services services;
    services.pcomm = &serial::systemPcomm();
    services.ticks = [] { return win::GetTickCount(); };
    services.newTimer = [] { return std::make_unique<forms::QtIntervalTimer>(); };
    services.messages = &messages;
    services.shell = &shell;
    services.programs = &programs;
    services.events = &events;
    services.settingsName = executableName();
    return services;
}

}  // namespace console
