// The device detector over the recording serial routines: the events of whole
// scans in simulated time, what happens inside its event-pump calls, and how
// a failing event handler ends a scan.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "fake_pcomm.h"
#include "forms/manual_timer.h"
#include "forms/recording_event_pump.h"
#include "link/auto_comm.h"
#include "link/ccomm.h"
#include "link/probe_window.h"
#include "scripted_line.h"
#include "timer_schedule.h"

namespace {

using serial::cAutoComm;
using serial::Frame;
using serial::testing::ScriptedAnswer;

const Frame kProbe = {0x00, 0x03, 0x00, 0x00, 0x00, 0x05, 0x84, 0x18};
const Frame kReply = {0x01, 0x03, 0x02, 0x00, 0x07, 0xF9, 0x86};

std::string hex(const Frame& bytes) {
    return serial::GetHEXString(bytes);
}

// Up to count lines of log, from the first that equals first on.
std::vector<std::string> linesFrom(const std::vector<std::string>& log, const std::string& first,
                                   std::size_t count) {
    const auto at = std::find(log.begin(), log.end(), first);
    const auto n = std::min(count, static_cast<std::size_t>(log.end() - at));
    return {at, at + static_cast<std::ptrdiff_t>(n)};
}

struct DetectorTest : ::testing::Test {
    serial::testing::FakePcomm pcomm;
    win::ManualClock clock;
    // Remade for each scan, so each is a member that the fixture rebuilds.
    std::optional<forms::ManualTimer> poll;
    std::optional<forms::ManualTimer> probe;
    std::optional<forms::RecordingEventPump> pump;
    std::optional<serial::testing::ScriptedLine> line;
    std::optional<serial::cComm> comm;
    std::optional<cAutoComm> detector;
    std::vector<std::string> log;  // "<ms> <event>(<arguments>)"
    bool continueScan = false;
    int allOK = 0;

    void SetUp() override { rebuild({}, {}); }
    void TearDown() override { release(); }

    void release() {
        detector.reset();
        comm.reset();
        line.reset();
    }

    forms::ManualTimer& pollTimer() { return *poll; }
    forms::ManualTimer& detectTimer() { return *probe; }

    // A fresh line, port object and detector at time 0: only openPorts open,
    // and the scripted modules answer there.
    void rebuild(const std::set<std::int32_t>& openPorts,
                 const std::vector<ScriptedAnswer>& answers) {
        release();
        pcomm = {};
        pcomm.openOnly(openPorts);
        line.emplace(pcomm, answers);
        clock.set(0);
        log.clear();
        allOK = 0;
        poll.emplace();
        probe.emplace(false, 300);
        pump.emplace();
        comm.emplace(pcomm, clock.source());
        comm->InitObject(pollTimer());
        detector.emplace(&*pump);
        detector->StartDetect().attach([this](std::int32_t port, std::int32_t rate) {
            note("StartDetect(" + std::to_string(port) + ", " + std::to_string(rate) + ")");
        });
        detector->EndDetect().attach([this](std::int32_t port, std::int32_t rate, bool ok) {
            note("EndDetect(" + std::to_string(port) + ", " + std::to_string(rate) + ", " +
                 (ok ? "true" : "false") + ")");
        });
        detector->RecvData().attach([this](Frame& data, bool& isContinue) {
            EXPECT_FALSE(isContinue);
            note("RecvData(" + hex(data) + ") at COM" + std::to_string(detector->ComPort()) + " " +
                 std::to_string(detector->Baudrate()));
            isContinue = continueScan;
        });
        detector->AllOK().attach([this] {
            ++allOK;
            note("AllOK()");
        });
    }

    void note(const std::string& event) {
        log.push_back(std::to_string(clock.now()) + " " + event);
    }

    // A burst as the receive poll reports it: read at one poll, OnComm at the
    // next one past the quiet gap.
    void completeBurst(const Frame& bytes) {
        pcomm.queueRead(bytes);
        pollTimer().setEnabled(true);
        pollTimer().setInterval(50);
        pollTimer().fire();
        clock.advance(101);
        pollTimer().fire();
    }

    void start() {
        detector->InitComm(*comm, detectTimer(), kProbe);
        detector->StartAutoDetect();
    }

    // Plays the scan until AllOK (or limit ms), poll ticks before probe ticks at a tie.
    void runScan(std::uint32_t limit = 60000) {
        tq8test::TimerSchedule schedule(clock, {&pollTimer(), &detectTimer()});
        schedule.runUntil([this] { return allOK > 0; }, limit);
    }
};

// Every port that opens: the eight probe windows of 300 to 38400 bit/s, each
// followed by 10 ms, then 56000 refused without a probe, then the next port.
std::vector<std::string> silentPort(std::int32_t port, std::uint32_t& at) {
    const std::vector<std::pair<int, int>> windows = {{300, 1200},  {600, 600},  {1200, 300},
                                                      {2400, 150},  {4800, 100}, {9600, 100},
                                                      {19200, 100}, {38400, 100}};
    std::vector<std::string> lines;
    const std::string p = std::to_string(port);
    for (const auto& [rate, window] : windows) {
        const std::string r = std::to_string(rate);
        lines.push_back(std::to_string(at) + " StartDetect(" + p + ", " + r + ")");
        at += static_cast<std::uint32_t>(window);
        lines.push_back(std::to_string(at) + " EndDetect(" + p + ", " + r + ", false)");
        at += 10;
    }
    lines.push_back(std::to_string(at) + " StartDetect(" + p + ", 56000)");
    lines.push_back(std::to_string(at) + " EndDetect(" + p + ", 56000, false)");
    at += 10;
    return lines;
}

std::vector<std::string> absentPort(std::int32_t port, std::uint32_t& at) {
    const std::string p = std::to_string(port);
    std::vector<std::string> lines = {std::to_string(at) + " StartDetect(" + p + ", 300)",
                                      std::to_string(at) + " EndDetect(" + p + ", 300, false)"};
    at += 10;
    return lines;
}

std::vector<std::string> withoutModule(const std::set<std::int32_t>& open) {
    std::vector<std::string> lines;
    std::uint32_t at = 300;  // the first tick
    for (std::int32_t port = 1; port <= 16; ++port) {
        const auto pair = open.count(port) != 0 ? silentPort(port, at) : absentPort(port, at);
        lines.insert(lines.end(), pair.begin(), pair.end());
    }
    lines.push_back(std::to_string(at) + " AllOK()");
    return lines;
}

TEST_F(DetectorTest, ScansOfScriptedPorts) {
    struct Case {
        const char* name;
        std::set<std::int32_t> openPorts;
        std::vector<ScriptedAnswer> answers;
        bool continueScan;
        std::vector<std::string> events;  // the whole sequence, or its beginning
        bool wholeSequence;
    };
    const std::string noise = "55";
    const std::vector<Case> cases = {
        {"absent", {}, {}, false, withoutModule({}), true},
        {"silent",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
         {},
         false,
         withoutModule({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}),
         true},
        {"two silent of sixteen", {2, 9}, {}, false, withoutModule({2, 9}), true},
        // Read at the first 50 ms poll after the open, reported at the poll
        // more than 100 ms later, taken 300 ms after that.
        {"answer at 300",
         {1},
         {{1, 300, kReply}},
         false,
         {"300 StartDetect(1, 300)", "800 RecvData(01 03 02 00 07 F9 86) at COM1 300",
          "800 EndDetect(1, 300, true)", "800 AllOK()"},
         true},
        {"noise",
         {3},
         {{3, 1200, {0x55}}},
         false,
         {"300 StartDetect(1, 300)", "300 EndDetect(1, 300, false)", "310 StartDetect(2, 300)",
          "310 EndDetect(2, 300, false)", "320 StartDetect(3, 300)",
          "1520 EndDetect(3, 300, false)", "1530 StartDetect(3, 600)",
          "2130 EndDetect(3, 600, false)", "2140 StartDetect(3, 1200)",
          "2640 RecvData(55) at COM3 1200", "2640 EndDetect(3, 1200, true)", "2640 AllOK()"},
         true},
        {"echo",
         {1},
         {{1, 600, {}}},
         false,
         {"300 StartDetect(1, 300)", "1500 EndDetect(1, 300, false)", "1510 StartDetect(1, 600)",
          "2010 RecvData(00 03 00 00 00 05 84 18) at COM1 600", "2010 EndDetect(1, 600, true)",
          "2010 AllOK()"},
         true},
        // The 100 ms window passes before the reply's quiet gap does: the
        // reply is reported under the next rate.
        {"late reply",
         {1},
         {{1, 9600, kReply}},
         false,
         {"2700 StartDetect(1, 9600)", "2800 EndDetect(1, 9600, false)",
          "2810 StartDetect(1, 19200)", "3160 RecvData(01 03 02 00 07 F9 86) at COM1 19200",
          "3160 EndDetect(1, 19200, true)", "3160 AllOK()"},
         false},
        {"isContinue",
         {1},
         {{1, 0, kReply}},
         true,
         {"300 StartDetect(1, 300)", "800 RecvData(01 03 02 00 07 F9 86) at COM1 300",
          "800 EndDetect(1, 300, true)", "810 StartDetect(1, 600)",
          "1310 RecvData(01 03 02 00 07 F9 86) at COM1 600", "1310 EndDetect(1, 600, true)",
          "1320 StartDetect(1, 1200)"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rebuild(c.openPorts, c.answers);
        continueScan = c.continueScan;

        start();
        EXPECT_EQ(pcomm.callsTo("sio_write").size(), 0U) << "nothing before the first tick";
        runScan();

        EXPECT_EQ(c.wholeSequence ? log : linesFrom(log, c.events.front(), c.events.size()),
                  c.events);
        if (!c.continueScan) {
            EXPECT_EQ(allOK, 1);
            EXPECT_FALSE(detectTimer().enabled());
        }
        EXPECT_FALSE(comm->PortOpen());
        for (const auto& written : pcomm.written) {
            EXPECT_EQ(written, kProbe);
        }
        // No port is ever probed at 57600 (code 15) or above.
        for (const auto& ioctl : pcomm.callsTo("sio_ioctl")) {
            EXPECT_LE(ioctl.args.at(1), 14);
        }
    }
}

TEST_F(DetectorTest, AfterAScanWithoutAnswerComPortReads17AndBaudrate0) {
    start();
    runScan();
    ASSERT_EQ(allOK, 1);
    EXPECT_EQ(detector->ComPort(), 17);
    EXPECT_EQ(detector->baudIndex(), -1);
    EXPECT_EQ(detector->Baudrate(), 0);
    EXPECT_EQ(detectTimer().interval(), 10);
}

TEST_F(DetectorTest, ConstructionAndInitCommLeaveItIdle) {
    EXPECT_EQ(detector->detectBauds(),
              (std::vector<std::int32_t>{300, 600, 1200, 2400, 4800, 9600, 19200, 38400, 56000,
                                         57600, 115200}));
    EXPECT_EQ(detector->baudIndex(), 0);
    EXPECT_EQ(detector->Baudrate(), 300);
    EXPECT_EQ(detector->ComPort(), 0);

    rebuild({4}, {});
    ASSERT_EQ(comm->OpenComm(4, 9600, 0, 0), 0);
    detectTimer().setEnabled(true);
    detector->InitComm(*comm, detectTimer(), kProbe);
    EXPECT_FALSE(comm->PortOpen());
    EXPECT_FALSE(detectTimer().enabled());
    EXPECT_EQ(detectTimer().interval(), 300);
    EXPECT_EQ(detector->detectState(), cAutoComm::DetectIdle);
    EXPECT_EQ(detector->baudIndex(), -1);
    EXPECT_EQ(detector->probeFrame(), kProbe);
}

// The two event-pump calls of a probe that opens: after the close (1) and
// after the send (2). An OnComm handled in either is overridden by the rest
// of the step, and its bytes come with the next answer. When an event loop
// there (a modal box) also runs the tick of the 300 ms the OnComm armed, that
// tick starts no step inside this one, and the probe still gets its whole
// window.
TEST_F(DetectorTest, AnOnCommInsideThePumpIsOverriddenAndItsBytesComeWithTheNextAnswer) {
    for (const bool tickInside : {false, true}) {
        for (std::size_t call : {1U, 2U}) {
            SCOPED_TRACE(::testing::Message() << "call " << call << ", tick inside " << tickInside);
            rebuild({1}, {{1, 600, kReply}});
            start();
            pump->onCall(call, [this, tickInside] {
                completeBurst({0xAA});
                EXPECT_EQ(detector->detectState(), cAutoComm::DetectGotReply);
                EXPECT_EQ(detectTimer().interval(), 300);
                if (tickInside) {
                    const std::vector<std::string> before = log;
                    EXPECT_TRUE(detectTimer().fire());
                    EXPECT_EQ(log, before) << "a step ran inside a step";
                    EXPECT_EQ(detector->detectState(), cAutoComm::DetectGotReply);
                }
            });
            clock.set(300);
            ASSERT_TRUE(detectTimer().fire());  // COM1 at 300
            EXPECT_EQ(pump->calls(), 2U);
            EXPECT_EQ(detector->detectState(), cAutoComm::DetectWaitReply);
            EXPECT_EQ(detectTimer().interval(), 1200);
            EXPECT_TRUE(detectTimer().enabled());

            runScan();
            EXPECT_EQ(std::count(log.begin(), log.end(),
                                 std::to_string(clock.now()) +
                                     " RecvData(AA 01 03 02 00 07 F9 86) at COM1 600"),
                      1)
                << ::testing::PrintToString(log);
            EXPECT_EQ(log.at(1).substr(log.at(1).find(' ')), " EndDetect(1, 300, false)");
            EXPECT_EQ(allOK, 1);
        }
    }
}

// The step that runs out of ports raises AllOK; a tick that comes meanwhile
// (a burst in the handler's modal box restarting the timer) starts no step
// after it: nothing beyond COM16, and no second AllOK.
TEST_F(DetectorTest, ATickWhileAllOKIsHandledStartsNoStep) {
    bool ticked = false;
    detector->AllOK().attach([this, &ticked] {
        if (ticked) {
            return;
        }
        ticked = true;
        completeBurst({0xAA});
        EXPECT_TRUE(detectTimer().fire());
    });
    start();
    runScan();
    ASSERT_TRUE(ticked);
    EXPECT_EQ(allOK, 1);
    EXPECT_EQ(log, withoutModule({}));
    EXPECT_EQ(detector->ComPort(), 17);
}

// A press of the auto-find button inside either pump call of a probe puts a
// new detector in the old one's place, prepared on the same port object and
// timer. The old step touches nothing once the call returns, so the new one
// stays as StartAutoDetect left it, and the port as its InitComm left it.
TEST_F(DetectorTest, ReplacedInsideAPumpCallItsStepTouchesNothingMore) {
    for (std::size_t call : {1U, 2U}) {
        SCOPED_TRACE(call);
        rebuild({1}, {});
        start();
        pump->onCall(call, [this] {
            detector.emplace(&*pump);
            start();
        });
        clock.set(300);
        ASSERT_TRUE(detectTimer().fire());  // COM1 at 300
        EXPECT_EQ(pump->calls(), call);
        EXPECT_EQ(pcomm.written.size(), call - 1);
        EXPECT_EQ(detector->detectState(), cAutoComm::DetectNext);
        EXPECT_EQ(detector->ComPort(), 0);
        EXPECT_TRUE(detectTimer().enabled());
        EXPECT_EQ(detectTimer().interval(), 300);
        EXPECT_FALSE(comm->PortOpen());
    }
}

// A handler's error ends the scan where the tick arrives: timer disabled,
// port closed, idle, and AllOK raised once, unless AllOK's own handler failed.
TEST_F(DetectorTest, AFailingHandlerEndsTheScan) {
    enum class Failing { StartDetect, EndDetect, RecvData, AllOK };
    struct Case {
        Failing failing;
        std::int32_t answerRate;
        int allOK;
        std::int32_t state;
    };
    const std::vector<Case> cases = {
        // StartDetect's error is passed over: the scan goes on to its end.
        {Failing::StartDetect, 0, 1, cAutoComm::DetectGotReply},
        {Failing::EndDetect, 0, 1, cAutoComm::DetectIdle},
        {Failing::RecvData, 300, 1, cAutoComm::DetectIdle},
        {Failing::AllOK, 300, 1, cAutoComm::DetectIdle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.failing));
        rebuild({1}, {{1, c.answerRate, kReply}});
        auto fail = [] { throw std::runtime_error("handler failed"); };
        switch (c.failing) {
            case Failing::StartDetect:
                detector->StartDetect().attach([=](std::int32_t, std::int32_t) { fail(); });
                break;
            case Failing::EndDetect:
                detector->EndDetect().attach([=](std::int32_t, std::int32_t, bool) { fail(); });
                break;
            case Failing::RecvData:
                detector->RecvData().attach([=](Frame&, bool&) { fail(); });
                break;
            case Failing::AllOK:
                detector->AllOK().attach(fail);
                break;
        }
        start();
        tq8test::TimerSchedule schedule(clock, {&pollTimer(), &detectTimer()});
        EXPECT_NO_THROW(schedule.runTo(60000));
        EXPECT_EQ(allOK, c.allOK) << ::testing::PrintToString(log);
        EXPECT_FALSE(detectTimer().enabled());
        EXPECT_FALSE(comm->PortOpen());
        EXPECT_EQ(detector->detectState(), c.state);
    }
}

// The serial library's binding error. Where a step passes over errors it is
// passed over like any other and the scan goes on. From the probe's send, or
// from a handler, it leaves the tick for the holder's rule (the program
// reports it and ends), with the timer disabled, the port closed and no AllOK.
TEST_F(DetectorTest, ABindingErrorLeavesTheTickWhereTheStepDoesNotPassItOver) {
    struct Case {
        const char* missing;  // the routine the library lacks
        bool fromEndDetect;   // EndDetect's handler raises it instead
        bool leaves;
    };
    const std::vector<Case> cases = {
        {"sio_write", false, true},
        {"sio_GetWriteTimeouts", false, true},
        {"", true, true},
        // Passed over by the open attempt, the closes and the taking of the bytes.
        {"sio_open", false, false},
        {"sio_close", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fromEndDetect ? "EndDetect" : c.missing);
        rebuild({2}, {{2, 300, kReply}});
        if (c.fromEndDetect) {
            detector->EndDetect().attach([](std::int32_t, std::int32_t, bool) {
                throw serial::PcommBindingError("no routine sio_read");
            });
        } else {
            pcomm.missing = {c.missing};
        }
        start();
        tq8test::TimerSchedule schedule(clock, {&pollTimer(), &detectTimer()});
        if (c.leaves) {
            EXPECT_THROW(schedule.runUntil([this] { return allOK > 0; }, 60000),
                         serial::PcommBindingError);
            EXPECT_EQ(allOK, 0);
            EXPECT_FALSE(detectTimer().enabled());
            EXPECT_FALSE(comm->PortOpen());
            EXPECT_EQ(detector->detectState(), cAutoComm::DetectIdle);
        } else {
            EXPECT_NO_THROW(schedule.runUntil([this] { return allOK > 0; }, 60000));
            EXPECT_EQ(allOK, 1) << ::testing::PrintToString(log);
        }
    }
}

TEST_F(DetectorTest, AHolderMayReleaseItFromInsideItsEvents) {
    rebuild({1}, {{1, 300, kReply}});
    detector->AllOK().attach([this] { detector.reset(); });
    start();
    tq8test::TimerSchedule schedule(clock, {&pollTimer(), &detectTimer()});
    schedule.runTo(5000);
    EXPECT_FALSE(detector.has_value());
    EXPECT_EQ(allOK, 1);
    // Released: a later burst reaches no detector, so nothing restarts its timer.
    pcomm.queueRead({0x01});
    schedule.runTo(6000);
    EXPECT_FALSE(detectTimer().enabled());
}

TEST(ProbeWindow, RoundsHalvesToEvenAndKeepsWithinTheTimersRange) {
    struct Case {
        std::size_t bytes;
        std::int32_t rate;
        std::int32_t window;
    };
    const std::vector<Case> cases = {
        {8, 300, 1200},
        {8, 600, 600},
        {8, 1200, 300},
        {8, 2400, 150},
        {8, 4800, 100},
        {8, 9600, 100},
        {1, 400, 112},
        {1, 240, 188},  // 112.5, 187.5
        {2, 96, 938},
        {8, 0, forms::kLongestInterval},
        {std::numeric_limits<std::uint32_t>::max(), 300, forms::kLongestInterval},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(serial::probeWindowMs(c.bytes, c.rate), c.window) << c.bytes << " @ " << c.rate;
    }
}

}  // namespace
