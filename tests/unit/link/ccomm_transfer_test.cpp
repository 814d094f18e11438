// Sending with the rate-scaled write time-out, and gathering received bursts.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "comm_fixture.h"

namespace {

using serial::cComm;
using serial::Frame;
using serial::testing::Calls;
using serial::testing::PcommCall;

// Gives each test port 3 already open at 9600 and an empty call list, so a test compares only the
// calls it causes itself. onComm counts the burst-end events the port object raises.
struct TransferTest : serial::testing::CommFixture {
    int onComm = 0;

    void SetUp() override {
        // The clock gets its starting value before the base SetUp() builds the port object on that
        // clock.
        clock.set(5000);
        CommFixture::SetUp();
        comm->OnComm().attach([this] { ++onComm; });
        ASSERT_EQ(comm->OpenComm(3, 9600, 0, 0), 0);
        // Drops what the open recorded; without this the exact call lists below would begin with
        // the open's own calls.
        pcomm.clearCalls();
    }

    // One poll tick, ms after the one before.
    void tickAfter(std::uint32_t ms) {
        // Time moves before the timer fires, so the tick already sees the new time. A failed
        // ASSERT_TRUE here leaves only this helper, and the calling test runs on.
        clock.advance(ms);
        ASSERT_TRUE(timer.fire());
    }
};

TEST_F(TransferTest, SendDataScalesTheWriteTimeoutToTheRateAndRestoresIt) {
    struct Case {
        std::int32_t reported;
        std::int32_t writeTimeoutMs;
    };
    // For this 8-byte frame the expected value is 512000 / rate, rounded to the nearest
    // millisecond and never below 512. So 600 gives 853.3 and becomes 853, 300 gives 1706.7 and
    // becomes 1707, while 1200 gives 426.7 and is raised to 512. Zero and negative rates take the
    // same 512.
    const std::vector<Case> cases = {
        {9600, 512}, {1200, 512}, {600, 853}, {300, 1707},  {134, 3821},
        {75, 6827},  {50, 10240}, {0, 512},   {-9600, 512},  // no usable rate: one millisecond a
                                                             // bit
    };
    const Frame frame = {0x01, 0x03, 0x00, 0x28, 0x00, 0x01, 0x04, 0x02};
    for (const auto& c : cases) {
        pcomm.clearCalls();
        pcomm.reportedBaud = [&c] { return c.reported; };
        // No row expects -1, so a write that never reaches the hook fails the check below.
        std::int32_t timeoutDuringWrite = -1;
        // The value has to be sampled inside the write, because by the time SendData() returns it
        // is back at 100.
        pcomm.duringWrite = [&] { timeoutDuringWrite = pcomm.writeTimeoutMs; };

        comm->SendData(frame);

        const Calls expected = {
            {"sio_GetWriteTimeouts", {3}},
            {"sio_getbaud", {3}},
            {"sio_SetWriteTimeouts", {3, c.writeTimeoutMs}},
            {"sio_write", {3, 8}},
            {"sio_SetWriteTimeouts", {3, 100}},  // what the open left in force
        };
        EXPECT_EQ(pcomm.calls, expected) << "reported " << c.reported;
        EXPECT_EQ(timeoutDuringWrite, c.writeTimeoutMs);
        EXPECT_EQ(pcomm.writeTimeoutMs, 100);
        // One frame on every round means clearCalls() has to empty the written frames as well as
        // the calls.
        EXPECT_EQ(pcomm.written, std::vector<Frame>{frame});
    }
}

TEST_F(TransferTest, OnSendCarriesTheVeryArrayWritten) {
    const Frame frame = {0x01, 0x06, 0x00, 0x1E, 0x00, 0x02};
    const Frame* seen = nullptr;
    comm->OnSend().attach([&](const Frame& sent) { seen = &sent; });
    comm->SendData(frame);
    // Compares addresses, not contents: a copy with equal bytes would fail.
    EXPECT_EQ(seen, &frame);
    EXPECT_EQ(pcomm.lastWriteBuffer, frame.data());  // written from the caller's bytes
}

TEST_F(TransferTest, BurstEndsAtTheFirstTickMoreThan100MsAfterItsLastBytes) {
    const Frame reply = {0x01, 0x03, 0x02, 0x00, 0xFA, 0x38, 0x07};
    pcomm.queueRead(reply);
    tickAfter(0);
    EXPECT_EQ(onComm, 0);  // never on a tick that read bytes
    EXPECT_EQ(comm->DataLen(), 7);
    tickAfter(50);
    // The quiet time is now 50 + 50 = 100 ms and the limit must be exceeded, so the 1 ms tick that
    // follows is the first to end the burst.
    tickAfter(50);  // exactly 100 ms of quiet does not end it
    EXPECT_EQ(onComm, 0);
    tickAfter(1);
    EXPECT_EQ(onComm, 1);
    EXPECT_TRUE(comm->recvIdle());
    tickAfter(500);
    EXPECT_EQ(onComm, 1);  // no second event without new bytes

    EXPECT_EQ(comm->GetData(), reply);
    EXPECT_EQ(comm->DataLen(), 0);
    // The port asks for a full 1024 bytes even when only 7 are waiting.
    EXPECT_EQ(pcomm.callsTo("sio_read").front(), (PcommCall{"sio_read", {3, 1024}}));
}

TEST_F(TransferTest, BytesReadOnTicksCloserThanTheGapFormOneBurst) {
    pcomm.queueRead({0x01, 0x03, 0x04});
    tickAfter(50);
    pcomm.queueRead({0x00, 0x01, 0x00, 0x02});
    tickAfter(50);
    pcomm.queueRead({0x2A, 0x32});
    // This tick comes exactly 100 ms after the previous read, yet the bytes it reads still join
    // the burst. The three ticks after it bring the quiet time to 50, 100 and 150 ms, so only the
    // last one raises the event.
    tickAfter(100);
    for (int i = 0; i < 3; ++i) {
        tickAfter(50);
    }
    EXPECT_EQ(onComm, 1);
    EXPECT_EQ(comm->GetData(), (Frame{0x01, 0x03, 0x04, 0x00, 0x01, 0x00, 0x02, 0x2A, 0x32}));
}

TEST_F(TransferTest, OneReadPerTickOfAtMost1024Bytes) {
    std::vector<std::uint8_t> big(1500);
    // The values wrap at 256, so byte 256 is 0 again. Comparing the whole array later shows that
    // the second read was appended in order.
    std::iota(big.begin(), big.end(), 0);
    pcomm.queueRead(big);
    tickAfter(50);
    EXPECT_EQ(comm->DataLen(), 1024);
    EXPECT_EQ(pcomm.callsTo("sio_read").size(), 1U);
    // The second tick fetches the remaining 1500 - 1024 = 476 bytes.
    tickAfter(50);
    EXPECT_EQ(comm->DataLen(), 1500);
    EXPECT_EQ(comm->GetData(), big);
}

TEST_F(TransferTest, GetDataWithNothingGatheredGivesThePositionZeroByte) {
    EXPECT_EQ(comm->GetData(), Frame{0x00});  // nothing ever received

    pcomm.queueRead({0xAB, 0xCD});
    tickAfter(50);
    EXPECT_EQ(comm->GetData(), (Frame{0xAB, 0xCD}));
    // Taking the data resets the count but does not clear the buffer, so an empty take returns the
    // old byte at position 0 and not an empty frame. Callers can't tell "nothing new" from the
    // result alone and have to look at DataLen().
    EXPECT_EQ(comm->GetData(), Frame{0xAB});  // the buffer keeps its bytes

    pcomm.queueRead({0x11});
    tickAfter(50);
    EXPECT_EQ(comm->GetData(), Frame{0x11});  // stored from position 0 again
}

TEST_F(TransferTest, GetDataDuringABurstResetsTheCountButTheBurstStillEnds) {
    pcomm.queueRead({0x01, 0x02, 0x03});
    tickAfter(50);
    // Taking bytes early leaves the burst open: recvIdle() stays false until the quiet gap has
    // passed, here 50 + 51 = 101 ms after the read.
    EXPECT_EQ(comm->GetData(), (Frame{0x01, 0x02, 0x03}));
    EXPECT_FALSE(comm->recvIdle());
    tickAfter(50);
    tickAfter(51);
    EXPECT_EQ(onComm, 1);
    // The event arrives with a count of zero, so this is again the leftover byte at position 0.
    EXPECT_EQ(comm->GetData(), Frame{0x01});
}

TEST_F(TransferTest, BurstPendingAtCloseEndsAndItsBytesStayAheadOfTheNextOpen) {
    pcomm.queueRead({0x0A, 0x0B});
    tickAfter(50);
    comm->CloseComm();
    pcomm.idleReadResult = -1;  // a closed port answers with an error
    // The timer goes on ticking after the close, and a read that fails counts as quiet: 50 + 60 =
    // 110 ms ends the burst.
    tickAfter(50);
    tickAfter(60);
    EXPECT_EQ(onComm, 1);
    EXPECT_EQ(comm->DataLen(), 2);

    pcomm.idleReadResult = 0;
    ASSERT_EQ(comm->OpenComm(3, 9600, 0, 0), 0);
    // Opening does not reset the count, so 0x0C is stored behind the two older bytes.
    EXPECT_EQ(comm->DataLen(), 2);
    pcomm.queueRead({0x0C});
    tickAfter(50);
    EXPECT_EQ(comm->GetData(), (Frame{0x0A, 0x0B, 0x0C}));
}

TEST_F(TransferTest, QuietGapIsMeasuredAcrossTheTickCountWrap) {
    struct Case {
        std::uint32_t readAt;
        std::uint32_t quietMs;
        bool ends;
    };
    // The elapsed time has to be an unsigned 32-bit difference. From 0xFFFFFFF0, 101 ms later the
    // clock reads 0x55, and 0x55 - 0xFFFFFFF0 is still 101; comparing the raw values would see
    // time running backwards.
    const std::vector<Case> cases = {
        {0xFFFFFFF0U, 101, true},                              // wraps past 2^32
        {0xFFFFFFF0U, 90, false},                              // wrapped, but not yet 100 ms
        {0x7FFFFFF0U, 101, true},                              // passes 2^31
        {0x7FFFFFF0U, 100, false}, {0xFFFFFF9CU, 100, false},  // lands on 0 exactly
    };
    for (const auto& c : cases) {
        onComm = 0;
        clock.set(c.readAt);
        pcomm.queueRead({0x42});
        // Reads the byte at exactly readAt, which makes the next tick's advance the whole quiet
        // time.
        tickAfter(0);
        tickAfter(c.quietMs);
        EXPECT_EQ(onComm, c.ends ? 1 : 0) << std::hex << c.readAt << " + " << std::dec << c.quietMs;
        tickAfter(200);  // end any burst still pending before the next case
        comm->GetData();
    }
}

TEST_F(TransferTest, NothingIsKeptBeyondTheBuffers) {
    // 21 full reads before anyone takes the bytes: the last 1024 do not fit.
    for (int chunk = 0; chunk < 21; ++chunk) {
        pcomm.queueRead(std::vector<std::uint8_t>(1024, static_cast<std::uint8_t>(chunk)));
        tickAfter(50);
    }
    // The 21 reads bring 21504 bytes and the buffer takes the first 20, or 20480. The reads are
    // only 50 ms apart, so no burst end comes between them. The last byte kept is therefore 19,
    // from the chunk before the one dropped.
    EXPECT_EQ(comm->DataLen(), cComm::kDataBuffSize);
    const Frame data = comm->GetData();
    ASSERT_EQ(data.size(), static_cast<std::size_t>(cComm::kDataBuffSize));
    EXPECT_EQ(data.front(), 0);
    EXPECT_EQ(data.back(), 19);

    // A library that claims more bytes than the read buffer holds.
    pcomm.readCountOverride = [](std::int32_t) { return 5000; };
    // One real byte is queued but 5000 are reported; the count has to be cut to the read buffer's
    // size before anything is copied.
    pcomm.queueRead({0x77});
    tickAfter(50);
    EXPECT_EQ(comm->DataLen(), cComm::kReadBuffSize);
    EXPECT_EQ(comm->GetData().front(), 0x77);
}

}  // namespace
