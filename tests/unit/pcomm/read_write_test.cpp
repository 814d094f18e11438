// Reading what is there without waiting, writing within the write time-out.
#include <unistd.h>

#include <string>
#include <vector>

#include "pcomm.h"
#include "pty_port_fixture.h"

namespace {

class ReadWriteTest : public PtyPortTest {
  protected:
    void SetUp() override {
        PtyPortTest::SetUp();
        ASSERT_EQ(sio_open(kPort), 0);
    }

    // Bytes of every kind a terminal might translate or act on.
    const std::string frame_{"\x01\x03\x00\x28\x00\x01\r\n\x11\x13\x03\x7f\xff", 13};
};

TEST_F(ReadWriteTest, ReadReturnsAtOnceWithNothingThere) {
    unsigned char buf[16] = {};
    EXPECT_EQ(sio_read(kPort, buf, sizeof buf), 0);
    EXPECT_EQ(sio_read(kPort, buf, 0), 0);
}

TEST_F(ReadWriteTest, BytesPassUnchangedBothWays) {
    const auto* out = reinterpret_cast<const unsigned char*>(frame_.data());
    ASSERT_EQ(sio_write(kPort, out, static_cast<std::int32_t>(frame_.size())), 13);
    EXPECT_EQ(readExactly(pty_.master, frame_.size()), frame_);

    ASSERT_EQ(write(pty_.master, frame_.data(), frame_.size()), 13);
    ASSERT_TRUE(waitReadable(portFd()));
    unsigned char in[64] = {};
    ASSERT_EQ(sio_read(kPort, in, 5), 5);                  // no more than asked for
    ASSERT_EQ(sio_read(kPort, in + 5, sizeof in - 5), 8);  // the rest waited
    EXPECT_EQ(std::string(reinterpret_cast<char*>(in), 13), frame_);
    EXPECT_EQ(sio_read(kPort, in, sizeof in), 0);
}

TEST_F(ReadWriteTest, WriteTimeoutIsKeptPerOpenPort) {
    std::int32_t ms = -1;
    ASSERT_EQ(sio_GetWriteTimeouts(kPort, &ms), 0);
    EXPECT_EQ(ms, 1000);
    ASSERT_EQ(sio_SetWriteTimeouts(kPort, 512), 0);
    ASSERT_EQ(sio_GetWriteTimeouts(kPort, &ms), 0);
    EXPECT_EQ(ms, 512);

    EXPECT_EQ(sio_SetWriteTimeouts(kPort, -1), PCOMM_EBADARG);
    ASSERT_EQ(sio_GetWriteTimeouts(kPort, &ms), 0);
    EXPECT_EQ(ms, 512);

    ASSERT_EQ(sio_close(kPort), 0);
    ASSERT_EQ(sio_open(kPort), 0);
    ASSERT_EQ(sio_GetWriteTimeouts(kPort, &ms), 0);
    EXPECT_EQ(ms, 1000);
}

// Nobody reads the master side, so the line's queue fills: with a time-out of
// 0 the write stops there at once and tells how much went out.
TEST_F(ReadWriteTest, WriteStopsAtItsTimeoutWithTheCountWritten) {
    ASSERT_EQ(sio_SetWriteTimeouts(kPort, 0), 0);
    const std::vector<unsigned char> big(1 << 20, 0x55);
    const std::int32_t n = sio_write(kPort, big.data(), static_cast<std::int32_t>(big.size()));
    EXPECT_GT(n, 0);
    EXPECT_LT(n, static_cast<std::int32_t>(big.size()));
}

TEST_F(ReadWriteTest, HungUpLineGivesNoDataAndRefusesWrites) {
    close(pty_.master);
    pty_.master = -1;
    unsigned char buf[4] = {1, 2, 3, 4};
    EXPECT_LE(sio_read(kPort, buf, sizeof buf), 0);
    EXPECT_EQ(sio_write(kPort, buf, sizeof buf), PCOMM_EIO);
}

}  // namespace
