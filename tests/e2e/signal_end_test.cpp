// The real tq8t_console, on a display of its own (Xvfb), its port opened with
// a click on "打开" and then ended by SIGTERM: the program closes the port as
// closing its window does, so that a user other than root can open the line
// again while its other side stays open (the kernel's exclusive mode would
// otherwise outlive the program). Also with a message box open at that moment.
#include <sys/stat.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <csignal>

#include "support/console_session.h"

namespace console::e2e {
namespace {

constexpr int kToolMs = 5000;
constexpr int kWindowMs = 20000;

// A private X server: `Xvfb -displayfd 1` names the display it chose.
class OwnDisplay {
  public:
    OwnDisplay() {
        server_.start(QStringLiteral("Xvfb"),
                      {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                       QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                       QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        QString out;
        while (server_.waitForReadyRead(kToolMs) || server_.bytesAvailable() > 0) {
            out += QString::fromLatin1(server_.readAllStandardOutput());
            if (out.contains(QLatin1Char('\n'))) {
                name_ = QLatin1Char(':') + out.trimmed();
                break;
            }
        }
    }
    ~OwnDisplay() {
        server_.terminate();
        if (!server_.waitForFinished(kToolMs)) {
            server_.kill();
            server_.waitForFinished(kToolMs);
        }
    }
    OwnDisplay(const OwnDisplay&) = delete;
    OwnDisplay& operator=(const OwnDisplay&) = delete;

    // ":N", or empty when the server did not start.
    const QString& name() const { return name_; }

  private:
    QProcess server_;
    QString name_;
};

// ASCII punctuation escaped for the extended regular expression xdotool takes.
QString exactName(const QString& title) {
    QString pattern;
    for (const QChar c : title) {
        if (c.unicode() < 0x80 && !c.isLetterOrNumber() && c != QLatin1Char(' ')) {
            pattern += QLatin1Char('\\');
        }
        pattern += c;
    }
    return QLatin1Char('^') + pattern + QLatin1Char('$');
}

class SignalEndE2E : public ConsoleSession {
  protected:
    void SetUp() override {
        ASSERT_FALSE(display_.name().isEmpty()) << "Xvfb did not start";
        ASSERT_FALSE(line_.slavePath.empty());
        // Where the window's controls are: the same layout, laid out here.
        const std::unique_ptr<frmMain> layout = openWindow();
        caption_ = layout->windowTitle();
        for (const char* name : {"cmdOpenPort", "Command3", "just1"}) {
            const QWidget* control = layout->control<QWidget>(name);
            ASSERT_NE(control, nullptr) << name;
            spots_[name] = control->mapTo(layout.get(), control->rect().center());
        }
        ASSERT_EQ(chmod(line_.slavePath.c_str(), 0666), 0);
        configHome.linkPort(1, line_.slavePath);
        ASSERT_EQ(tq8test::openAsNobody(line_.slavePath), 0);
    }

    void TearDown() override {
        if (console_.state() != QProcess::NotRunning) {
            console_.kill();
            console_.waitForFinished(kToolMs);
        }
    }

    QProcessEnvironment environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display_.name());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("HOME"), home_.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(configHome.path()));
        env.remove(QStringLiteral("TQ8_MESSAGE_LOG"));
        // No session bus: the program on its private display talks to no
        // desktop services of the machine (nor starts one).
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                   QStringLiteral("unix:path=") + home_.filePath(QStringLiteral("no-bus")));
        return env;
    }

    // Runs xdotool on the console's display; its output, trimmed.
    QString xdotool(const QStringList& args) const {
        QProcess tool;
        tool.setProcessEnvironment(environment());
        tool.start(QStringLiteral("xdotool"), args);
        if (!tool.waitForFinished(kToolMs)) {
            tool.kill();
            tool.waitForFinished(kToolMs);
        }
        return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    }

    // The id of the shown window with exactly this title, once there is one.
    QString waitForWindow(const QString& title) const {
        QString id;
        const bool found = QTest::qWaitFor(
            [&] {
                id = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                              QStringLiteral("--name"), exactName(title)})
                         .section(QLatin1Char('\n'), 0, 0);
                return !id.isEmpty();
            },
            kWindowMs);
        return found ? id : QString();
    }

    void clickAt(const char* control) const {
        const QPoint at = spots_.at(control);
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), mainWindow_,
                 QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
                 QStringLiteral("1")});
    }

    // Starts the console, waits for its main window and opens COM1 there.
    void startAndOpenPort() {
        console_.setProcessEnvironment(environment());
        console_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        console_.start(QStringLiteral(TQ8T_CONSOLE_BINARY), {});
        ASSERT_TRUE(console_.waitForStarted(kToolMs));
        mainWindow_ = waitForWindow(caption_);
        ASSERT_FALSE(mainWindow_.isEmpty())
            << "no main window on " << display_.name().toStdString();
        clickAt("cmdOpenPort");
        ASSERT_TRUE(QTest::qWaitFor([&] { return tq8test::openAsNobody(line_.slavePath) == EBUSY; },
                                    kWindowMs))
            << "the console did not take the line";
    }

    // Sends SIGTERM; the console must end by itself with the signal's status
    // and leave the line open to everyone.
    void expectCleanEndOnSigterm() {
        kill(static_cast<pid_t>(console_.processId()), SIGTERM);
        ASSERT_TRUE(console_.waitForFinished(kWindowMs)) << "still running after SIGTERM";
        EXPECT_EQ(console_.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(console_.exitCode(), 128 + SIGTERM);
        EXPECT_EQ(tq8test::openAsNobody(line_.slavePath), 0);
    }

    OwnDisplay display_;
    QTemporaryDir home_;
    tq8test::Pty line_;
    QProcess console_;
    QString caption_;
    QString mainWindow_;
    std::map<std::string, QPoint> spots_;
};

TEST_F(SignalEndE2E, SigtermClosesTheOpenPort) {
    ASSERT_NO_FATAL_FAILURE(startAndOpenPort());
    expectCleanEndOnSigterm();
}

TEST_F(SignalEndE2E, SigtermWithAMessageBoxOpenClosesThePortToo) {
    ASSERT_NO_FATAL_FAILURE(startAndOpenPort());
    // No number in the offset box: "设置" answers with a box.
    clickAt("just1");
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")});
    clickAt("Command3");
    ASSERT_FALSE(waitForWindow(QStringLiteral("tq8t_console")).isEmpty()) << "no message box";
    expectCleanEndOnSigterm();
}

}  // namespace
}  // namespace console::e2e
