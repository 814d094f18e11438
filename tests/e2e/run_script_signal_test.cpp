// scripts/run ended by a signal: the console and the simulated module end
// with it and the COM1 link it made goes. The script runs in a copy of the
// tree whose build folder holds this build's programs, with a cmake that does
// nothing (the programs are built already), offscreen, with every port number
// but COM1 blocked.
#include <gtest/gtest.h>
#include <signal.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "scratch_ports.h"

namespace {

namespace fs = std::filesystem;

constexpr int kStartMs = 30000;
constexpr int kEndMs = 15000;

// The children of `parent` by program name (/proc/N/comm), from /proc/N/stat.
std::map<std::string, pid_t> childrenOf(pid_t parent) {
    std::map<std::string, pid_t> children;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        std::ifstream statFile(entry.path() / "stat");
        std::string stat;
        std::getline(statFile, stat);
        const std::size_t close = stat.rfind(')');
        if (close == std::string::npos) {
            continue;
        }
        char state = 0;
        long ppid = 0;
        if (std::sscanf(stat.c_str() + close + 1, " %c %ld", &state, &ppid) != 2 ||
            ppid != parent) {
            continue;
        }
        std::ifstream commFile(entry.path() / "comm");
        std::string comm;
        std::getline(commFile, comm);
        children[comm] = static_cast<pid_t>(std::stol(name));
    }
    return children;
}

bool gone(pid_t pid) {
    return kill(pid, 0) != 0 && errno == ESRCH;
}

// The script's children, killed when the test leaves them behind.
struct Children {
    ~Children() {
        for (const auto& [name, pid] : byName) {
            if (!gone(pid)) {
                kill(pid, SIGKILL);
            }
        }
    }
    std::map<std::string, pid_t> byName;
};

// A copy of the script's tree: scripts/ and apps/ as they are, the build's
// programs linked into build/bin, and a stand-in cmake first on the PATH.
class ScriptTree {
  public:
    ScriptTree() {
        const fs::path root = dir_.path().toStdString();
        for (const char* part : {"scripts", "apps"}) {
            fs::copy(fs::path(TQ8_SOURCE_DIR) / part, root / part, fs::copy_options::recursive);
        }
        fs::create_directories(root / "build/bin");
        fs::create_symlink(TQ8T_CONSOLE_BINARY, root / "build/bin/tq8t_console");
        fs::create_symlink(TQ8SIM_BINARY, root / "build/bin/tq8sim");
        fs::create_directories(root / "stub");
        std::ofstream(root / "stub/cmake") << "#!/bin/sh\nexit 0\n";
        fs::permissions(root / "stub/cmake", fs::perms::owner_all);
    }
    QString path(const char* part) const { return dir_.filePath(QString::fromLatin1(part)); }

  private:
    QTemporaryDir dir_;
};

TEST(RunScriptSignal, SigtermEndsTheConsoleAndTheModuleAndRemovesTheLink) {
    ScriptTree tree;
    tq8test::ConfigHome config;
    config.clearPort(1);  // the script links the module there

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PATH"),
               tree.path("stub") + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(config.path()));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("TQ8_MESSAGE_LOG"), QStringLiteral("1"));
    QProcess script;
    script.setProcessEnvironment(env);
    script.setProcessChannelMode(QProcess::MergedChannels);
    script.start(QStringLiteral("bash"),
                 {tree.path("scripts/run"), QStringLiteral("tq8t_console")});
    ASSERT_TRUE(script.waitForStarted(kStartMs));
    const auto scriptPid = static_cast<pid_t>(script.processId());

    QString out;
    Children children;
    bool started = false;
    QElapsedTimer waited;
    waited.start();
    while (!started && waited.elapsed() < kStartMs && script.state() == QProcess::Running) {
        script.waitForReadyRead(100);
        out += QString::fromUtf8(script.readAll());
        children.byName = childrenOf(scriptPid);
        started =
            children.byName.count("tq8t_console") == 1 && children.byName.count("tq8sim") == 1;
    }
    ASSERT_TRUE(started) << "the script did not start both programs:\n" << out.toStdString();
    ASSERT_TRUE(fs::is_symlink(config.entryPath(1)));

    kill(scriptPid, SIGTERM);
    const bool ended = script.waitForFinished(kEndMs);
    out += QString::fromUtf8(script.readAll());
    ASSERT_TRUE(ended) << "the script still runs after SIGTERM:\n" << out.toStdString();
    EXPECT_EQ(script.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(script.exitCode(), 128 + SIGTERM) << out.toStdString();
    EXPECT_TRUE(gone(children.byName["tq8t_console"])) << "the console still runs";
    EXPECT_TRUE(gone(children.byName["tq8sim"])) << "the module still runs";
    EXPECT_FALSE(fs::exists(fs::symlink_status(config.entryPath(1)))) << "the COM1 link stays";
}

}  // namespace
