/*
 * Builds the surroundings in which a main window can be tested without real ports, time, boxes or
 * programs. The constructor makes sure a Qt application exists and points the services at the
 * harness's own doubles; open() then creates windows on those services. Tests drive a window by
 * control and timer name and read the outcome from the doubles or the settings store. Since the
 * services point into the harness, it must outlive every window it opens.
 */
#include "support/window_harness.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <stdexcept>

#include "apps/editions/editions.h"
#include "console/entry_guard.h"
#include "win/settings_store.h"

namespace console::testing {

void ensureApplication() {
    if (QApplication::instance() == nullptr) {
        // QApplication keeps references to argc and argv for its whole life, so they must be
        // static.
        static int argc = 1;
        static char name[] = "tq8_ui_test";
        static char* argv[] = {name, nullptr};
        // Never destroyed: torn down among the other statics at exit, the
        // application would remove its fonts through Qt globals already gone.
        new QApplication(argc, argv);
    }
}

QString shownText(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return label->text();
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
        return group->title();
    }
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        return button->text();
    }
    if (const auto* box = qobject_cast<const QLineEdit*>(widget)) {
        return box->text();
    }
    if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
        return list->currentText();
    }
    // Reached for null as well, since qobject_cast of a null pointer gives null.
    return {};
}

const EditionProfile& thermocoupleProfile() {
    return apps::profileNamed("tq8t_console");
}

const EditionProfile& legacyRtdProfile() {
    return apps::profileNamed("tq8r_console");
}

WindowHarness::WindowHarness() {
    ensureApplication();
    // A binding failure is kept outside the harness, so it is cleared here and again in the
    // destructor; one test's failure can't reach the next.
    clearBindingFailure();
    // With an empty list no port can be opened until a test names some.
    pcomm.openOnly({});
    services.pcomm = &pcomm;
    services.ticks = clock.source();
    services.newTimer = [this] {
        auto timer = std::make_unique<forms::ManualTimer>();
        // The caller owns the timer and this list only observes it, so an entry dangles once its
        // owner is gone.
        timers.push_back(timer.get());
        return timer;
    };
    services.messages = &messages;
    services.shell = &shell;
    services.programs = &programs;
    services.events = &events;
    services.settingsName = kSettingsName;
}

WindowHarness::~WindowHarness() {
    clearBindingFailure();
}

std::unique_ptr<frmMain> WindowHarness::open(const EditionProfile& profile) {
    return std::make_unique<frmMain>(profile, services);
}

forms::ManualTimer& WindowHarness::manual(frmMain& window, std::string_view name) {
    GuardedTimer* timer = window.timer(name);
    if (timer == nullptr) {
        throw std::invalid_argument("the window has no timer named " + std::string(name));
    }
    // Goes through the guard to the timer that newTimer made; any other type would throw
    // std::bad_cast.
    return dynamic_cast<forms::ManualTimer&>(timer->inner());
}

void WindowHarness::store(const std::string& key, const std::string& value) {
    win::SaveSetting(kSettingsName, "Config", key, value);
}

std::string WindowHarness::stored(const std::string& key) const {
    return win::GetSetting(kSettingsName, "Config", key, "");
}

QString WindowHarness::settingsFile() const {
    return QString::fromStdString(configHome_.path()) + QStringLiteral("/") +
           QString::fromLatin1(kSettingsName) + QStringLiteral(".ini");
}

void WindowHarness::click(frmMain& window, std::string_view name) {
    auto* button = window.control<QAbstractButton>(name);
    // A failed ASSERT only leaves this function, so the calling test carries on after the failure
    // is recorded.
    ASSERT_NE(button, nullptr) << name;
    // A disabled button takes no click, as on screen. A hidden one is still
    // pressed: that is how a test reaches the routine behind a button the
    // layout hides.
    if (button->isEnabled()) {
        button->click();
    }
}

QComboBox& WindowHarness::list(frmMain& window, std::string_view name) {
    auto* combo = window.control<QComboBox>(name);
    if (combo == nullptr) {
        // A reference can't stand for a missing list, so this throws where click() records a
        // failure.
        throw std::runtime_error("no list named " + std::string(name));
    }
    return *combo;
}

QStringList WindowHarness::entries(frmMain& window, std::string_view name) {
    QComboBox& combo = list(window, name);
    QStringList out;
    for (int i = 0; i < combo.count(); ++i) {
        out << combo.itemText(i);
    }
    return out;
}

}  // namespace console::testing
