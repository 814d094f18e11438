// scripts/run ended by a signal, and what becomes of COM1 when the simulated
// module ends first. The script runs in a copy of the tree whose build folder
// holds this build's programs, with a cmake that does nothing (the programs
// are built already), offscreen, with every port number but COM1 blocked.
#include <gtest/gtest.h>
#include <signal.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// One bit of a signal mask field of /proc/PID/status ("SigCgt", "SigIgn").
bool inSignalMask(pid_t pid, const std::string& field, int signal) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) {
            const std::uint64_t mask = std::stoull(line.substr(field.size() + 1), nullptr, 16);
            return (mask >> (signal - 1)) & 1U;
        }
    }
    return false;
}

// Sessions of scripts/run tq8t_console, one at a time, in a settings folder
// of the test's own whose COM1 is free unless a test puts an entry there.
class RunScriptSignal : public ::testing::Test {
  protected:
    RunScriptSignal() { config_.clearPort(1); }

    // Starts the script, run by `launcher` (a program and its options) when
    // one is given, and waits until the console has taken its signals and the
    // module runs.
    void start(const QStringList& launcher = {}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PATH"),
                   tree_.path("stub") + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(config_.path()));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("TQ8_MESSAGE_LOG"), QStringLiteral("1"));
        script_.setProcessEnvironment(env);
        script_.setProcessChannelMode(QProcess::MergedChannels);
        QStringList command = launcher;
        command << QStringLiteral("bash") << tree_.path("scripts/run")
                << QStringLiteral("tq8t_console");
        out_.clear();
        script_.start(command.takeFirst(), command);
        ASSERT_TRUE(script_.waitForStarted(kStartMs));
        scriptPid_ = static_cast<pid_t>(script_.processId());

        bool started = false;
        QElapsedTimer waited;
        waited.start();
        while (!started && waited.elapsed() < kStartMs && script_.state() == QProcess::Running) {
            script_.waitForReadyRead(100);
            out_ += QString::fromUtf8(script_.readAll());
            children_.byName = childrenOf(scriptPid_);
            started = children_.byName.count("tq8t_console") == 1 &&
                      children_.byName.count("tq8sim") == 1 &&
                      inSignalMask(console(), "SigCgt", SIGTERM);
        }
        ASSERT_TRUE(started) << "the script did not start both programs:\n" << output();
        // The script names the settings folder it uses instead of ours.
        const QRegularExpressionMatch own =
            QRegularExpression(QStringLiteral("uses (\\S+) as its settings folder")).match(out_);
        comOne_ = own.hasMatch() ? fs::path(own.captured(1).toStdString()) / "pcomm/COM1"
                                 : fs::path(config_.entryPath(1));
        ASSERT_TRUE(fs::is_symlink(comOne_)) << output();
        comOneTarget_ = fs::read_symlink(comOne_);
    }

    // Waits until the script has written `text`.
    bool waitForOutput(const QString& text) {
        QElapsedTimer waited;
        waited.start();
        while (!out_.contains(text) && waited.elapsed() < kEndMs &&
               script_.state() == QProcess::Running) {
            script_.waitForReadyRead(100);
            out_ += QString::fromUtf8(script_.readAll());
        }
        return out_.contains(text);
    }

    // The script has ended with `status`, and with it the console, the module,
    // COM1 and the session's folder.
    void expectSessionEnded(int status) {
        const bool ended = script_.waitForFinished(kEndMs);
        out_ += QString::fromUtf8(script_.readAll());
        ASSERT_TRUE(ended) << "the script still runs:\n" << output();
        EXPECT_EQ(script_.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(script_.exitCode(), status) << output();
        EXPECT_TRUE(gone(console())) << "the console still runs";
        EXPECT_TRUE(gone(module())) << "the module still runs";
        EXPECT_FALSE(fs::exists(fs::symlink_status(comOne_))) << comOne_ << " stays";
        EXPECT_FALSE(fs::exists(fs::symlink_status(comOneTarget_.parent_path())))
            << "the session's folder stays: " << comOneTarget_.parent_path();
    }

    pid_t console() { return children_.byName["tq8t_console"]; }
    pid_t module() { return children_.byName["tq8sim"]; }
    std::string output() const { return out_.toStdString(); }

    ScriptTree tree_;
    tq8test::ConfigHome config_;
    QProcess script_;
    pid_t scriptPid_ = 0;
    QString out_;
    Children children_;
    fs::path comOne_;        // the session's COM1 entry
    fs::path comOneTarget_;  // where it led once the session stood
};

TEST_F(RunScriptSignal, SigtermEndsTheConsoleAndTheModuleAndRemovesTheLink) {
    ASSERT_NO_FATAL_FAILURE(start());
    kill(scriptPid_, SIGTERM);
    expectSessionEnded(128 + SIGTERM);
}

TEST_F(RunScriptSignal, SigintToTheConsoleAloneEndsItAndTheSession) {
    ASSERT_NO_FATAL_FAILURE(start());
    kill(console(), SIGINT);
    expectSessionEnded(128 + SIGINT);
}

TEST_F(RunScriptSignal, SigintIgnoredWhenTheScriptStartsStaysIgnoredByTheConsole) {
    ASSERT_NO_FATAL_FAILURE(start({QStringLiteral("env"), QStringLiteral("--ignore-signal=INT")}));
    EXPECT_TRUE(inSignalMask(console(), "SigIgn", SIGINT));
    kill(scriptPid_, SIGTERM);
    expectSessionEnded(128 + SIGTERM);
}

// A COM1 entry found at the start: one left by an earlier session that could
// not clean up is replaced and goes at the end; the user's own stays as it
// is, and the session links the module in a settings folder of its own.
TEST_F(RunScriptSignal, AnEarlierSessionsEntryIsReplacedAndTheUsersOwnStays) {
    struct Entry {
        const char* what;
        bool link;  // else a file holding `content`
        const char* content;
        bool ours;
    };
    const Entry entries[] = {
        {"link into a session folder", true, "/tmp/tq8-run.Xy12Zw/module", true},
        {"link to a pseudo-terminal, as sessions once made", true, "/dev/pts/4095", true},
        {"link to a device", true, "/dev/ttyUSB0", false},
        {"file naming a pseudo-terminal", false, "/dev/pts/4095\n", false},
    };
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.what);
        if (entry.link) {
            config_.linkPort(1, entry.content);
        } else {
            config_.writePort(1, entry.content);
        }
        ASSERT_NO_FATAL_FAILURE(start());
        EXPECT_EQ(comOne_ == fs::path(config_.entryPath(1)), entry.ours) << output();
        kill(scriptPid_, SIGTERM);
        expectSessionEnded(128 + SIGTERM);
        if (!entry.ours) {
            const fs::path own = config_.entryPath(1);
            ASSERT_EQ(fs::is_symlink(fs::symlink_status(own)), entry.link);
            if (entry.link) {
                EXPECT_EQ(fs::read_symlink(own), fs::path(entry.content));
            } else {
                std::ifstream file(own);
                EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), entry.content);
            }
        }
    }
}

// The module ends while the console runs, killed or ended by a signal it
// takes.
class RunScriptModuleEnd : public RunScriptSignal, public ::testing::WithParamInterface<int> {};

TEST_P(RunScriptModuleEnd, LeavesComOneLeadingNowhereUntilTheSessionEnds) {
    ASSERT_NO_FATAL_FAILURE(start());
    kill(module(), GetParam());
    ASSERT_TRUE(waitForOutput(QStringLiteral("COM1 leads nowhere until this session ends")))
        << output();

    // An entry that names no device: the port does not open and never falls
    // back to the machine's own first UART.
    const fs::path entry = comOne_;
    ASSERT_TRUE(fs::is_symlink(fs::symlink_status(entry))) << "COM1 went: /dev/ttyS0 would open";
    const fs::path target = fs::read_symlink(entry);
    EXPECT_EQ(target, comOneTarget_);
    // Not even through a stale link to the module's old pseudo-terminal, which
    // a terminal opened now may get.
    tq8test::Pty later;
    std::error_code ec;
    EXPECT_FALSE(fs::exists(fs::symlink_status(target, ec))) << target << " stays";
    EXPECT_FALSE(fs::exists(target, ec)) << "COM1 leads to " << fs::canonical(target, ec);
    EXPECT_FALSE(gone(console())) << "the console ended with the module";

    kill(scriptPid_, SIGTERM);
    expectSessionEnded(128 + SIGTERM);
}

INSTANTIATE_TEST_SUITE_P(KilledOrEnded, RunScriptModuleEnd, ::testing::Values(SIGKILL, SIGTERM),
                         [](const ::testing::TestParamInfo<int>& signal) {
                             return std::string(signal.param == SIGKILL ? "Sigkill" : "Sigterm");
                         });

}  // namespace
