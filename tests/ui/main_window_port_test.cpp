// The port panel: the port list from the enumeration, the remembered
// positions, "打开" and "关闭" with their button states, and closing the window.
#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>

#include "support/window_harness.h"

namespace console {
namespace {

using serial::testing::PcommCall;
using testing::WindowHarness;

bool enabled(frmMain& window, const char* name) {
    return window.control(name)->isEnabled();
}

// The state the panel shows: port list, "打开", "关闭".
std::array<bool, 3> panelState(frmMain& window) {
    return {enabled(window, "ComboPort"), enabled(window, "cmdOpenPort"),
            enabled(window, "cmdClosePort")};
}
// An open port locks both the port list and "打开", so the choice cannot change under a live link;
// in either state exactly one of the two buttons is enabled.
constexpr std::array<bool, 3> kClosed{true, true, false};
constexpr std::array<bool, 3> kOpen{false, false, true};

class PortPanelTest : public ::testing::Test {
  protected:
    // Selects entries, then presses "打开"; the calls the press makes.
    std::vector<PcommCall> openAt(frmMain& window, int port, const char* rate) {
        // The port argument is a position in the list, not a COM number: with COM3 and COM12
        // listed, 1 means COM12. A rate that Combt lacks makes findText return -1, which clears
        // the choice instead of failing here.
        WindowHarness::list(window, "ComboPort").setCurrentIndex(port);
        auto& combt = WindowHarness::list(window, "Combt");
        combt.setCurrentIndex(combt.findText(QString::fromLatin1(rate)));
        // Loading the window has already recorded its probing calls; dropping them puts the first
        // call of the press at index 0 of the result.
        harness.pcomm.clearCalls();
        WindowHarness::click(window, "cmdOpenPort");
        return harness.pcomm.calls;
    }

    WindowHarness harness;
};

TEST_F(PortPanelTest, FirstStartSelectsTheFirstPortAt300AndLeavesItClosed) {
    // The ports have to be set before the window opens, because the load builds the list from the
    // numbers that open at that moment.
    harness.pcomm.openOnly({1, 2});
    auto window = harness.open();
    EXPECT_EQ(WindowHarness::entries(*window, "ComboPort"), QStringList({"COM1", "COM2"}));
    EXPECT_EQ(WindowHarness::list(*window, "ComboPort").currentText(), "COM1");
    EXPECT_EQ(WindowHarness::list(*window, "Combt").currentText(), "300");
    EXPECT_EQ(WindowHarness::list(*window, "StopBit").currentText(), "1");
    EXPECT_EQ(WindowHarness::list(*window, "Parity").currentText(), "None");
    EXPECT_EQ(panelState(*window), kClosed);
    EXPECT_FALSE(window->oComm().PortOpen());
    // The load opens ports only to find them; line parameters are first set when "打开" is pressed.
    EXPECT_TRUE(harness.pcomm.callsTo("sio_ioctl").empty());
    EXPECT_TRUE(harness.messages.shown.empty());
    EXPECT_TRUE(window->AllowMonitor);
    EXPECT_EQ(window->RequestCode, 0);
    EXPECT_EQ(window->BaudList.size(), 11u);
    // The load tries every port number once.
    EXPECT_EQ(harness.pcomm.callsTo("sio_open").size(), 100u);
}

TEST_F(PortPanelTest, OpensTheChosenPortWithTheChosenLineSettings) {
    harness.pcomm.openOnly({3, 12});
    auto window = harness.open();
    EXPECT_EQ(WindowHarness::entries(*window, "ComboPort"), QStringList({"COM3", "COM12"}));
    WindowHarness::list(*window, "StopBit").setCurrentIndex(1);
    WindowHarness::list(*window, "Parity").setCurrentIndex(2);
    // Position 1 is COM12, so sio_open gets 12. In the sio_ioctl call that follows, the first 12
    // is this port and the second is the rate code, equal only by coincidence; the mode is 3 | 24
    // | 4 = 31.
    const auto calls = openAt(*window, 1, "9600");
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], (PcommCall{"sio_open", {12}}));
    // Rate code 12 (9600), eight data bits, even parity, two stop bits.
    EXPECT_EQ(calls[1], (PcommCall{"sio_ioctl", {12, 12, 3 | 24 | 4}}));
    EXPECT_TRUE(window->oComm().PortOpen());
    EXPECT_EQ(panelState(*window), kOpen);
    EXPECT_FALSE(enabled(*window, "Command1"));
    EXPECT_EQ(window->RetryCount, 5);

    harness.pcomm.clearCalls();
    WindowHarness::click(*window, "cmdClosePort");
    // Comparing the whole list also proves that closing makes no call besides the single
    // sio_close.
    EXPECT_EQ(harness.pcomm.calls, (std::vector<PcommCall>{{"sio_close", {12}}}));
    EXPECT_EQ(panelState(*window), kClosed);
    EXPECT_TRUE(enabled(*window, "Command1"));
}

// What is stored are list positions, not the port name or the rate: COM3 is entry 0 and 9600 is
// entry 5. Both passes expect the same file, since the choice is kept even when the open fails.
TEST_F(PortPanelTest, RemembersPortAndRateWhetherOrNotThePortOpened) {
    for (const bool opens : {true, false}) {
        SCOPED_TRACE(opens ? "opened" : "refused");
        harness.pcomm.openOnly({3, 5});
        {
            // The inner block destroys this window before the file is read and before a second
            // window loads from it.
            auto window = harness.open();
            if (!opens) {
                // Changing the ports only after the load keeps COM3 in the list, so the press has
                // an entry to try and the refusal comes from the open itself.
                harness.pcomm.openOnly({});  // taken by another program meanwhile
            }
            openAt(*window, 0, "9600");
            EXPECT_EQ(window->oComm().PortOpen(), opens);
            EXPECT_EQ(panelState(*window), opens ? kOpen : kClosed);
        }
        EXPECT_TRUE(harness.messages.shown.empty());
        QFile file(harness.settingsFile());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString ini = QString::fromUtf8(file.readAll());
        EXPECT_TRUE(ini.contains("[Config]")) << ini.toStdString();
        EXPECT_TRUE(ini.contains("ComPort=0")) << ini.toStdString();
        EXPECT_TRUE(ini.contains("Baudrate=5")) << ini.toStdString();

        // COM3 has to be present again, or the stored position 0 would not lead back to it after a
        // refused pass.
        harness.pcomm.openOnly({3, 5});
        auto next = harness.open();
        EXPECT_EQ(WindowHarness::list(*next, "ComboPort").currentText(), "COM3");
        EXPECT_EQ(WindowHarness::list(*next, "Combt").currentText(), "9600");
        // Both passes store equal values, so a file left by the first would let the second succeed
        // even if it stored nothing.
        QFile::remove(harness.settingsFile());
    }
}

TEST_F(PortPanelTest, RatesTheLinkRefusesLeaveThePortClosedButAreRemembered) {
    harness.pcomm.openOnly({1});
    auto window = harness.open();
    for (const char* rate : {"43000", "56000"}) {
        SCOPED_TRACE(rate);
        const auto calls = openAt(*window, 0, rate);
        // These rates are turned down before the port is touched, so not even an sio_open is made.
        EXPECT_TRUE(harness.pcomm.callsTo("sio_open").empty());
        EXPECT_FALSE(window->oComm().PortOpen());
        EXPECT_EQ(panelState(*window), kClosed);
        EXPECT_TRUE(harness.messages.shown.empty());
        // The std::string makes this a comparison of text; two plain char pointers would compare
        // addresses.
        EXPECT_EQ(harness.stored("Baudrate"), rate == std::string("43000") ? "8" : "9");
        EXPECT_EQ(harness.stored("ComPort"), "0");
    }
}

// The two lists fall back differently: an unusable port position leaves nothing selected, while an
// unusable rate position selects entry 0, which is 300.
TEST_F(PortPanelTest, StoredPositionsSelectWhatTheListsReach) {
    struct Case {
        const char* port;
        const char* baud;
        int portIndex;  // -1: no entry
        int baudIndex;
    };
    const Case cases[] = {
        {"2", "11", 2, 11},            // the last entries
        {"3", "12", -1, 0},            // beyond both lists
        {"-1", "-1", -1, 0},           // negative
        {"1.0", "5x", -1, 0},          // not whole decimal numbers
        {"", " 2", -1, 0},             // empty, padded
        {"99999999999", "+3", -1, 0},  // beyond 32 bits, signed
    };
    // Three ports give positions 0 to 2, so a stored "2" is the last that fits and "3" is the
    // first beyond.
    harness.pcomm.openOnly({1, 4, 9});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.port) + " / " + c.baud);
        // Stored positions are applied during the load, so they must be in place before the window
        // opens.
        harness.store("ComPort", c.port);
        harness.store("Baudrate", c.baud);
        auto window = harness.open();
        EXPECT_EQ(WindowHarness::list(*window, "ComboPort").currentIndex(), c.portIndex);
        EXPECT_EQ(WindowHarness::list(*window, "Combt").currentIndex(), c.baudIndex);
    }
}

TEST_F(PortPanelTest, WithoutAPortSelectedOpenDoesNothing) {
    harness.pcomm.openOnly({1, 4, 9});
    harness.store("ComPort", "3");
    auto window = harness.open();
    harness.pcomm.clearCalls();
    WindowHarness::click(*window, "cmdOpenPort");
    EXPECT_TRUE(harness.pcomm.calls.empty());
    // The press must not replace the remembered position with the empty selection's -1.
    EXPECT_EQ(harness.stored("ComPort"), "3");
    // A successful open leaves 5 here; 0 shows that the press ended before that point.
    EXPECT_EQ(window->RetryCount, 0);
}

TEST_F(PortPanelTest, NoSerialPortAtAll) {
    // Position 0 is valid text but has no entry to select in an empty list, whereas the rate is
    // restored as usual.
    harness.store("ComPort", "0");
    harness.store("Baudrate", "5");
    auto window = harness.open();
    ASSERT_EQ(harness.messages.shown.size(), 1u);
    const auto& box = harness.messages.shown[0];
    EXPECT_EQ(box.text, "未发现串口!");
    EXPECT_EQ(box.title, "警告");
    EXPECT_EQ(box.icon, forms::MessageIcon::Information);
    EXPECT_EQ(WindowHarness::list(*window, "ComboPort").count(), 0);
    EXPECT_EQ(WindowHarness::list(*window, "Combt").currentText(), "9600");
    // "打开" stays enabled even with an empty list, so the press itself has to cope with having no
    // port.
    EXPECT_EQ(panelState(*window), kClosed);

    harness.pcomm.clearCalls();
    WindowHarness::click(*window, "cmdOpenPort");
    EXPECT_TRUE(harness.pcomm.calls.empty());
}

TEST_F(PortPanelTest, ClosingTheWindowClosesAnOpenPortAndReleasesTheObject) {
    harness.pcomm.openOnly({7});
    auto window = harness.open();
    openAt(*window, 0, "19200");
    ASSERT_TRUE(window->oComm().PortOpen());
    harness.pcomm.clearCalls();
    EXPECT_TRUE(window->close());
    // More than one sio_close is accepted here; what counts is that the first one names port 7.
    const auto closes = harness.pcomm.callsTo("sio_close");
    ASSERT_FALSE(closes.empty());
    EXPECT_EQ(closes.front(), (PcommCall{"sio_close", {7}}));
    EXPECT_FALSE(window->hasComm());
    // The polling timer has to stop along with the release, since a later tick would have no comm
    // object to work on.
    EXPECT_FALSE(WindowHarness::manual(*window, "timerPCComm").enabled());
}

}  // namespace
}  // namespace console
