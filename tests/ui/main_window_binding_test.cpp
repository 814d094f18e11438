// A serial routine that cannot be bound, met in the load, a click, a timer
// tick or a step of the detector: one box naming it, a clean exit status,
// nothing unwinds through Qt.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <ostream>

#include "console/entry_guard.h"
#include "support/window_harness.h"

namespace console {
namespace {

using testing::WindowHarness;

enum class Where { Load, OpenClick, PollTick, DetectorTick };

struct Case {
    const char* routine;
    Where where;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.routine;
}

class BindingErrorTest : public ::testing::TestWithParam<Case> {};

TEST_P(BindingErrorTest, ShowsOneBoxNamingTheRoutineAndEndsTheProgram) {
    const Case c = GetParam();
    WindowHarness harness;
    harness.pcomm.openOnly({2});
    if (c.where == Where::Load) {
        harness.pcomm.missing = {c.routine};
    }
    std::unique_ptr<frmMain> window;
    ASSERT_NO_THROW(window = harness.open());
    if (c.where != Where::Load) {
        EXPECT_FALSE(bindingFailed());
        harness.pcomm.missing = {c.routine};
        if (c.where == Where::OpenClick) {
            ASSERT_NO_THROW(WindowHarness::click(*window, "cmdOpenPort"));
        } else if (c.where == Where::DetectorTick) {
            // COM1 does not open; COM2 opens and gets the probe.
            forms::ManualTimer& detector = WindowHarness::manual(*window, "detectorTimer");
            WindowHarness::click(*window, "Command1");
            ASSERT_NO_THROW(detector.fire());
            ASSERT_NO_THROW(detector.fire());
            EXPECT_FALSE(detector.enabled());
            EXPECT_FALSE(window->oComm().PortOpen());
            EXPECT_EQ(window->monitor().text().find("检测完成!"), std::string::npos);
        } else {
            harness.pcomm.missing.clear();
            WindowHarness::click(*window, "cmdOpenPort");
            ASSERT_TRUE(window->oComm().PortOpen());
            harness.pcomm.missing = {c.routine};
            ASSERT_NO_THROW(WindowHarness::manual(*window, "timerPCComm").fire());
        }
    }
    EXPECT_TRUE(bindingFailed());
    ASSERT_EQ(harness.messages.shown.size(), 1u);
    const auto& box = harness.messages.shown[0];
    EXPECT_TRUE(box.text.starts_with("无法使用串口函数库：")) << box.text;
    EXPECT_NE(box.text.find(c.routine), std::string::npos) << box.text;
    EXPECT_EQ(box.title, "tq8t_console");
    EXPECT_EQ(box.icon, forms::MessageIcon::Critical);

    // Later handlers stand aside: no second box, no exception.
    harness.pcomm.missing = {"sio_open", "sio_close", "sio_read", "sio_ioctl"};
    ASSERT_NO_THROW(WindowHarness::click(*window, "cmdOpenPort"));
    ASSERT_NO_THROW(WindowHarness::click(*window, "cmdClosePort"));
    EXPECT_EQ(harness.messages.shown.size(), 1u);

    EXPECT_EQ(QCoreApplication::exec(), kExitBindingError);
    // Closing and destroying the window let nothing escape either.
    ASSERT_NO_THROW(window->close());
    window.reset();
}

INSTANTIATE_TEST_SUITE_P(Routines, BindingErrorTest,
                         ::testing::Values(Case{"sio_open", Where::Load},
                                           Case{"sio_ioctl", Where::OpenClick},
                                           Case{"sio_read", Where::PollTick},
                                           Case{"sio_write", Where::DetectorTick}));

}  // namespace
}  // namespace console
