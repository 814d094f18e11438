// The real tq8t_console, started as a user would start it, where its serial
// library is missing or lacks its routines: it says what is missing and ends
// with the binding status instead of hanging or crashing.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "console/entry_guard.h"
#include "tests/support/scratch_ports.h"

namespace {

struct ProgramRun {
    bool finished = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QString errors;
};

// Starts a copy of the program in `dir`, with no library path and no
// display, each message box written to standard error, and every port
// number blocked but those that `config` links.
ProgramRun runCopyIn(const QTemporaryDir& dir, const tq8test::ConfigHome& config) {
    const QString program = dir.filePath(QStringLiteral("tq8t_console"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("LD_LIBRARY_PATH"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("TQ8_MESSAGE_LOG"), QStringLiteral("1"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(config.path()));
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(dir.path());
    process.start(program, {});
    ProgramRun run;
    run.finished = process.waitForFinished(20000);
    if (!run.finished) {
        process.kill();
        process.waitForFinished(5000);
    }
    run.status = process.exitStatus();
    run.code = process.exitCode();
    run.errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}

TEST(ProgramStartTest, EndsWithTheBindingStatusNamingWhatIsMissing) {
    struct Case {
        const char* what;
        const char* library;  // copied beside the program as libpcomm.so, or none
        const char* named;    // stands in the message
    };
    const Case cases[] = {
        {"no serial library", nullptr, "libpcomm.so"},
        {"a serial library without the routines", TQ8_PCOMM_WITHOUT_ROUTINES, "sio_open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QFile::copy(QStringLiteral(TQ8T_CONSOLE_BINARY),
                                dir.filePath(QStringLiteral("tq8t_console"))));
        if (c.library != nullptr) {
            ASSERT_TRUE(QFile::copy(QString::fromUtf8(c.library),
                                    dir.filePath(QStringLiteral("libpcomm.so"))));
        }
        const tq8test::ConfigHome config;
        const ProgramRun run = runCopyIn(dir, config);
        ASSERT_TRUE(run.finished) << "still running after 20 s";
        EXPECT_EQ(run.status, QProcess::NormalExit) << run.errors.toStdString();
        EXPECT_EQ(run.code, console::kExitBindingError) << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(QString::fromUtf8(c.named))) << run.errors.toStdString();
    }
}

}  // namespace
