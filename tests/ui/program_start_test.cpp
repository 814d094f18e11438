// The real tq8t_console, started as a user would start it, where its serial
// library is missing, lacks its routines or cannot be loaded: it says what is
// wrong and ends with the binding status instead of hanging or crashing.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <optional>

#include "console/entry_guard.h"
#include "tests/support/scratch_ports.h"

namespace {

struct ProgramRun {
    bool finished = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QString errors;
    QString libraryPath;  // where libpcomm.so stood or would have stood
};

QByteArray contentsOf(const char* path) {
    QFile file(QString::fromUtf8(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Starts a copy of the program in a fresh folder, `library` beside it as
// libpcomm.so when given, with no library path and no display, each message
// box written to standard error, and every port number blocked.
ProgramRun runCopyBeside(const std::optional<QByteArray>& library) {
    QTemporaryDir dir;
    const tq8test::ConfigHome config;
    ProgramRun run;
    run.libraryPath = dir.filePath(QStringLiteral("libpcomm.so"));
    const QString program = dir.filePath(QStringLiteral("tq8t_console"));
    if (!dir.isValid() || !QFile::copy(QStringLiteral(TQ8T_CONSOLE_BINARY), program)) {
        run.errors = QStringLiteral("cannot copy the program");
        return run;
    }
    QFile beside(run.libraryPath);
    if (library &&
        (!beside.open(QIODevice::WriteOnly) || beside.write(*library) != library->size())) {
        run.errors = QStringLiteral("cannot write ") + run.libraryPath;
        return run;
    }
    beside.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("LD_LIBRARY_PATH"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("TQ8_MESSAGE_LOG"), QStringLiteral("1"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(config.path()));
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(dir.path());
    process.start(program, {});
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

// The program ended by itself with the binding status, saying `text`.
void expectBindingExit(const ProgramRun& run, const QString& text) {
    ASSERT_TRUE(run.finished) << "did not end within 20 s: " << run.errors.toStdString();
    EXPECT_EQ(run.status, QProcess::NormalExit) << run.errors.toStdString();
    EXPECT_EQ(run.code, console::kExitBindingError) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(text)) << run.errors.toStdString();
}

TEST(ProgramStartTest, EndsWithTheBindingStatusNamingWhatIsMissing) {
    struct Case {
        const char* what;
        std::optional<QByteArray> library;  // beside the program as libpcomm.so
        const char* named;                  // stands in the message
    };
    const Case cases[] = {
        {"no serial library", std::nullopt, "libpcomm.so"},
        {"a serial library without the routines", contentsOf(TQ8_PCOMM_WITHOUT_ROUTINES),
         "sio_open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectBindingExit(runCopyBeside(c.library), QString::fromUtf8(c.named));
    }
}

// The library file beside the program is the one meant: when it cannot be
// loaded, the message names it and says why, and a cut or foreign file never
// reaches the loader (a cut one would end the program with a bus error).
TEST(ProgramStartTest, ALibraryBesideTheProgramThatDoesNotLoadIsNamedWithItsReason) {
    const QByteArray library = contentsOf(TQ8_PCOMM_LIBRARY);
    ASSERT_FALSE(library.isEmpty());
    QByteArray wrongClass = library;
    wrongClass[4] = 1;  // EI_CLASS: 32-bit
    const struct {
        const char* what;
        QByteArray bytes;    // beside the program as libpcomm.so
        const char* reason;  // stands in the message after the file's path
    } cases[] = {
        {"cut short", library.left(4096), ": the file ends at byte 4096"},
        {"garbage", QByteArray(8192, '\x5a'), ": it is not an ELF file"},
        {"wrong class", wrongClass, ": it is a 32-bit ELF file"},
        {"a program, which the loader refuses", contentsOf(TQ8T_CONSOLE_BINARY),
         ": cannot dynamically load"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ProgramRun run = runCopyBeside(c.bytes);
        expectBindingExit(run, run.libraryPath + QString::fromUtf8(c.reason));
    }
}

}  // namespace
