// The main window's retired utilities, called directly as nothing in the
// window calls them: the reply wait, the monitor file, the browser launch
// and the layering of the window.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "child_process.h"
#include "console/mod_on_top.h"
#include "console/monitor_file.h"
#include "console/web_site.h"
#include "requests_window_fixture.h"
#include "tq8/build_settings.h"
#include "win/window_layering.h"

namespace console::testing {
namespace {

namespace fs = std::filesystem;

// A complete reply to the request sent by Command8; once accepted, it shows as 25.3 in CH1.
const Bytes kCh1Reply{0x01, 0x03, 0x02, 0x00, 0xFD, 0x79, 0xC5};

// Measures a wait by the number of times it lets events run. The clock stands still by itself, so
// each of those passes has to move it.
class WaitReplyTest : public RequestWindowTest {
  protected:
    // The window, and every pass of a wait taking 10 ms from then on.
    void open() {
        // The window is opened before the baseline is taken, so passes made during its load are
        // not counted.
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
    // Flags are 16-bit numbers here, with -1 for true and 0 for false.
    const std::int16_t flag = -1;
    window->WaitReply(0, flag);
    window->WaitReply(-5, flag);
    EXPECT_EQ(passes(), 0u);
}

TEST_F(WaitReplyTest, AFalseFlagWaitsTheFullTimeWhateverRecvOKHolds) {
    open();
    const std::int16_t flag = 0;
    // RecvOK would end a wait whose flag is true; with a false flag both values must give 100 / 10
    // = 10 passes.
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
    // Three passes are 30 ms of the 5000 allowed, so it was the reply that ended the wait and not
    // the time.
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
        // Kept apart from the text, so that TearDown can tell a variable that was unset from one
        // that was empty.
        hadOld_ = old != nullptr;
        // Copied into a string, because setenv may invalidate the pointer that getenv returned.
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
    fs::path folder() const { return home() / "dtat"; }
    fs::path file() const { return folder() / "ccc.txt"; }
    static std::string contents(const fs::path& path) {
        // Binary mode keeps the line ends as they are on disk, which the CR LF checks rely on.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The folder dtat holding an earlier ccc.txt.
    void earlierFile(const std::string& text) {
        fs::create_directory(folder());
        std::ofstream(file(), std::ios::binary) << text;
    }
    // What the folder dtat holds, by name.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder())) {
            names.push_back(entry.path().filename().string());
        }
        // A directory is listed in no particular order, so the names are sorted before they are
        // compared.
        std::sort(names.begin(), names.end());
        return names;
    }
    // A result of writeMonitorFile carried out of a child process.
    static int status(bool written) { return written ? 1 : 0; }

  private:
    QTemporaryDir dataHome_;
    std::string old_;
    bool hadOld_ = false;
};

TEST_F(MonitorFileTest, SavesTheWholeMonitorTextInUtf8WithCrLfAndReplacesAnEarlierFile) {
    openWindow();
    fs::create_directory(home() / "dtat");
    // Longer than the text saved below, so any part of the old file left behind would show up in
    // the comparison.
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
    // The missing folder is not created either: the data home stays empty.
    EXPECT_TRUE(fs::is_empty(home()));

    fs::create_directories(file());  // ccc.txt is a folder: the file cannot be written
    window->SaveMonitorText();
    EXPECT_TRUE(fs::is_empty(file()));
    // The folder in the file's place is still the only entry, so the failed save left no temporary
    // file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(home() / "dtat"), fs::directory_iterator()), 1);
    EXPECT_TRUE(harness.messages.shown.empty());
}

TEST_F(MonitorFileTest, AFullDiskLeavesTheEarlierFileWhereverTheWritingStops) {
    const std::string earlier(300, 'e');
    const std::string text(200, 'x');
    earlierFile(earlier);
    // The most a file may hold in the child: nothing, part of the text, all of
    // the text but its line end.
    for (const rlim_t limit : {rlim_t{0}, rlim_t{64}, rlim_t{text.size() + 1}}) {
        // The size limit and the ignored signal hold for a whole process, so they are set in a
        // child and never touch the test program.
        const int result = tq8test::runInChild([&] {
            std::signal(SIGXFSZ, SIG_IGN);  // a write beyond the limit then fails with EFBIG
            const rlimit fileSize{limit, limit};
            if (setrlimit(RLIMIT_FSIZE, &fileSize) != 0) {
                // Differs from both results of status(), so a limit that could not be set fails
                // the test instead of passing as a failed write.
                return 2;
            }
            return status(writeMonitorFile(file().string(), text));
        });
        EXPECT_EQ(result, status(false)) << limit;
        EXPECT_EQ(contents(file()), earlier) << limit;
        // The partly written new file must be gone too, not only the earlier one kept.
        EXPECT_EQ(entries(), std::vector<std::string>{"ccc.txt"}) << limit;
    }
}

TEST_F(MonitorFileTest, AFolderThatTakesNoNewFileLeavesTheEarlierOneAsItWas) {
    const std::string earlier = "earlier\r\n";
    earlierFile(earlier);
    // The file itself may be written, its folder takes no new one. Root is
    // not held back by a folder's mode, so root tries as user nobody.
    fs::permissions(file(), fs::perms::all & ~fs::perms::owner_exec & ~fs::perms::group_exec &
                                ~fs::perms::others_exec);
    // A QTemporaryDir is open to its owner alone; user nobody must be able to pass through it to
    // reach the folder.
    fs::permissions(home(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    // No one gets write permission, so no file can be created, renamed or removed in this folder.
    fs::permissions(folder(), fs::perms::owner_read | fs::perms::owner_exec |
                                  fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    const auto save = [this] { return status(writeMonitorFile(file().string(), "new text")); };
    const int result = geteuid() == 0 ? tq8test::runAsNobody(save) : save();
    // Restored before any check can leave the test, since the temporary folder can't be emptied
    // without write permission.
    fs::permissions(folder(), fs::perms::owner_all);
    if (result == -1) {
        GTEST_SKIP() << "cannot run as user nobody";
    }
    EXPECT_EQ(result, status(false));
    EXPECT_EQ(contents(file()), earlier);
    EXPECT_EQ(entries(), std::vector<std::string>{"ccc.txt"});
}

TEST_F(MonitorFileTest, ASymbolicLinkInTheFilesPlaceIsReplacedAndWhatItNamesStays) {
    openWindow();
    window->monitor().setText("monitor text");
    fs::create_directory(folder());
    const fs::path elsewhere = home() / "elsewhere.txt";
    std::ofstream(elsewhere, std::ios::binary) << "elsewhere";
    const fs::path nowhere = home() / "nowhere.txt";
    // One link leads to an existing file and the other to nothing. Writing through them would
    // change the first target and create the second.
    for (const fs::path& target : {elsewhere, nowhere}) {
        // Removes the link or file itself, not what a link names; on the first pass there is
        // nothing to remove, which is no error.
        fs::remove(file());
        fs::create_symlink(target, file());
        window->SaveMonitorText();
        EXPECT_FALSE(fs::is_symlink(file())) << target;
        EXPECT_EQ(contents(file()), "monitor text\r\n") << target;
        EXPECT_EQ(entries(), std::vector<std::string>{"ccc.txt"}) << target;
    }
    EXPECT_EQ(contents(elsewhere), "elsewhere");
    EXPECT_FALSE(fs::exists(nowhere));
}

TEST_F(MonitorFileTest, TheNewFileHasTheModeOfAPlainCreate) {
    fs::create_directory(folder());
    // A plain create asks for 0666 less the mask: 022 gives 0644 and 077 gives 0600. Two masks are
    // needed, because a file always made private would pass with 077 alone.
    for (const mode_t mask : {mode_t{022}, mode_t{077}}) {
        const mode_t before = umask(mask);
        const bool written = writeMonitorFile(file().string(), "text");
        // The mask belongs to the whole process, so it is put back before an assertion can end the
        // test.
        umask(before);
        ASSERT_TRUE(written) << mask;
        struct stat made {};
        ASSERT_EQ(stat(file().c_str(), &made), 0);
        EXPECT_EQ(made.st_mode & 0777, 0666 & ~mask) << mask;
    }
}

TEST_F(RequestWindowTest, OpenWebSiteStartsTheBrowserOnTheSecondAddress) {
    openWindow();
    for (const std::int64_t taskId : {std::int64_t{4711}, std::int64_t{0}}) {
        harness.programs.taskId = taskId;  // 0: no browser at the path
        window->OpenWebSite();
    }
    // The spacing is part of the expected command line: two blanks before the address and one
    // after it.
    const std::string line =
        R"(C:\Program Files\Internet Explorer\iexplore.exe  )" + std::string(tq8::kSecondUrl) + " ";
    const win::RecordingProgramStart::Start start{line, 4};
    // Both runs give the same start, and a browser that isn't found brings up no message.
    EXPECT_EQ(harness.programs.starts,
              (std::vector<win::RecordingProgramStart::Start>{start, start}));
    // If the two addresses were equal, the check above could not tell which one was used.
    EXPECT_NE(std::string(tq8::kSecondUrl), std::string(tq8::kMakerUrl));
    EXPECT_TRUE(harness.messages.shown.empty());
    EXPECT_TRUE(harness.shell.requests.empty());
}

class WindowOnTopTest : public RequestWindowTest {
  protected:
    void SetUp() override {
        openWindow();
        window->show();
        // Taken after the window is shown, so later comparisons use its place on screen.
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
        // The call writes the clamped value back through this argument, so it needs a variable of
        // its own: 300 comes back as 255 and -5 as 0.
        std::int32_t opacity = c.opacity;
        ModOnTop::SetWindowOnTop(*window, 0, opacity, 0);
        EXPECT_EQ(opacity, c.clamped) << c.opacity;
        // Qt's opacity runs from 0 to 1, so 128 becomes 128 / 255, about 0.502.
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
    // All rows act on the same window, so their order matters: each one also tests the change from
    // the row before, such as dropping click-through while staying on top.
    for (const Case& c : cases) {
        std::int32_t opacity = 200;
        ModOnTop::SetWindowOnTop(*window, c.topmost, opacity, c.clickThrough);
        const std::string what = std::to_string(c.topmost) + "/" + std::to_string(c.clickThrough);
        EXPECT_EQ(has(Qt::WindowStaysOnTopHint), c.onTop) << what;
        EXPECT_EQ(has(Qt::WindowTransparentForInput), c.transparent) << what;
        // The layered bit is expected in every row, even with both other styles off; the row 1/0
        // gives WS_EX_LAYERED alone.
        EXPECT_EQ(exStyle(), win::WS_EX_LAYERED | (c.transparent ? win::WS_EX_TRANSPARENT : 0) |
                                 (c.onTop ? win::WS_EX_TOPMOST : 0))
            << what;
        // Qt hides a window when its flags are changed, so it has to be shown again, and at the
        // same place, after each call.
        EXPECT_TRUE(window->isVisible()) << what;
        EXPECT_EQ(window->geometry(), place) << what;
    }
}

}  // namespace
}  // namespace console::testing
