// The auto-find front end on the real window: what a press of the hidden
// button does, the monitor lines of whole detections played in simulated
// time, the selection of the port and rate that answered, the port panel
// during a scan, and a late burst after one.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "console/logic/send_command.h"
#include "scripted_line.h"
#include "support/window_harness.h"
#include "timer_schedule.h"

namespace console {
namespace {

using serial::testing::ScriptedAnswer;
using testing::WindowHarness;

// A channel-1 reply that decodes to 25.3.
const serial::Frame kReply = frameWithCrc("01 03 02 00 FD");

class AutoFindTest : public ::testing::Test {
  protected:
    // A window whose load found openPorts, over modules that answer as scripted.
    void openWindow(const std::set<std::int32_t>& openPorts,
                    const std::vector<ScriptedAnswer>& answers = {}) {
        harness.pcomm.openOnly(openPorts);
        line.emplace(harness.pcomm, answers);
        window = harness.open();
        monitorBefore = window->monitor().text();
        schedule.emplace(harness.clock,
                         std::vector<forms::ManualTimer*>{
                             &timer("timerPCComm"), &timer("detectorTimer"), &timer("Timer1")});
    }

    forms::ManualTimer& timer(const char* name) { return WindowHarness::manual(*window, name); }

    // Presses the auto-find button and plays time until the detection ends.
    void detect() {
        WindowHarness::click(*window, "Command1");
        schedule->sync();
        ASSERT_TRUE(schedule->runUntil([this] { return window->oAC() == nullptr; }, 120000))
            << "no end of the detection";
    }

    // What the monitor gained since the window opened.
    std::string appended() const { return window->monitor().text().substr(monitorBefore.size()); }

    void choose(const char* list, const char* entry) {
        QComboBox& combo = WindowHarness::list(*window, list);
        combo.setCurrentIndex(combo.findText(QString::fromUtf8(entry)));
        ASSERT_EQ(combo.currentText(), QString::fromUtf8(entry));
    }

    bool enabled(const char* name) const { return window->control(name)->isEnabled(); }
    QString shown(const char* name) const { return testing::shownText(window->control(name)); }

    WindowHarness harness;
    std::optional<serial::testing::ScriptedLine> line;
    std::unique_ptr<frmMain> window;
    std::optional<tq8test::TimerSchedule> schedule;
    std::string monitorBefore;
};

std::string pairsOf(int port, bool opens) {
    std::string out;
    const std::vector<int> rates =
        opens ? std::vector<int>{300, 600, 1200, 2400, 4800, 9600, 19200, 38400, 56000}
              : std::vector<int>{300};
    for (int rate : rates) {
        const std::string what =
            "COM-" + std::to_string(port) + ", 波特率 = " + std::to_string(rate);
        out += "开始检测: " + what + "\r\n完成检测: " + what + ", 通讯超时\r\n";
    }
    return out;
}

TEST_F(AutoFindTest, APressClearsItsControlsStoresMinusOneAndSendsNothingBeforeTheFirstTick) {
    openWindow({1});
    for (const char* box : {"CH1", "just1", "fhGPRSaddr"}) {
        window->control<QLineEdit>(box)->setText(QStringLiteral("12.5"));
    }
    WindowHarness::list(*window, "bt").setCurrentIndex(5);
    harness.pcomm.clearCalls();

    WindowHarness::click(*window, "Command1");

    for (const char* box : {"CH1", "just1", "fhGPRSaddr"}) {
        EXPECT_EQ(shown(box), " ") << box;
    }
    EXPECT_EQ(shown("bt"), "不支持");
    EXPECT_EQ(window->RequestCode, -1);
    EXPECT_FALSE(enabled("Command1"));
    EXPECT_FALSE(window->control("Command1")->isVisibleTo(window.get()));
    EXPECT_TRUE(harness.pcomm.written.empty());
    EXPECT_TRUE(harness.pcomm.callsTo("sio_open").empty());
    EXPECT_EQ(timer("detectorTimer").interval(), 300);
    EXPECT_TRUE(timer("detectorTimer").enabled());
    EXPECT_EQ(appended(), "");
}

TEST_F(AutoFindTest, AnAnswerOnCom1At300GivesFiveLinesWhateverAllowMonitorHolds) {
    openWindow({1}, {{1, 300, kReply}});
    window->AllowMonitor = false;
    choose("Combt", "4800");

    detect();

    EXPECT_EQ(appended(),
              "开始检测: COM-1, 波特率 = 300\r\n"
              "收到: \r\n"
              "    01 03 02 00 FD 79 C5\r\n"
              "完成检测: COM-1, 波特率 = 300, 通讯正常\r\n"
              "检测完成!\r\n");
    EXPECT_EQ(shown("ComboPort"), "COM1");
    EXPECT_EQ(shown("Combt"), "300");
    const std::vector<std::vector<std::uint8_t>> probes = {
        {0x00, 0x03, 0x00, 0x00, 0x00, 0x05, 0x84, 0x18}};
    EXPECT_EQ(harness.pcomm.written, probes);
    EXPECT_TRUE(enabled("Command1"));
    EXPECT_FALSE(window->oComm().PortOpen());
    EXPECT_TRUE(enabled("cmdOpenPort"));
    EXPECT_FALSE(enabled("cmdClosePort"));
}

TEST_F(AutoFindTest, WithoutAModuleEveryPortIsLoggedAndTheSelectionsStay) {
    openWindow({1, 3});
    choose("ComboPort", "COM3");
    choose("Combt", "9600");

    detect();

    std::string expected;
    for (int port = 1; port <= 16; ++port) {
        expected += pairsOf(port, port == 1 || port == 3);
    }
    EXPECT_EQ(appended(), expected + "检测完成!\r\n");
    EXPECT_EQ(shown("ComboPort"), "COM3");
    EXPECT_EQ(shown("Combt"), "9600");
    EXPECT_TRUE(enabled("Command1"));
    EXPECT_EQ(window->RequestCode, -1);
    // The reply delay keeps its 300 ms: the detection ran on a timer of its own.
    EXPECT_EQ(timer("Timer1").interval(), 300);
}

TEST_F(AutoFindTest, AnAnswerOnCom3SelectsItsEntryAndRate) {
    openWindow({1, 3}, {{3, 1200, kReply}});

    detect();

    EXPECT_EQ(WindowHarness::list(*window, "ComboPort").currentIndex(), 1);
    EXPECT_EQ(shown("Combt"), "1200");
    EXPECT_NE(appended().find("完成检测: COM-3, 波特率 = 1200, 通讯正常\r\n检测完成!\r\n"),
              std::string::npos)
        << appended();
}

// "打开" and a read pressed in the middle of a probe: the panel always shows
// whether the port is open, and the request goes out without harm to the scan.
TEST_F(AutoFindTest, DuringAScanThePanelFollowsThePortAndTheOtherButtonsWork) {
    openWindow({1, 2});
    WindowHarness::click(*window, "Command1");
    // COM1 at 300: after the detector's close, then after its probe's send.
    harness.events.onCall(1, [this] { WindowHarness::click(*window, "cmdOpenPort"); });
    harness.events.onCall(2, [this] {
        EXPECT_FALSE(enabled("cmdOpenPort"));
        WindowHarness::click(*window, "Command8");
    });
    schedule->sync();
    int mismatches = 0;
    while (window->oAC() != nullptr && schedule->step(120000)) {
        mismatches += enabled("cmdClosePort") != window->oComm().PortOpen() ? 1 : 0;
        mismatches += enabled("cmdOpenPort") == window->oComm().PortOpen() ? 1 : 0;
    }
    EXPECT_EQ(window->oAC(), nullptr);
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(window->RequestCode, 2);
    EXPECT_EQ(std::count(harness.pcomm.written.begin(), harness.pcomm.written.end(),
                         frameWithCrc("00 03 00 28 00 01")),
              1);
    EXPECT_TRUE(appended().ends_with("检测完成!\r\n")) << appended();
}

// A burst that comes while the code is still -1 is not decoded and stays in
// front of the next reply, which then fails its CRC check; the request after
// that is decoded.
TEST_F(AutoFindTest, ALateBurstAfterADetectionSpoilsOnlyTheNextReply) {
    openWindow({1}, {{1, 300, kReply}});
    detect();
    harness.pcomm.queueRead({0x01, 0x03, 0x02});
    schedule->runTo(harness.clock.now() + 400);
    EXPECT_EQ(window->oComm().DataLen(), 3);

    WindowHarness::click(*window, "cmdOpenPort");
    ASSERT_TRUE(window->oComm().PortOpen());
    WindowHarness::click(*window, "Command8");
    schedule->runTo(harness.clock.now() + 1000);
    EXPECT_EQ(shown("CH1"), " ");
    EXPECT_EQ(serial::GetHEXString(window->arrRecvBuff), "01 03 02 01 03 02 00 FD 79 C5");
    EXPECT_EQ(appended().find("接收: "), std::string::npos);

    WindowHarness::click(*window, "Command8");
    schedule->runTo(harness.clock.now() + 1000);
    EXPECT_EQ(shown("CH1"), "25.3");
    EXPECT_NE(appended().find("接收: \r\n01 03 02 00 FD 79 C5\r\n"), std::string::npos);
}

TEST_F(AutoFindTest, ClosingTheWindowInTheMiddleOfAScanReleasesTheDetector) {
    openWindow({1});
    WindowHarness::click(*window, "Command1");
    harness.events.onCall(1, [this] { window->close(); });
    schedule->sync();
    schedule->step(1000);
    EXPECT_EQ(window->oAC(), nullptr);
    EXPECT_FALSE(window->hasComm());
    EXPECT_FALSE(timer("detectorTimer").enabled());
}

}  // namespace
}  // namespace console
