// `cmake --install` of this build into a scratch prefix: each listed program
// with libpcomm.so beside it, and a desktop entry and an icon named after
// it, the entries valid by desktop-file-validate where the tool is present.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include "listed_editions.h"

namespace {

// Starts as not ok; the output is kept for the failure message.
struct ToolRun {
    bool ok = false;
    QString output;
};

// Blocks until the program ends or a minute has passed.
ToolRun run(const QString& program, const QStringList& args) {
    QProcess process;
    // Merges the error stream into the output, so that the tool's own error text reaches the
    // test's message.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    ToolRun result;
    // The order matters: waitForFinished is false when the program did not start or ran out of
    // time, and the exit code means something only after a normal exit.
    result.ok = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
                process.exitCode() == 0;
    result.output = QString::fromUtf8(process.readAll());
    return result;
}

TEST(Install, ProgramsLibraryEntriesAndIcons) {
    // Removes the directory and all that was installed when the test ends, also after a failed
    // ASSERT.
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    const ToolRun install =
        run(QStringLiteral(TQ8_CMAKE), {"--install", TQ8_BUILD_DIR, "--prefix", prefix.path()});
    ASSERT_TRUE(install.ok) << install.output.toStdString();

    const QDir root(prefix.path());
    const QFileInfo library(root.filePath("bin/libpcomm.so"));
    EXPECT_TRUE(library.isFile());
    // Empty when the tool is not found; the entries then get only the text checks.
    const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
    for (const std::string& name : tq8test::listedEditionNames()) {
        SCOPED_TRACE(name);
        const QString program = QString::fromStdString(name);
        const QFileInfo binary(root.filePath("bin/" + program));
        EXPECT_TRUE(binary.isFile() && binary.isExecutable());
        EXPECT_EQ(binary.absolutePath(), library.absolutePath());

        const QString entry = root.filePath("share/applications/" + program + ".desktop");
        QFile file(entry);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        EXPECT_TRUE(text.startsWith("[Desktop Entry]\n"));
        // The newlines on both sides make this a match of the whole line: "TryExec=" or an Exec
        // line with further arguments does not pass.
        EXPECT_TRUE(text.contains("\nExec=" + program + "\n"));
        EXPECT_TRUE(text.contains("\nIcon=" + program + "\n"));
        EXPECT_TRUE(QFileInfo(root.filePath("share/icons/hicolor/64x64/apps/" + program + ".png"))
                        .isFile());
        if (!validator.isEmpty()) {
            const ToolRun valid = run(validator, {entry});
            EXPECT_TRUE(valid.ok) << valid.output.toStdString();
        }
    }
}

}  // namespace
