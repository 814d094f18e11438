// One console session against the simulated module, as a technician would
// have it: tq8sim on a pseudo-terminal, linked as COM1 in a private per-user
// override folder, the real main window over libpcomm.so with real timers and
// the real tick count, COM1 opened at 9600. Only the message boxes go through
// a recorder, so that a test sees them and nothing waits for a person.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "console/frm_main.h"
#include "console/services.h"
#include "forms/message_box.h"
#include "forms/qt_event_pump.h"
#include "scratch_ports.h"
#include "sim_harness.h"
#include "win/shell_execute.h"

namespace console::e2e {

// Time allowed for one reply to come back and be shown: the module's answer,
// the 100 ms quiet gap, the 300 ms reply delay, and slack for a busy machine.
inline constexpr int kReplyMs = 3000;

class ConsoleSession : public ::testing::Test {
  protected:
    ConsoleSession();
    ~ConsoleSession() override;

    // Starts the module with these tq8sim options, opens the window and opens
    // COM1 at 9600 with the window's own buttons. Fails the test (fatally) when
    // any step does not come about.
    void start(const std::vector<std::string>& simArgs = {});
    // Starts the module with these tq8sim options linked as COM<port> (every
    // other number stays blocked), then opens and shows the window; the port
    // stays closed.
    void startClosed(const std::vector<std::string>& simArgs, std::int32_t port);
    // The edition whose window start() and openWindow() open; the
    // thermocouple edition unless a test chooses another before start().
    void useEdition(const EditionProfile& profile) { profile_ = &profile; }
    // A further window over the same services, its load run.
    std::unique_ptr<frmMain> openWindow();
    // Closes the window as the user does, then lets it go.
    void closeWindow();

    frmMain& window() { return *window_; }
    tq8sim::SimHarness& sim() { return *sim_; }

    // Presses a button; the test fails when it is missing, hidden or disabled.
    void click(std::string_view button);
    // Types into a text box.
    void type(std::string_view box, std::string_view text);
    // Chooses the entry of a list that reads `entry`.
    void choose(std::string_view list, std::string_view entry);

    // A text box's text, or a list's shown text; "<none>" when the window lacks it.
    std::string textOf(std::string_view control) const;
    std::string monitorText() { return window_->monitor().text(); }
    // The texts of every message box shown so far.
    std::vector<std::string> boxTexts() const;

    // Presses the button and waits until the module has received `frame` once
    // more than before the press ("01 03 00 28 00 01 04 02").
    ::testing::AssertionResult pressAndSend(std::string_view button, const std::string& frame,
                                            int timeoutMs = 2000);
    // Waits, with the window's events running, until the control shows `text`.
    ::testing::AssertionResult showsText(std::string_view control, const std::string& text,
                                         int timeoutMs = kReplyMs);
    // Waits until the module has sent `count` replies in all.
    ::testing::AssertionResult moduleHasSent(std::size_t count, int timeoutMs = kReplyMs);
    // Waits until a decoding run of the window since the latest press took
    // exactly these bytes, accepted or not.
    ::testing::AssertionResult decoded(const std::string& frame, int timeoutMs = kReplyMs);

    // Settings and the port override live here for the test's length.
    tq8test::ConfigHome configHome;
    forms::RecordingMessageBoxes messages;
    win::RecordingShell shell;
    forms::QtEventPump events;
    Services services;

  private:
    const EditionProfile* profile_;
    std::unique_ptr<tq8sim::SimHarness> sim_;
    std::unique_ptr<frmMain> window_;
    std::vector<std::string> runs_;  // the bytes of every decoding run, as frame text
    std::size_t runsAtPress_ = 0;
};

// "发送: " / "接收: ", CR LF, the frame's text, CR LF: one entry of the monitor.
std::string sendEntry(std::string_view frame);
std::string receiveEntry(std::string_view frame);

// A request's text with its CRC appended, for frames built from values that
// the build chooses (the restart and reset values).
std::string withCrc(std::string_view frameText);

}  // namespace console::e2e
