// What a test of the main window needs: a Qt application, edition profiles,
// and services made of doubles (recording serial routines, hand-fired timers,
// a set clock, recording boxes and shell), with the settings store in a
// temporary folder.
#pragma once

#include <QComboBox>
#include <QString>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "console/frm_main.h"
#include "console/logic/edition_profile.h"
#include "console/services.h"
#include "forms/manual_timer.h"
#include "forms/message_box.h"
#include "forms/recording_event_pump.h"
#include "tests/support/fake_pcomm.h"
#include "tests/support/scratch_ports.h"
#include "win/program_start.h"
#include "win/shell_execute.h"
#include "win/tick_count.h"

namespace console::testing {

// The Qt application every widget test needs; created on first use.
void ensureApplication();

// The profiles of tq8t_console and of tq8r_console (the legacy RTD edition:
// no reset button, module temperature hidden, other places).
const EditionProfile& thermocoupleProfile();
const EditionProfile& legacyRtdProfile();

// What a control shows as its text: a label's or button's caption, a group
// box's title, a box's text, a list's current text; empty for anything else.
QString shownText(const QWidget* widget);

class WindowHarness {
  public:
    // The name the settings are kept under: <XDG_CONFIG_HOME>/<kSettingsName>.ini.
    static constexpr const char* kSettingsName = "tq8_window_test";

    WindowHarness();
    ~WindowHarness();
    WindowHarness(const WindowHarness&) = delete;
    WindowHarness& operator=(const WindowHarness&) = delete;

    // A new main window over these services; its load has run.
    std::unique_ptr<frmMain> open(const EditionProfile& profile = thermocoupleProfile());

    // The hand-fired timer under one of the window's timers.
    static forms::ManualTimer& manual(frmMain& window, std::string_view name);

    // Settings store, section "Config".
    void store(const std::string& key, const std::string& value);
    std::string stored(const std::string& key) const;  // "" when absent
    QString settingsFile() const;

    // Clicks a button of the window by name (fails the test when missing).
    static void click(frmMain& window, std::string_view name);
    static QComboBox& list(frmMain& window, std::string_view name);
    static QStringList entries(frmMain& window, std::string_view name);

    serial::testing::FakePcomm pcomm;
    win::ManualClock clock;
    forms::RecordingMessageBoxes messages;
    win::RecordingShell shell;
    win::RecordingProgramStart programs;
    forms::RecordingEventPump events;
    Services services;
    std::vector<forms::ManualTimer*> timers;  // every timer handed out, in order

  private:
    // The settings store's folder ($XDG_CONFIG_HOME) while the harness lives.
    tq8test::ConfigHome configHome_;
};

}  // namespace console::testing
