// The window's baud retry over Timer2, driven by hand: nothing in the window
// enables the timer, so each test switches it on itself.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

#include "console/baud_retry.h"
#include "requests_window_fixture.h"

namespace console::testing {
namespace {

constexpr const char* kNotFound = "未找到\r\n请确定硬件连接是否正常\r\n";

std::string retryLine(int rate) {
    return "使用" + std::to_string(rate) + "波特率连接\t\r\n";
}

class BaudRetryTest : public RequestWindowTest {
  protected:
    forms::ManualTimer& timer2() { return WindowHarness::manual(*window, "Timer2"); }
    // Ticks until the timer stops (at most 20 ticks); the rate of every
    // line the ticks add to the monitor, in order.
    std::vector<int> tickUntilStopped() {
        std::vector<int> rates;
        for (int tick = 0; tick < 20 && timer2().enabled(); ++tick) {
            const std::string before = monitorText();
            timer2().fire();
            const std::string added = monitorText().substr(before.size());
            if (!added.empty()) {
                // "使用" is six bytes of UTF-8.
                rates.push_back(std::stoi(added.substr(6)));
            }
        }
        return rates;
    }
};

TEST_F(BaudRetryTest, FromAnOpenPressFiveTicksLogTheHigherRatesAndTheSixthGivesUp) {
    openWindow();
    ASSERT_EQ(window->RetryCount, 5);
    EXPECT_FALSE(timer2().enabled());
    EXPECT_EQ(timer2().interval(), 300);
    const std::string before = monitorText();
    timer2().setEnabled(true);

    timer2().fire();
    EXPECT_EQ(monitorText(), before + retryLine(19200));
    EXPECT_EQ(window->RetryCount, 6);

    EXPECT_EQ(tickUntilStopped(), (std::vector<int>{38400, 56000, 57600, 115200}));
    EXPECT_FALSE(timer2().enabled());
    EXPECT_EQ(window->RetryCount, 10);
    ASSERT_EQ(harness.messages.shown.size(), 1u);
    EXPECT_EQ(harness.messages.shown[0].text, kNotFound);
    EXPECT_EQ(harness.messages.shown[0].title, window->applicationTitle());
    EXPECT_EQ(harness.messages.shown[0].icon, forms::MessageIcon::None);
    // The port wrappers touch nothing: no serial routine was called.
    EXPECT_TRUE(harness.pcomm.calls.empty());
    EXPECT_TRUE(window->oComm().PortOpen());
}

TEST_F(BaudRetryTest, FromZeroTenTicksLogSixHundredUpwards) {
    openWindow(thermocoupleProfile(), false);
    ASSERT_EQ(window->RetryCount, 0);
    timer2().setEnabled(true);
    EXPECT_EQ(tickUntilStopped(),
              (std::vector<int>{600, 1200, 2400, 4800, 9600, 19200, 38400, 56000, 57600, 115200}));
    EXPECT_EQ(harness.messages.shown.size(), 1u);
    EXPECT_EQ(window->RetryCount, 10);
}

TEST_F(BaudRetryTest, TheLineIsAddedWithoutMovingTheCaret) {
    openWindow();
    auto& box = *window->control<QPlainTextEdit>("txtMonitor");
    QTextCursor caret(box.document());
    caret.setPosition(3);
    box.setTextCursor(caret);
    timer2().setEnabled(true);
    timer2().fire();
    EXPECT_EQ(box.textCursor().position(), 3);

    // A caret at the end stays where the end was.
    caret.movePosition(QTextCursor::End);
    box.setTextCursor(caret);
    const int end = caret.position();
    timer2().fire();
    EXPECT_EQ(box.textCursor().position(), end);
    EXPECT_GT(box.document()->characterCount(), end + 1);
}

TEST_F(BaudRetryTest, StopAndTheDecoderOfCodeOneDisableTimer2) {
    openWindow();
    auto* stop = window->control<QPushButton>("Command4");
    ASSERT_NE(stop, nullptr);
    EXPECT_FALSE(stop->isVisibleTo(window.get()));
    timer2().setEnabled(true);
    stop->click();  // hidden, so only a program can press it
    EXPECT_FALSE(timer2().enabled());

    timer2().setEnabled(true);
    // the five-register block read from register 0, answered by station 1
    window->storeRequest(1, requestHeader(bytesOf("00 03 00 00 00 05")));
    reply(bytesOf("01 03 0A 00 FD 00 11 00 00 00 08 FF F1 78 95"));
    EXPECT_FALSE(timer2().enabled());

    // Command5 does nothing.
    const std::string before = monitorText();
    timer2().setEnabled(true);
    window->control<QPushButton>("Command5")->click();
    EXPECT_TRUE(timer2().enabled());
    EXPECT_EQ(monitorText(), before);
}

TEST_F(BaudRetryTest, ThePortWrappersReturnAtOnce) {
    openWindow();
    const std::string before = monitorText();
    ClosePortSafe(*window, "COM1");
    OpenPortSafe(*window, "COM1", 9600);
    EXPECT_TRUE(harness.pcomm.calls.empty());
    EXPECT_TRUE(harness.messages.shown.empty());
    EXPECT_TRUE(window->oComm().PortOpen());
    EXPECT_EQ(monitorText(), before);

    EXPECT_EQ(closePortFailureText(), "关闭串口出错");
    EXPECT_EQ(openPortFailureText("COM3", "Device unavailable"),
              "打开串口出错\r\n串口号：COM3\r\n\r\nDevice unavailable");
}

TEST_F(BaudRetryTest, NothingInTheWindowStartsTheRetry) {
    openWindow();
    for (const char* button : {"cmdClosePort", "cmdOpenPort", "Command23", "Command8"}) {
        press(button);
    }
    EXPECT_FALSE(timer2().enabled());
}

}  // namespace
}  // namespace console::testing
