// The main window's retired utilities, called directly as nothing in the
// window calls them: the reply wait, the monitor file, the browser launch
// and the layering of the window.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "console/mod_on_top.h"
#include "console/web_site.h"
#include "requests_window_fixture.h"
#include "tq8/build_settings.h"
#include "win/window_layering.h"

namespace console::testing {
namespace {

namespace fs = std::filesystem;

const Bytes kCh1Reply{0x01, 0x03, 0x02, 0x00, 0xFD, 0x79, 0xC5};

class WaitReplyTest : public RequestWindowTest {
  protected:
    // The window, and every pass of a wait taking 10 ms from then on.
    void open() {
        openWindow();
        harness.events.onEveryCall([this] { harness.clock.advance(10); });
        baseline_ = harness.events.calls();
    }
    std::size_t passes() const { return harness.events.calls() - baseline_; }

  private:
    std::size_t baseline_ = 0;
};

TEST_F(WaitReplyTest, AWaitOfZeroOrLessLetsNoEventsRun) {
    open();
    const std::int16_t flag = -1;
    window->WaitReply(0, flag);
    window->WaitReply(-5, flag);
    EXPECT_EQ(passes(), 0u);
}

TEST_F(WaitReplyTest, AFalseFlagWaitsTheFullTimeWhateverRecvOKHolds) {
    open();
    const std::int16_t flag = 0;
    for (const bool recvOK : {false, true}) {
        window->RecvOK = recvOK;
        const std::uint32_t start = harness.clock.now();
        const std::size_t before = passes();
        window->WaitReply(100, flag);
        EXPECT_EQ(passes() - before, 10u) << recvOK;
        EXPECT_EQ(harness.clock.now() - start, 100u) << recvOK;
    }
}

TEST_F(WaitReplyTest, ATrueFlagEndsAtThePassWhereAReplyIsAccepted) {
    open();
    const std::int16_t flag = -1;
    press("Command8");
    // The reply arrives and its delay ends while the third pass lets events run.
    harness.events.onCall(harness.events.calls() + 3, [this] { reply(kCh1Reply); });
    window->WaitReply(5000, flag);
    EXPECT_EQ(passes(), 3u);
    EXPECT_TRUE(window->RecvOK);
    EXPECT_EQ(textOf("CH1"), "25.3");

    // RecvOK stays true: from now on every such wait ends at its first pass.
    window->WaitReply(5000, flag);
    EXPECT_EQ(passes(), 4u);
}

// A private $XDG_DATA_HOME for the monitor file.
class MonitorFileTest : public RequestWindowTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dataHome_.isValid());
        const char* old = std::getenv("XDG_DATA_HOME");
        hadOld_ = old != nullptr;
        old_ = hadOld_ ? old : "";
        setenv("XDG_DATA_HOME", dataHome_.path().toUtf8().constData(), 1);
    }
    void TearDown() override {
        if (hadOld_) {
            setenv("XDG_DATA_HOME", old_.c_str(), 1);
        } else {
            unsetenv("XDG_DATA_HOME");
        }
    }
    fs::path home() const { return dataHome_.path().toStdString(); }
    fs::path file() const { return home() / "dtat" / "ccc.txt"; }
    static std::string contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

  private:
    QTemporaryDir dataHome_;
    std::string old_;
    bool hadOld_ = false;
};

TEST_F(MonitorFileTest, SavesTheWholeMonitorTextInUtf8WithCrLfAndReplacesAnEarlierFile) {
    openWindow();
    fs::create_directory(home() / "dtat");
    std::ofstream(file()) << std::string(5000, 'x');
    window->monitor().setText(" ");
    press("Command8");
    reply(kCh1Reply);
    const std::string text = window->monitor().text();
    ASSERT_NE(text.find("接收: \r\n01 03 02 00 FD 79 C5\r\n"), std::string::npos);

    window->SaveMonitorText();
    EXPECT_EQ(contents(file()), text + "\r\n");
    EXPECT_TRUE(harness.messages.shown.empty());
}

TEST_F(MonitorFileTest, WithoutItsFolderOrWithAFolderInItsPlaceNothingIsWritten) {
    openWindow();
    window->SaveMonitorText();
    EXPECT_TRUE(fs::is_empty(home()));

    fs::create_directories(file());  // ccc.txt is a folder: the file cannot be written
    window->SaveMonitorText();
    EXPECT_TRUE(fs::is_empty(file()));
    EXPECT_EQ(std::distance(fs::directory_iterator(home() / "dtat"), fs::directory_iterator()), 1);
    EXPECT_TRUE(harness.messages.shown.empty());
}

TEST_F(RequestWindowTest, OpenWebSiteStartsTheBrowserOnTheSecondAddress) {
    openWindow();
    for (const std::int64_t taskId : {std::int64_t{4711}, std::int64_t{0}}) {
        harness.programs.taskId = taskId;  // 0: no browser at the path
        window->OpenWebSite();
    }
    const std::string line =
        R"(C:\Program Files\Internet Explorer\iexplore.exe  )" + std::string(tq8::kSecondUrl) + " ";
    const win::RecordingProgramStart::Start start{line, 4};
    EXPECT_EQ(harness.programs.starts,
              (std::vector<win::RecordingProgramStart::Start>{start, start}));
    EXPECT_NE(std::string(tq8::kSecondUrl), std::string(tq8::kMakerUrl));
    EXPECT_TRUE(harness.messages.shown.empty());
    EXPECT_TRUE(harness.shell.requests.empty());
}

class WindowOnTopTest : public RequestWindowTest {
  protected:
    void SetUp() override {
        openWindow();
        window->show();
        place = window->geometry();
    }
    bool has(Qt::WindowType flag) const { return window->windowFlags().testFlag(flag); }
    std::int32_t exStyle() const { return win::GetWindowLongA(window.get(), win::GWL_EXSTYLE); }

    QRect place;
};

TEST_F(WindowOnTopTest, ClampsTheOpacityAndWritesItBack) {
    struct Case {
        std::int32_t opacity;
        std::int32_t clamped;
    };
    for (const Case c : {Case{300, 255}, Case{-5, 0}, Case{128, 128}, Case{255, 255}}) {
        std::int32_t opacity = c.opacity;
        ModOnTop::SetWindowOnTop(*window, 0, opacity, 0);
        EXPECT_EQ(opacity, c.clamped) << c.opacity;
        EXPECT_DOUBLE_EQ(window->windowOpacity(), c.clamped / 255.0) << c.opacity;
        EXPECT_NE(exStyle() & win::WS_EX_LAYERED, 0);
    }
}

TEST_F(WindowOnTopTest, ClickThroughAndTopmostReachTheQtWindowWhichStaysShownInPlace) {
    struct Case {
        std::int16_t topmost;
        std::int16_t clickThrough;
        bool onTop;
        bool transparent;
    };
    const Case cases[] = {
        {-1, -1, true, true},
        {-1, 0, true, false},  // clears WS_EX_TRANSPARENT, keeps WS_EX_LAYERED
        {1, 0, false, false},  // only -1 is true here
        {0, 1, false, true},   // any click-through flag but 0 counts
        {-1, -1, true, true},
        {0, 0, false, false},
    };
    for (const Case& c : cases) {
        std::int32_t opacity = 200;
        ModOnTop::SetWindowOnTop(*window, c.topmost, opacity, c.clickThrough);
        const std::string what = std::to_string(c.topmost) + "/" + std::to_string(c.clickThrough);
        EXPECT_EQ(has(Qt::WindowStaysOnTopHint), c.onTop) << what;
        EXPECT_EQ(has(Qt::WindowTransparentForInput), c.transparent) << what;
        EXPECT_EQ(exStyle(), win::WS_EX_LAYERED | (c.transparent ? win::WS_EX_TRANSPARENT : 0) |
                                 (c.onTop ? win::WS_EX_TOPMOST : 0))
            << what;
        EXPECT_TRUE(window->isVisible()) << what;
        EXPECT_EQ(window->geometry(), place) << what;
    }
}

}  // namespace
}  // namespace console::testing
