/*
 * Runs a console window inside the test process against a simulated module and lets tests work it
 * by control name. The module is started first, its terminal is linked as a COM port in the test's
 * own settings folder, and then the window opens that port like a real one. Clicks and typed text
 * go in as Qt events; the checks poll with QTest::qWaitFor, which keeps the event loop turning so
 * that the window's timer can run meanwhile. Two records serve the checks: the frames the
 * simulator received or sent, and the buffer contents noted at each tick of the window's receive
 * timer.
 */
#include "support/console_session.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <algorithm>

#include "apps/editions/editions.h"
#include "forms/qt_interval_timer.h"
#include "link/frame_codec.h"
#include "link/pcomm_api.h"
#include "win/tick_count.h"

namespace console::e2e {

namespace {

// The length is passed along because a string_view need not end in a null character.
QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void ensureApplication() {
    if (QApplication::instance() == nullptr) {
        // Static because QApplication keeps referring to argc and argv for as long as it lives.
        static int argc = 1;
        static char name[] = "tq8_e2e_test";
        static char* argv[] = {name, nullptr};
        // Never destroyed: torn down among the other statics at exit, the
        // application would outlive the input devices that QTest made.
        new QApplication(argc, argv);
    }
}

std::size_t occurrences(const std::vector<std::string>& frames, const std::string& frame) {
    return static_cast<std::size_t>(std::count(frames.begin(), frames.end(), frame));
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) {
        out += "\n  " + line;
    }
    return out;
}

}  // namespace

std::string sendEntry(std::string_view frame) {
    return "发送: \r\n" + std::string(frame) + "\r\n";
}

std::string receiveEntry(std::string_view frame) {
    return "接收: \r\n" + std::string(frame) + "\r\n";
}

// Takes the frame as hex text without its CRC. The length n is read before the two bytes are
// added, so the CRC covers the payload only: "01 10 01 F4 00 08" gives n = 6, the frame grows to 8
// bytes, and the CRC goes into indexes 6 and 7.
std::string withCrc(std::string_view frameText) {
    serial::Frame frame = serial::GetByteArrForHexString(frameText).value();
    const auto n = static_cast<std::int16_t>(frame.size());
    frame.resize(frame.size() + 2);
    serial::GetCRC(frame, n, frame[frame.size() - 2], frame[frame.size() - 1]);
    return serial::GetHEXString(frame);
}

ConsoleSession::ConsoleSession() : profile_(&apps::profileNamed("tq8t_console")) {
    ensureApplication();
    // libpcomm reads the override folder (configHome) at each open, the
    // settings store at each access: both see the folder from here on.
    services.pcomm = &serial::systemPcomm();
    services.ticks = [] { return win::GetTickCount(); };
    services.newTimer = [] { return std::make_unique<forms::QtIntervalTimer>(); };
    services.messages = &messages;
    services.shell = &shell;
    services.events = &events;
    services.settingsName = "tq8_e2e_test";
}

ConsoleSession::~ConsoleSession() {
    // The window goes first, so the module's end of the line outlives the port the window may
    // still hold open.
    window_.reset();
    sim_.reset();
}

// The helpers' own assertions return only from the helper, so each call is wrapped to stop here as
// well. Port and speed are chosen before the click that opens the port.
void ConsoleSession::start(const std::vector<std::string>& simArgs) {
    ASSERT_NO_FATAL_FAILURE(startClosed(simArgs, 1));
    ASSERT_NO_FATAL_FAILURE(choose("ComboPort", "COM1"));
    ASSERT_NO_FATAL_FAILURE(choose("Combt", "9600"));
    ASSERT_NO_FATAL_FAILURE(click("cmdOpenPort"));
    ASSERT_TRUE(window_->oComm().PortOpen()) << "COM1 -> " << sim_->ptsPath() << " did not open";
}

void ConsoleSession::startClosed(const std::vector<std::string>& simArgs, std::int32_t port) {
    sim_ = std::make_unique<tq8sim::SimHarness>(simArgs);
    ASSERT_TRUE(sim_->ready()) << sim_->error();

    // Needs the ready simulator's path, and comes before the window so that the entry exists when
    // a port is opened.
    configHome.linkPort(port, sim_->ptsPath());

    window_ = openWindow();
    // Attached after the window's own handler: runs once the bytes are taken.
    window_->Timer1().Timer().attach(
        [this] { runs_.push_back(serial::GetHEXString(window_->arrRecvBuff)); });
    window_->show();
}

// Reads the profile at this moment: an edition has to be selected before the window is made.
std::unique_ptr<frmMain> ConsoleSession::openWindow() {
    return std::make_unique<frmMain>(*profile_, services);
}

void ConsoleSession::closeWindow() {
    if (window_) {
        window_->close();
        window_.reset();
    }
}

void ConsoleSession::click(std::string_view button) {
    auto* control = window_->control<QAbstractButton>(button);
    ASSERT_NE(control, nullptr) << "no button " << button;
    ASSERT_TRUE(control->isEnabled()) << button << " is disabled";
    ASSERT_TRUE(control->isVisibleTo(window_.get())) << button << " is hidden";
    // Marked before the click, so that a run set off while the click is being handled already
    // counts for decoded().
    runsAtPress_ = runs_.size();
    QTest::mouseClick(control, Qt::LeftButton);
}

void ConsoleSession::type(std::string_view box, std::string_view text) {
    auto* edit = window_->control<QLineEdit>(box);
    ASSERT_NE(edit, nullptr) << "no text box " << box;
    // Old text is dropped directly, but the new text arrives as key presses, so the box can refuse
    // characters; the closing comparison catches that.
    edit->selectAll();
    edit->clear();
    QTest::keyClicks(edit, qs(text));
    ASSERT_EQ(edit->text(), qs(text)) << box;
}

void ConsoleSession::choose(std::string_view list, std::string_view entry) {
    auto* combo = window_->control<QComboBox>(list);
    ASSERT_NE(combo, nullptr) << "no list " << list;
    const int at = combo->findText(qs(entry), Qt::MatchExactly);
    ASSERT_GE(at, 0) << list << " has no entry " << entry;
    // Choosing the entry that is already current emits no index change signal.
    combo->setCurrentIndex(at);
}

std::string ConsoleSession::textOf(std::string_view control) const {
    if (const auto* edit = window_->control<QLineEdit>(control)) {
        return edit->text().toStdString();
    }
    if (const auto* combo = window_->control<QComboBox>(control)) {
        return combo->currentText().toStdString();
    }
    // Lets a wrong control name show up in a failed comparison's message.
    return "<none>";
}

std::vector<std::string> ConsoleSession::boxTexts() const {
    std::vector<std::string> texts;
    for (const forms::MessageBoxRequest& box : messages.shown) {
        texts.push_back(box.text);
    }
    return texts;
}

::testing::AssertionResult ConsoleSession::pressAndSend(std::string_view button,
                                                        const std::string& frame, int timeoutMs) {
    // The same frame may have been received earlier in the test, so only a rise in its count
    // proves this press: with one already there, the wait lasts until there are two.
    const std::size_t before = occurrences(sim_->received(), frame);
    click(button);
    // A failed assertion in click() only returns from click(). This also reports failure when the
    // test had a fatal failure before the press.
    if (::testing::Test::HasFatalFailure()) {
        return ::testing::AssertionFailure() << "could not press " << button;
    }
    if (QTest::qWaitFor([&] { return occurrences(sim_->received(), frame) > before; }, timeoutMs)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << button << ": the module did not receive " << frame
                                         << "; it received:" << joined(sim_->received());
}

::testing::AssertionResult ConsoleSession::showsText(std::string_view control,
                                                     const std::string& text, int timeoutMs) {
    if (QTest::qWaitFor([&] { return textOf(control) == text; }, timeoutMs)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << control << " shows \"" << textOf(control) << "\", not \"" << text << "\"";
}

::testing::AssertionResult ConsoleSession::moduleHasSent(std::size_t count, int timeoutMs) {
    // Counts the simulator's whole list of replies, not those since the last press.
    if (QTest::qWaitFor([&] { return sim_->sent().size() >= count; }, timeoutMs)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "the module sent " << sim_->sent().size() << " replies, not " << count << ":"
           << joined(sim_->sent());
}

::testing::AssertionResult ConsoleSession::decoded(const std::string& frame, int timeoutMs) {
    // Rebuilt at each poll, since runs_ grows during the wait. With three runs noted before the
    // press, the slice starts at index 3. A run matches only if its buffer held exactly this
    // frame, so one split over two runs is not found.
    auto since = [this] {
        return std::vector<std::string>(runs_.begin() + static_cast<std::ptrdiff_t>(runsAtPress_),
                                        runs_.end());
    };
    if (QTest::qWaitFor([&] { return occurrences(since(), frame) > 0; }, timeoutMs)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "no decoding run since the press took " << frame
                                         << "; the runs took:" << joined(since());
}

}  // namespace console::e2e
