// A main window over the test doubles with COM1 open, and the few steps the
// request and reply tests share: typing into a box, pressing a button, a
// burst of received bytes, the reply delay running out.
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/window_harness.h"

namespace console::testing {

using Bytes = std::vector<std::uint8_t>;

class RequestWindowTest : public ::testing::Test {
  protected:
    // Opens the window of the edition; with openPort, COM1 at 9600 as well.
    void openWindow(const EditionProfile& profile = thermocoupleProfile(), bool openPort = true) {
        harness.pcomm.openOnly({1});
        window = harness.open(profile);
        if (openPort) {
            auto& rates = WindowHarness::list(*window, "Combt");
            rates.setCurrentIndex(rates.findText(QStringLiteral("9600")));
            WindowHarness::click(*window, "cmdOpenPort");
            ASSERT_TRUE(window->oComm().PortOpen());
        }
        harness.pcomm.clearCalls();
    }

    QLineEdit& box(std::string_view name) {
        auto* found = window->control<QLineEdit>(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    QComboBox& list(std::string_view name) { return WindowHarness::list(*window, name); }
    void type(std::string_view name, std::string_view text) {
        box(name).setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
    std::string textOf(std::string_view name) { return box(name).text().toStdString(); }
    void press(std::string_view button) { WindowHarness::click(*window, button); }

    // One burst on the line: the poll reads it, then a quiet gap of more than
    // 100 ms ends it and raises OnComm.
    void receive(const Bytes& bytes) {
        harness.pcomm.queueRead(bytes);
        poll().fire();
        harness.clock.advance(101);
        poll().fire();
    }
    // The reply delay runs out; false when Timer1 was not running.
    bool replyDelayEnds() { return WindowHarness::manual(*window, "Timer1").fire(); }
    void reply(const Bytes& bytes) {
        receive(bytes);
        ASSERT_TRUE(replyDelayEnds());
    }

    forms::ManualTimer& poll() { return WindowHarness::manual(*window, "timerPCComm"); }
    forms::ManualTimer& timer1() { return WindowHarness::manual(*window, "Timer1"); }
    std::string monitorText() { return window->monitor().text(); }
    const std::vector<Bytes>& written() { return harness.pcomm.written; }

    WindowHarness harness;
    std::unique_ptr<frmMain> window;
};

// "01 03 00 28" -> {0x01, 0x03, 0x00, 0x28}
inline Bytes bytesOf(std::string_view hex) {
    Bytes out;
    for (std::size_t i = 0; i < hex.size(); i += 3) {
        out.push_back(
            static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return out;
}

inline bool endsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

}  // namespace console::testing
