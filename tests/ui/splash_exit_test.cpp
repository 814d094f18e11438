// How the splash ends the program: with the last window, or with the status
// of a missing serial library when the main window's load finds it missing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "apps/editions/editions.h"
#include "console/entry_guard.h"
#include "console/frm_splash.h"
#include "console/splash_main.h"
#include "splash_app_environment.h"
#include "support/window_harness.h"

namespace console {
namespace {

// Runs the event loop until the program ends; a loop still running after a
// generous bound ends with a status no test expects.
int runUntilTheProgramEnds() {
    constexpr int kNeverExpected = 99;
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, [] { QCoreApplication::exit(kNeverExpected); });
    bound.start(10000);
    return QApplication::exec();
}

forms::ManualTimer& timerOf(frmSplash& splash) {
    return dynamic_cast<forms::ManualTimer&>(splash.Timer1());
}

TEST(SplashExitTest, ClosingTheSplashBeforeTheMainWindowEndsTheProgram) {
    testing::WindowHarness h;
    QPointer<frmSplash> splash =
        Main(apps::profileNamed("tq8t_console"), h.services, [] { return nullptr; });
    QTimer::singleShot(0, [&] { QTest::mouseClick(splash, Qt::LeftButton, {}, QPoint(50, 50)); });
    EXPECT_EQ(runUntilTheProgramEnds(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(splash.isNull());
}

TEST(SplashExitTest, MissingSerialRoutineInTheMainWindowLoadIsReportedAndEndsTheProgram) {
    testing::WindowHarness h;
    int loads = 0;
    QPointer<frmSplash> splash =
        Main(apps::profileNamed("tq8t_console"), h.services, [&]() -> QWidget* {
            ++loads;
            throw serial::PcommBindingError("no routine sio_open in libpcomm.so");
        });
    for (int i = 0; i < 15; ++i) {
        timerOf(*splash).fire();
    }
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].title, "tq8t_console");
    EXPECT_NE(h.messages.shown[0].text.find("sio_open"), std::string::npos);
    EXPECT_EQ(h.messages.shown[0].icon, forms::MessageIcon::Critical);

    // Later ticks stand aside: no second load, no second box.
    for (int i = 0; i < 10; ++i) {
        timerOf(*splash).fire();
    }
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(splash->SplashTicks(), 15);

    EXPECT_EQ(runUntilTheProgramEnds(), kExitBindingError);
    delete splash.data();
}

}  // namespace
}  // namespace console
