/*
 * Resolves a command line to a program and its arguments, starts it as a detached process and
 * answers with its process id.
 */
#include "win/program_start.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include "win/program_lookup.h"

namespace win {

std::int64_t DirectProgramStart::Shell(const std::string& commandLine, int windowStyle) {
    static_cast<void>(windowStyle);
    const std::optional<ProgramLaunch> launch = resolveCommandLine(commandLine);
    if (!launch) {
        return 0;
    }
    QStringList arguments;
    // Each argument stays its own list item, so one holding spaces reaches the program whole.
    for (const std::string& argument : launch->arguments) {
        arguments << QString::fromStdString(argument);
    }
    // Detached: the program outlives us and leaves nothing behind to reap.
    qint64 pid = 0;
    if (!QProcess::startDetached(QString::fromStdString(launch->program), arguments, QString(),
                                 &pid)) {
        return 0;
    }
    return pid;
}

}  // namespace win
