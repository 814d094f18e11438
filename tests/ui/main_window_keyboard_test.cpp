// The main window from the keyboard: where the focus starts, the Tab order in
// every edition, and Tab in the monitor box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "apps/editions/editions.h"
#include "splash_app_environment.h"
#include "support/window_harness.h"

namespace console {
namespace {

using testing::WindowHarness;

// The controls in the order Tab visits them: the port panel, the station box
// and its buttons (whose places differ by edition), the panels left to right
// and top to bottom, the monitor and "CLR" last.
const std::vector<std::string> kPortPanel{"ComboPort", "Combt", "StopBit", "cmdOpenPort",
                                          "Parity"};  // "关闭" is disabled
const std::vector<std::string> kPanels{
    // live temperatures
    "CH1", "Command8", "CH2", "Command9", "CH3", "Command10", "CH4", "Command11", "CH5",
    "Command31", "CH6", "Command30", "CH7", "Command29", "CH8", "Command28", "Command12",
    // offsets
    "Command24", "Command3", "just1", "Command2", "Command13", "just2", "Command14", "Command15",
    "just3", "Command16", "Command17", "just4", "Command18", "Command38", "just5", "Command39",
    "Command37", "just6", "Command36", "Command35", "just7", "Command34", "Command33", "just8",
    "Command32", "Command19", "Command22",
    // sensor types
    "Command56", "Command26", "Array_type_CH1", "Command27", "Command41", "Array_type_CH2",
    "Command40", "Command43", "Array_type_CH3", "Command42", "Command45", "Array_type_CH4",
    "Command44", "Command47", "Array_type_CH5", "Command46", "Command49", "Array_type_CH6",
    "Command48", "Command51", "Array_type_CH7", "Command50", "Command53", "Array_type_CH8",
    "Command52", "Command55", "Command54",
    // module settings
    "Command21", "fhGPRSaddr", "Command20", "Command6", "bt", "Command7", "NtcTemp", "Command25",
    "random_ID", "Command58", "Command64", "usart_stop", "Command65", "Command60", "usart_PS",
    "Command57",
    // the monitor
    "txtMonitor", "Command23"};

// The control that holds the focus, by name: an editable list's own line
// edit counts as the list.
std::string focusedName() {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) {
        return "";
    }
    if (auto* list = qobject_cast<QComboBox*>(focus->parentWidget())) {
        focus = list;
    }
    return focus->objectName().toStdString();
}

class KeyboardTest : public ::testing::Test {
  protected:
    void open(const EditionProfile& profile) {
        h.pcomm.openOnly({1});
        window = h.open(profile);
        window->show();
        QApplication::setActiveWindow(window.get());
        QCoreApplication::processEvents();
    }

    // Names the focus visits from the current one, pressing key until the
    // focus comes back where it started (or gives up after a full round more).
    std::vector<std::string> walk(Qt::Key key, std::size_t limit) {
        std::vector<std::string> visited{focusedName()};
        while (visited.size() <= limit) {
            QTest::keyClick(QApplication::focusWidget(), key);
            if (focusedName() == visited.front()) {
                break;
            }
            visited.push_back(focusedName());
        }
        return visited;
    }

    WindowHarness h;
    std::unique_ptr<frmMain> window;
};

TEST_F(KeyboardTest, TheWindowOpensOnThePortListAndSpaceSendsNothing) {
    open(testing::thermocoupleProfile());
    EXPECT_EQ(focusedName(), "ComboPort");

    h.pcomm.clearCalls();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    window->control<QComboBox>("ComboPort")->hidePopup();
    EXPECT_TRUE(h.pcomm.callsTo("sio_write").empty());
    EXPECT_TRUE(h.messages.shown.empty());
}

TEST_F(KeyboardTest, TabFollowsTheReadingOrderInEveryEdition) {
    struct Case {
        const char* edition;
        std::vector<std::string> station;  // the station box and the buttons beside it
        bool moduleTemperature;
    };
    const std::vector<Case> cases{
        {"tq8t_console", {"Slaveaddr", "Command61", "Command59"}, true},
        {"tq8r2_console", {"Slaveaddr", "Command59", "Command61"}, false},
        {"tq8r_console", {"Slaveaddr", "Command59"}, false},  // no reset button
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edition);
        open(apps::profileNamed(c.edition));
        std::vector<std::string> expected = kPortPanel;
        expected.insert(expected.end(), c.station.begin(), c.station.end());
        for (const std::string& name : kPanels) {
            if (c.moduleTemperature || (name != "NtcTemp" && name != "Command25")) {
                expected.push_back(name);
            }
        }

        ASSERT_EQ(focusedName(), "ComboPort");
        EXPECT_EQ(walk(Qt::Key_Tab, expected.size()), expected);

        // Shift+Tab walks the same round backwards.
        std::vector<std::string> backwards{expected.front()};
        backwards.insert(backwards.end(), expected.rbegin(), std::prev(expected.rend()));
        EXPECT_EQ(walk(Qt::Key_Backtab, expected.size()), backwards);
        window.reset();
    }
}

TEST_F(KeyboardTest, TabInTheMonitorMovesTheFocusAndWritesNothing) {
    open(testing::thermocoupleProfile());
    auto* monitor = window->control<QPlainTextEdit>("txtMonitor");
    const std::string before = window->monitor().text();

    monitor->setFocus(Qt::TabFocusReason);
    QTest::keyClick(monitor, Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "Command23");

    monitor->setFocus(Qt::TabFocusReason);
    QTest::keyClick(monitor, Qt::Key_Backtab);
    EXPECT_EQ(focusedName(), "Command57");

    monitor->setFocus(Qt::TabFocusReason);
    QTest::keyClick(monitor, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focusedName(), "Command57");

    EXPECT_EQ(window->monitor().text(), before);
}

}  // namespace
}  // namespace console
