// The splash window: its layout, the start-up sequence of its timer, the
// activation rule, clicks and the link label.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <memory>
#include <vector>

#include "apps/editions/editions.h"
#include "console/frm_splash.h"
#include "console/splash_main.h"
#include "splash_app_environment.h"
#include "support/window_harness.h"
#include "tq8/build_settings.h"

namespace console {
namespace {

using testing::WindowHarness;

// Keeps every activation from the window it filters.
class NoActivation : public QObject {
  public:
    bool eventFilter(QObject*, QEvent* event) override {
        // Returning true ends the delivery, so the filtered window's own handler never runs for
        // the activation; every other event passes through.
        return event->type() == QEvent::WindowActivate;
    }
};

// The splash deletes itself after it closes, so the fixture holds it in a QPointer that turns null
// at that moment, while the main windows it asks for stay in mains. Time is moved by hand: tick()
// fires the splash's timer, and deleted() lets a pending deletion happen.
class SplashTest : public ::testing::Test {
  protected:
    void TearDown() override {
        // Deleting through a null pointer does nothing, so this also suits tests whose splash has
        // already gone. It runs before the members are destroyed, while the services and the
        // callback's fixture still exist.
        delete splash.data();
        mains.clear();
    }

    // Main as the program runs it, with a recorder for the main window.
    frmSplash* start() {
        splash =
            Main(apps::profileNamed("tq8t_console"), h.services, [this] { return openMain(); });
        return splash;
    }

    // The splash gets a plain pointer and ownership stays in mains, so mains.size() tells how
    // often a main window was asked for.
    QWidget* openMain() {
        mains.push_back(std::make_unique<QWidget>());
        mains.back()->show();
        return mains.back().get();
    }

    // Needs a live splash. The cast to a reference throws std::bad_cast if the splash was given
    // some other kind of timer.
    forms::ManualTimer& timer1() { return dynamic_cast<forms::ManualTimer&>(splash->Timer1()); }

    void tick(int count) {
        for (int i = 0; i < count; ++i) {
            // The timer is looked up afresh for every tick. The tick that closes the splash only
            // schedules its deletion, so the splash can still be queried until deleted() is
            // called.
            timer1().fire();
        }
    }

    void activate() {
        QEvent event(QEvent::WindowActivate);
        // sendEvent delivers at once, so the result doesn't depend on a window manager or on a
        // running event loop.
        QApplication::sendEvent(splash, &event);
    }

    bool deleted() {
        // No event loop runs here to carry out a deferred deletion, so it is forced. Once this
        // returns true, timer1() and child() must not be used until a new splash is set.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return splash.isNull();
    }

    template <typename T>
    T* child(const char* name) {
        // The search goes through all descendants, so the labels inside Frame1 are found too; the
        // result is null when name or type doesn't match.
        return splash->findChild<T*>(QString::fromLatin1(name));
    }

    // Declared first and so destroyed last, because the splash works on these services.
    WindowHarness h;
    QPointer<frmSplash> splash;
    std::vector<std::unique_ptr<QWidget>> mains;
};

TEST_F(SplashTest, WindowAndControlsAsDesigned) {
    // The flag is shared by all splashes and other tests change it, so it is set before this one
    // is built.
    SplashAutoClose = false;
    splash = new frmSplash(apps::profileNamed("tq8t_console"), h.services,
                           [this] { return openMain(); });

    EXPECT_EQ(splash->windowType(), Qt::SplashScreen);  // no task-bar button
    EXPECT_TRUE(splash->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(splash->testAttribute(Qt::WA_QuitOnClose));
    EXPECT_EQ(splash->windowTitle(), QStringLiteral("Form1"));
    EXPECT_EQ(splash->size(), QSize(801, 712));
    const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
    // Centring halves whole pixels, so one pixel of rounding is allowed.
    EXPECT_LE((splash->geometry().center() - screenCentre).manhattanLength(), 1);

    struct Row {
        const char* name;
        const char* container;
        // Relative to the container, so Label1 is placed inside Frame1 and not inside the window.
        QRect geometry;
        QString text;
        int pointSize;  // 0: not set by the design
    };
    const Row rows[] = {
        {"Frame1", "frmSplash", QRect(0, 642, 802, 67), QStringLiteral("版权信息"), 0},
        {"Label1", "Frame1", QRect(9, 18, 484, 19),
         QStringLiteral("TQ8-T温度变送模块调试软件 Corvane V1.0"), 9},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QWidget* w = child<QWidget>(row.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->parentWidget()->objectName(), QString::fromLatin1(row.container));
        EXPECT_EQ(w->geometry(), row.geometry);
        if (auto* box = qobject_cast<QGroupBox*>(w)) {
            EXPECT_EQ(box->title(), row.text);
        } else {
            EXPECT_EQ(qobject_cast<QLabel*>(w)->text(), row.text);
        }
        if (row.pointSize != 0) {
            EXPECT_EQ(w->font().pointSize(), row.pointSize);
        }
    }

    // The address sizes itself to its text and keeps its designed right edge.
    auto* url = child<QLabel>("labURL");
    ASSERT_NE(url, nullptr);
    EXPECT_EQ(url->parentWidget()->objectName(), QStringLiteral("Frame1"));
    EXPECT_EQ(url->text(), QString::fromUtf8(tq8::kMakerUrl));
    EXPECT_TRUE(url->alignment().testFlag(Qt::AlignRight));
    EXPECT_EQ(url->font().pointSize(), 9);
    EXPECT_EQ(url->size(), url->sizeHint());
    // QRect::right() is the last column inside the rectangle, hence the -1: 7350 / 15 is 490, so
    // the edge is column 489.
    EXPECT_EQ(url->geometry().right(), (5190 + 2160) / 15 - 1);
    EXPECT_EQ(url->y(), 540 / 15);

    EXPECT_FALSE(splash->Timer1().enabled());
    EXPECT_EQ(splash->Timer1().interval(), 100);
}

// The stages are checked on both sides of each limit: 14 ticks open nothing and the 15th opens the
// main window, 19 leave the splash visible and the 20th closes it.
TEST_F(SplashTest, MainWindowAtTheFifteenthTickAndSplashClosedAtTheTwentieth) {
    start();
    EXPECT_TRUE(SplashAutoClose);
    ASSERT_TRUE(timer1().enabled()) << "showing the splash starts its timer";

    tick(14);
    EXPECT_TRUE(mains.empty());
    tick(1);
    ASSERT_EQ(mains.size(), 1u);
    EXPECT_FALSE(SplashAutoClose);
    EXPECT_TRUE(splash->isVisible());

    tick(4);
    EXPECT_EQ(mains.size(), 1u);
    EXPECT_TRUE(splash->isVisible());
    tick(1);
    EXPECT_FALSE(splash->isVisible());
    EXPECT_FALSE(timer1().enabled());
    EXPECT_EQ(splash->SplashTicks(), 0);
    EXPECT_TRUE(deleted());
    EXPECT_EQ(mains.size(), 1u);
    EXPECT_TRUE(mains[0]->isVisible());
}

TEST_F(SplashTest, TicksDueWhileTheMainWindowLoadsAreNotMadeUp) {
    // Inside the 15th tick a box of the main window's load runs an event loop
    // in which the splash timer falls due again.
    splash = Main(apps::profileNamed("tq8t_console"), h.services, [this] {
        // These three fires happen inside the 15th tick and must be dropped. If they counted, the
        // splash would stand at 18 and close two ticks later, not at 15 + 5 = 20.
        tick(3);
        return openMain();
    });
    tick(15);
    ASSERT_EQ(mains.size(), 1u);
    EXPECT_EQ(splash->SplashTicks(), 15);
    tick(4);
    EXPECT_TRUE(splash->isVisible());
    tick(1);
    EXPECT_FALSE(splash->isVisible());
}

TEST_F(SplashTest, FirstShowStartsTheTimerOnlyWhileAutoCloseIsSet) {
    for (const bool autoClose : {true, false}) {
        SCOPED_TRACE(autoClose);
        SplashAutoClose = autoClose;
        splash = new frmSplash(apps::profileNamed("tq8t_console"), h.services,
                               [this] { return openMain(); });
        NoActivation noActivation;  // a window manager that leaves the splash inactive
        // Activation can start the timer as well, so it is filtered out here; what remains is the
        // effect of showing the window.
        splash->installEventFilter(&noActivation);
        splash->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(splash->Timer1().enabled(), autoClose);
        delete splash.data();
    }
}

TEST_F(SplashTest, ActivationBeforeTheMainWindowKeepsTheCountGoing) {
    start();
    tick(5);
    timer1().setEnabled(false);  // as if something had stopped it
    activate();
    EXPECT_TRUE(timer1().enabled());
    EXPECT_EQ(splash->SplashTicks(), 5);
    // 5 + 10 makes 15, so the main window opens only if the activation kept the earlier count.
    tick(10);
    EXPECT_EQ(mains.size(), 1u);
}

TEST_F(SplashTest, ActivationAfterTheMainWindowKeepsTheSplashOpenUntilClicked) {
    start();
    // One tick past the opening of the main window; without the activation, four more would close
    // the splash.
    tick(16);
    activate();  // e.g. a click on its group box brought it to the front
    EXPECT_FALSE(timer1().enabled());
    tick(10);
    EXPECT_TRUE(splash->isVisible());

    // The group box begins at y = 642, so this point lies on the picture.
    QTest::mouseClick(splash, Qt::LeftButton, {}, QPoint(400, 300));
    EXPECT_TRUE(deleted());
    EXPECT_TRUE(mains[0]->isVisible());
}

TEST_F(SplashTest, ClickOnThePictureClosesTheSplashAtOnce) {
    struct Case {
        int ticksBefore;
        std::size_t mainWindows;
    };
    for (const Case c : {Case{3, 0u}, Case{17, 1u}}) {
        SCOPED_TRACE(c.ticksBefore);
        // Each case counts its own main windows: 3 ticks end before one is opened, 17 come after
        // it.
        mains.clear();
        start();
        tick(c.ticksBefore);
        QTest::mouseClick(splash, Qt::LeftButton, {}, QPoint(400, 300));
        EXPECT_FALSE(timer1().enabled());
        EXPECT_TRUE(deleted());
        EXPECT_EQ(mains.size(), c.mainWindows);
    }
}

TEST_F(SplashTest, ClicksInsideTheGroupBoxAreNotClicksOnTheWindow) {
    start();
    for (const char* name : {"Frame1", "Label1", "labURL"}) {
        SCOPED_TRACE(name);
        QWidget* target = child<QWidget>(name);
        ASSERT_NE(target, nullptr);
        // Both labels end left of x = 700, so this click reaches the group box itself and not a
        // label on it.
        const QPoint inside =
            name == std::string_view("Frame1") ? QPoint(700, 40) : target->rect().center();
        QTest::mouseClick(target, Qt::LeftButton, {}, inside);
        EXPECT_TRUE(splash->isVisible());
    }
}

TEST_F(SplashTest, LinkLabelOpensTheAddressWithTheDefaultVerbWithoutActivating) {
    start();
    tick(2);
    QTest::mouseClick(child<QLabel>("labURL"), Qt::LeftButton);

    ASSERT_EQ(h.shell.requests.size(), 1u);
    const win::ShellRequest& request = h.shell.requests[0];
    EXPECT_EQ(request.operation, "");
    EXPECT_EQ(request.file, tq8::kMakerUrl);
    EXPECT_EQ(request.parameters, "");
    EXPECT_EQ(request.directory, "");
    EXPECT_EQ(request.showCommand, 4);

    EXPECT_TRUE(timer1().enabled());
    // 2 + 13 makes 15: the click on the link neither stopped the timer nor lost a tick.
    tick(13);
    EXPECT_EQ(mains.size(), 1u);
}

TEST_F(SplashTest, LinkColourFollowsTheMouse) {
    start();
    auto* url = child<QLabel>("labURL");
    // Reads the palette on each call, so every check sees the colour of that moment.
    auto colour = [url] { return url->palette().color(QPalette::WindowText); };

    QTest::mouseMove(url, url->rect().center());
    EXPECT_EQ(colour(), QColor(0, 0, 255));
    QTest::mouseMove(splash, QPoint(400, 300));  // the picture changes nothing
    EXPECT_EQ(colour(), QColor(0, 0, 255));
    // Only the move onto the group box around the label turns the link back to black.
    QTest::mouseMove(child<QGroupBox>("Frame1"), QPoint(700, 40));
    EXPECT_EQ(colour(), QColor(0, 0, 0));
}

}  // namespace
}  // namespace console
