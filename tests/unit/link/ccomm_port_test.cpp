// The port object's record, its lent poll timer, port enumeration, open and close.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "comm_fixture.h"
#include "link/global.h"

namespace {

using serial::cComm;
using serial::PcommBindingError;
using serial::testing::Calls;
using serial::testing::FakePcomm;
using serial::testing::PcommCall;

// Drives one port object against recorded serial routines and a hand-fired timer, comparing the
// exact calls, the settings record and the timer's state after enumeration, open, close and
// destruction. The timer is already running when it is lent, so the object itself has to stop it.
// Tests that open repeatedly close in between, because an open on an open port returns 2 and does
// nothing. They also clear the call list, so that a comparison covers one step and not the setup
// before it.
struct PortTest : serial::testing::CommFixture {
    void SetUp() override {
        timer.setEnabled(true);  // the window's timer may run before it is lent
        CommFixture::SetUp();
    }

    // Opens and closes a port, so the poll timer is left running against a closed port.
    void openAndClose() {
        ASSERT_EQ(comm->OpenComm(4, 9600, 0, 0), 0);
        comm->CloseComm();
        ASSERT_TRUE(timer.enabled());
        pcomm.clearCalls();
    }
};

TEST_F(PortTest, ConstructionAndLendingSetTheRecordAndCallNoRoutine) {
    EXPECT_TRUE(pcomm.calls.empty());
    const serial::PortSettings& s = comm->settings();
    EXPECT_FALSE(s.PortOpen);
    EXPECT_EQ(s.PortNo, 1);
    // Code 12 is the rate 9600 in the cases further down, and with parity and stop bits at 0 the
    // data bits code 3 is the whole mode word.
    EXPECT_EQ(s.BaudCode, 12);
    EXPECT_EQ(s.ParityCode, 0);
    EXPECT_EQ(s.DataBitsCode, 3);
    EXPECT_EQ(s.StopBitsCode, 0);
    EXPECT_EQ(s.HwFlow, 0);
    EXPECT_EQ(s.SwFlow, 0);
    EXPECT_EQ(s.DtrOn, 1);
    EXPECT_EQ(s.RtsOn, 1);
    EXPECT_FALSE(comm->PortOpen());
    EXPECT_EQ(comm->DataLen(), 0);
    EXPECT_TRUE(comm->recvIdle());
    // The lent timer is stopped at 50 ms until a port opens.
    EXPECT_FALSE(timer.enabled());
    EXPECT_EQ(timer.interval(), 50);
}

TEST_F(PortTest, GetComPortListTriesEveryNumberAndListsTheOnesThatOpen) {
    struct Case {
        std::set<std::int32_t> available;
        std::vector<std::int32_t> expectedFront;
    };
    const std::vector<Case> cases = {
        {{}, {}},
        {{3, 7}, {3, 7}},
        {{1, 100}, {1, 100}},
    };
    for (const auto& c : cases) {
        pcomm.clearCalls();
        pcomm.openOnly(c.available);
        std::vector<std::int32_t> list = {9, 9, 9};  // replaced, not appended to
        const auto count = comm->GetComPortList(list);

        // The list comes back with a fixed 100 entries: the numbers that opened are packed at the
        // front and zeros fill the rest. For {3, 7} that is 3, 7 and 98 zeros, so only the
        // returned count tells how many entries are ports.
        std::vector<std::int32_t> expected(100, 0);
        std::copy(c.expectedFront.begin(), c.expectedFront.end(), expected.begin());
        EXPECT_EQ(count, static_cast<std::int32_t>(c.expectedFront.size()));
        EXPECT_EQ(list, expected);

        Calls expectedCalls;
        // A number that refuses to open is closed all the same, which makes 200 calls whatever is
        // available.
        for (std::int32_t n = 1; n <= 100; ++n) {
            expectedCalls.push_back({"sio_open", {n}});
            expectedCalls.push_back({"sio_close", {n}});
        }
        EXPECT_EQ(pcomm.calls, expectedCalls);
    }
    EXPECT_FALSE(comm->PortOpen());
    // Enumeration works past the record: PortNo is still 1 although 100 was the last number tried.
    EXPECT_EQ(comm->settings().PortNo, 1);
}

TEST_F(PortTest, OpenCommConfiguresTheLineInOrderAndStartsThePoll) {
    EXPECT_EQ(comm->OpenComm(5, 9600, 0, 2), 0);
    // The rate is read back before the write timeout is set because the timeout is computed from
    // it. Mode 27 is data bits 3 plus 24 for parity choice 2.
    const Calls expected = {
        {"sio_open", {5}},
        {"sio_ioctl", {5, 12, 27}},
        {"sio_flowctrl", {5, 0}},
        {"sio_DTR", {5, 1}},
        {"sio_RTS", {5, 1}},
        {"sio_getbaud", {5}},
        {"sio_SetWriteTimeouts", {5, 100}},
    };
    EXPECT_EQ(pcomm.calls, expected);
    EXPECT_TRUE(comm->PortOpen());
    EXPECT_TRUE(timer.enabled());
    EXPECT_EQ(timer.interval(), 50);
}

TEST_F(PortTest, LineSettingsGiveRateCodeAndModeWord) {
    struct Case {
        std::int32_t baud, stopBit, parity;
        std::int32_t code, mode;
    };
    // The mode word is the sum of three codes: 3 for the data bits, 4 when the stop bit argument
    // is 1, and 8 or 24 for parity 1 or 2. So {50, 1, 2} gives 3 + 4 + 24 = 31.
    const std::vector<Case> cases = {
        {9600, 0, 0, 12, 3}, {9600, 0, 1, 12, 11}, {9600, 0, 2, 12, 27},  {300, 1, 0, 5, 7},
        {300, 1, 1, 5, 15},  {50, 1, 2, 0, 31},    {921600, 0, 0, 19, 3}, {7200, 0, 0, 11, 3},
    };
    for (const auto& c : cases) {
        pcomm.clearCalls();
        ASSERT_EQ(comm->OpenComm(2, c.baud, c.stopBit, c.parity), 0) << c.baud;
        EXPECT_EQ(pcomm.callsTo("sio_ioctl"), (Calls{{"sio_ioctl", {2, c.code, c.mode}}}))
            << c.baud << " " << c.stopBit << " " << c.parity;
        comm->CloseComm();
    }
}

TEST_F(PortTest, OutOfRangeStopBitsAndParityKeepThePreviousChoice) {
    // At first: one stop bit, no parity.
    ASSERT_EQ(comm->OpenComm(2, 9600, 2, 3), 0);
    EXPECT_EQ(pcomm.callsTo("sio_ioctl").at(0).args.at(2), 3);
    comm->CloseComm();

    ASSERT_EQ(comm->OpenComm(2, 9600, 1, 2), 0);
    comm->CloseComm();
    pcomm.clearCalls();
    // The choices survive the close in the record, so the rejected -1 and 3 leave codes 4 and 24
    // in force.
    ASSERT_EQ(comm->OpenComm(2, 9600, -1, 3), 0);
    EXPECT_EQ(pcomm.callsTo("sio_ioctl").at(0).args.at(2), 31);  // still two stop bits, even
    EXPECT_EQ(comm->settings().StopBitsCode, 4);
    EXPECT_EQ(comm->settings().ParityCode, 24);
}

TEST_F(PortTest, WriteTimeoutOfTheOpenLineFollowsTheReportedRate) {
    struct Case {
        std::int32_t reported;
        std::int32_t timeoutMs;
    };
    // The timeout is three times the milliseconds per bit, with a floor of 100. Rounding comes
    // before the multiplication: at 16 bit/s, 62.5 becomes 62 and then 186, where rounding last
    // would give 188. At 50 bit/s, 3 * 20 = 60 is raised to 100.
    const std::vector<Case> cases = {
        {9600, 100}, {50, 100}, {10, 300},   {7, 429},  // 142.857 rounds to 143
        {16, 186},                                      // 62.5 rounds to the even 62
        {1, 3000},   {0, 100},  {-300, 100},  // no usable rate: one millisecond a bit, then the
                                              // floor
    };
    for (const auto& c : cases) {
        pcomm.clearCalls();
        pcomm.reportedBaud = [&c] { return c.reported; };
        ASSERT_EQ(comm->OpenComm(1, 9600, 0, 0), 0);
        EXPECT_EQ(pcomm.callsTo("sio_SetWriteTimeouts"),
                  (Calls{{"sio_SetWriteTimeouts", {1, c.timeoutMs}}}))
            << "reported " << c.reported;
        comm->CloseComm();
    }
}

TEST_F(PortTest, RateOutsideTheTableReturns3AndTouchesNoPort) {
    // Leaves the poll running, so the timer check below would notice if a rejected rate stopped
    // it.
    openAndClose();
    for (const std::int32_t rate : {56000, 43000}) {
        EXPECT_EQ(comm->OpenComm(6, rate, 1, 1), 3);
        EXPECT_TRUE(pcomm.calls.empty());
        EXPECT_FALSE(comm->PortOpen());
        EXPECT_TRUE(timer.enabled());  // left as the earlier open and close left it
        EXPECT_EQ(comm->settings().PortNo, 6);
        EXPECT_EQ(comm->settings().BaudCode, -1);
        EXPECT_EQ(comm->settings().StopBitsCode, 4);  // the record is already changed
        EXPECT_EQ(comm->settings().ParityCode, 8);
    }
}

TEST_F(PortTest, OpenCommWhileOpenReturns2AndChangesNothing) {
    ASSERT_EQ(comm->OpenComm(3, 19200, 1, 1), 0);
    // The second open differs from this one in all four arguments, so a record written before the
    // check for an open port would show.
    const serial::PortSettings before = comm->settings();
    const int startsBefore = timer.starts();
    pcomm.clearCalls();

    EXPECT_EQ(comm->OpenComm(9, 300, 0, 2), 2);
    EXPECT_TRUE(pcomm.calls.empty());
    EXPECT_TRUE(comm->PortOpen());
    EXPECT_EQ(comm->settings().PortNo, 3);
    EXPECT_EQ(comm->settings().BaudCode, before.BaudCode);
    EXPECT_EQ(comm->settings().StopBitsCode, before.StopBitsCode);
    EXPECT_EQ(comm->settings().ParityCode, before.ParityCode);
    EXPECT_TRUE(timer.enabled());
    // A poll that was stopped and started again would still read as enabled; the unchanged start
    // count rules that out.
    EXPECT_EQ(timer.starts(), startsBefore);
}

TEST_F(PortTest, RefusedStepReturns1ClosesThePortAndLeavesThePollStopped) {
    // The open stops at the first refused step, then closes the number it tried.
    const Calls configured = {
        {"sio_open", {8}},   {"sio_ioctl", {8, 12, 3}}, {"sio_flowctrl", {8, 0}},
        {"sio_DTR", {8, 1}}, {"sio_RTS", {8, 1}},
    };
    struct Case {
        std::string refusing;
        std::size_t callsMade;  // leading calls of `configured` that happen
    };
    const std::vector<Case> cases = {
        {"sio_open", 1}, {"sio_ioctl", 2}, {"sio_flowctrl", 3}, {"sio_DTR", 4}, {"sio_RTS", 5},
    };
    for (const auto& c : cases) {
        // Back to accepting everything, since the refusals of the previous case would make
        // openAndClose fail. Its running poll then shows that the refused open is what stopped the
        // timer.
        pcomm.openResult = [](std::int32_t) { return 0; };
        pcomm.ioctlResult = pcomm.flowctrlResult = pcomm.dtrResult = pcomm.rtsResult = 0;
        openAndClose();
        pcomm.openResult = [&c](std::int32_t) { return c.refusing == "sio_open" ? 1 : 0; };
        pcomm.ioctlResult = c.refusing == "sio_ioctl" ? -5 : 0;
        pcomm.flowctrlResult = c.refusing == "sio_flowctrl" ? -5 : 0;
        pcomm.dtrResult = c.refusing == "sio_DTR" ? -5 : 0;
        pcomm.rtsResult = c.refusing == "sio_RTS" ? -5 : 0;

        EXPECT_EQ(comm->OpenComm(8, 9600, 0, 0), 1) << c.refusing;
        // With sio_flowctrl refusing, the calls are open, ioctl, flowctrl and then the close of
        // port 8. A refused sio_open is followed by the close too.
        Calls expected(configured.begin(), configured.begin() + c.callsMade);
        expected.push_back({"sio_close", {8}});
        EXPECT_EQ(pcomm.calls, expected) << c.refusing;
        EXPECT_FALSE(comm->PortOpen());
        EXPECT_FALSE(timer.enabled()) << c.refusing;
    }
}

TEST_F(PortTest, CloseCommClosesThePortNumberAndLeavesThePollRunning) {
    comm->CloseComm();  // never opened: closes COM1 all the same
    EXPECT_EQ(pcomm.calls, (Calls{{"sio_close", {1}}}));
    EXPECT_FALSE(comm->PortOpen());

    ASSERT_EQ(comm->OpenComm(4, 9600, 0, 0), 0);
    pcomm.clearCalls();
    comm->CloseComm();
    EXPECT_EQ(pcomm.calls, (Calls{{"sio_close", {4}}}));
    EXPECT_FALSE(comm->PortOpen());
    EXPECT_TRUE(timer.enabled());
    EXPECT_TRUE(timer.fire());
    // The tick does not look at PortOpen: it still asks for up to 1024 bytes from port 4, the
    // number kept in the record.
    EXPECT_EQ(pcomm.calls.back(), (PcommCall{"sio_read", {4, 1024}}));

    // The next open that gets to the port stops the poll before touching it.
    pcomm.openResult = [this](std::int32_t) {
        // Checked from inside sio_open, because a successful open has started the timer again by
        // the time it returns.
        EXPECT_FALSE(timer.enabled());
        return 0;
    };
    EXPECT_EQ(comm->OpenComm(4, 9600, 0, 0), 0);
}

TEST_F(PortTest, DestructionStopsThePollClosesThePortAndLetsGoOfTheTimer) {
    ASSERT_EQ(comm->OpenComm(11, 9600, 0, 0), 0);
    pcomm.clearCalls();
    comm.reset();
    EXPECT_EQ(pcomm.calls, (Calls{{"sio_close", {11}}}));
    EXPECT_FALSE(timer.enabled());
    // The timer belongs to the fixture and outlives the port object, so a handler left attached
    // would run on a destroyed object at the next tick.
    EXPECT_EQ(timer.Timer().handlerCount(), 0U);
}

TEST_F(PortTest, MissingRoutinePassesToTheCallerButNotOutOfDestruction) {
    pcomm.missing = {"sio_open"};
    std::vector<std::int32_t> list;
    EXPECT_THROW(comm->GetComPortList(list), PcommBindingError);
    EXPECT_THROW(comm->OpenComm(1, 9600, 0, 0), PcommBindingError);
    EXPECT_FALSE(comm->PortOpen());

    pcomm.missing = {"sio_close"};
    EXPECT_THROW(comm->CloseComm(), PcommBindingError);
    // Destructors are noexcept by default, so an error leaving this one would end the program; the
    // failing close has to be swallowed inside.
    EXPECT_NO_THROW(comm.reset());
}

TEST(PortTables, ASecondPortObjectDoesNotFillTheTablesAgain) {
    FakePcomm pcomm;
    win::ManualClock clock;
    cComm first(pcomm, clock.source());
    cComm second(pcomm, clock.source());
    EXPECT_TRUE(serial::Global::PortTablesReady);
    // The tables are shared by the whole process, so the count stays 1 however many port objects
    // earlier tests have made.
    EXPECT_EQ(serial::Global::portTableFills(), 1);
}

}  // namespace
