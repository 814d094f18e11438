// The port panel over the real serial library: opening the module's line by
// its COM number, closing it, what a request does with the port closed, and
// the settings of a line that the console lists, opens and closes.
#include <QAbstractButton>
#include <QComboBox>
#include <QTest>
#include <optional>

#include "custom_rate.h"
#include "support/console_session.h"

namespace console::e2e {
namespace {

using PortPanelE2E = ConsoleSession;

bool enabled(frmMain& window, std::string_view name) {
    return window.control<QWidget>(name)->isEnabled();
}

bool listsPort(frmMain& window, const char* entry) {
    return window.control<QComboBox>("ComboPort")->findText(QString::fromLatin1(entry)) >= 0;
}

TEST_F(PortPanelE2E, OpensTheModuleLineByItsNumberAndClosesIt) {
    ASSERT_NO_FATAL_FAILURE(start());
    // Every other number is blocked: no real line of this machine was tried.
    EXPECT_EQ(window().control<QComboBox>("ComboPort")->count(), 1);
    EXPECT_FALSE(enabled(window(), "ComboPort"));
    EXPECT_FALSE(enabled(window(), "cmdOpenPort"));
    EXPECT_TRUE(enabled(window(), "cmdClosePort"));
    EXPECT_TRUE(boxTexts().empty());

    ASSERT_NO_FATAL_FAILURE(click("cmdClosePort"));
    EXPECT_FALSE(window().oComm().PortOpen());
    EXPECT_TRUE(enabled(window(), "ComboPort"));
    EXPECT_TRUE(enabled(window(), "cmdOpenPort"));
    EXPECT_FALSE(enabled(window(), "cmdClosePort"));

    // A rate the link does not take: the port stays closed, without a word.
    ASSERT_NO_FATAL_FAILURE(choose("Combt", "56000"));
    ASSERT_NO_FATAL_FAILURE(click("cmdOpenPort"));
    EXPECT_FALSE(window().oComm().PortOpen());
    EXPECT_FALSE(enabled(window(), "cmdClosePort"));
    EXPECT_TRUE(boxTexts().empty());

    ASSERT_NO_FATAL_FAILURE(choose("Combt", "9600"));
    ASSERT_NO_FATAL_FAILURE(click("cmdOpenPort"));
    EXPECT_TRUE(window().oComm().PortOpen());
    // The station box still holds its first "0", the broadcast address.
    EXPECT_TRUE(pressAndSend("Command8", "00 03 00 28 00 01 05 D3"));
    EXPECT_TRUE(showsText("CH1", "25.3"));
}

TEST_F(PortPanelE2E, ARequestWithThePortClosedSaysSoAndSendsNothing) {
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(click("cmdClosePort"));
    const std::string monitorBefore = monitorText();

    ASSERT_NO_FATAL_FAILURE(click("Command58"));
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"串口未打开!"});
    EXPECT_EQ(textOf("random_ID"), " ");
    EXPECT_EQ(window().RequestCode, 15);
    EXPECT_EQ(monitorText(), monitorBefore);
    // Whatever would have been on its way has had time to arrive.
    QTest::qWait(300);
    EXPECT_TRUE(sim().received().empty());
}

// The start-up port list opens and closes every number, and the port panel
// opens and closes the chosen one: a line found in use (here as a login
// terminal has it) keeps its settings, to the byte, after both.
TEST_F(PortPanelE2E, ListingOpeningAndClosingLeaveALineAsItWas) {
    tq8test::Pty line;
    ASSERT_TRUE(line.cook());
    const std::optional<pcomm::LineSnapshot> before = pcomm::takeLineSnapshot(line.master);
    ASSERT_TRUE(before);
    configHome.linkPort(2, line.slavePath);

    ASSERT_NO_FATAL_FAILURE(startClosed({}, 1));
    ASSERT_TRUE(listsPort(window(), "COM2"));
    EXPECT_EQ(pcomm::takeLineSnapshot(line.master), before) << "after the port list";

    ASSERT_NO_FATAL_FAILURE(choose("ComboPort", "COM2"));
    ASSERT_NO_FATAL_FAILURE(choose("Combt", "9600"));
    ASSERT_NO_FATAL_FAILURE(click("cmdOpenPort"));
    ASSERT_TRUE(window().oComm().PortOpen());
    ASSERT_NE(pcomm::takeLineSnapshot(line.master), before) << "the open set nothing";
    ASSERT_NO_FATAL_FAILURE(click("cmdClosePort"));
    EXPECT_FALSE(window().oComm().PortOpen());
    EXPECT_EQ(pcomm::takeLineSnapshot(line.master), before) << "after 打开 and 关闭";
}

TEST_F(PortPanelE2E, ClosingTheWindowLetsGoOfThePort) {
    ASSERT_NO_FATAL_FAILURE(start());
    window().close();

    // The next window's port search opens every port: COM1 is free again.
    std::unique_ptr<frmMain> next = openWindow();
    ASSERT_TRUE(listsPort(*next, "COM1"));
    EXPECT_TRUE(next->control<QAbstractButton>("cmdOpenPort")->isEnabled());
}

}  // namespace
}  // namespace console::e2e
