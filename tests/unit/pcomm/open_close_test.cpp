// Opening and closing ports: raw line set up, one holder at a time, and the
// line left usable for others, with the settings it had, after the close.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>

#include "custom_rate.h"
#include "open_port_table.h"
#include "pcomm.h"
#include "pty_port_fixture.h"

namespace {

using OpenCloseTest = PtyPortTest;

TEST_F(OpenCloseTest, OpenSetsRawLineAndCloseAllowsReopen) {
    ASSERT_EQ(sio_open(kPort), 0);
    const termios tio = portTermios();
    EXPECT_EQ(tio.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u);
    EXPECT_EQ(tio.c_oflag & OPOST, 0u);
    EXPECT_EQ(tio.c_iflag & (ICRNL | IXON | ISTRIP), 0u);
    EXPECT_EQ(tio.c_cflag & (CLOCAL | CREAD), static_cast<tcflag_t>(CLOCAL | CREAD));
    EXPECT_EQ(tio.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(tio.c_cc[VMIN], 0);
    EXPECT_EQ(tio.c_cc[VTIME], 0);
    EXPECT_NE(fcntl(portFd(), F_GETFD) & FD_CLOEXEC, 0);

    EXPECT_EQ(sio_open(kPort), PCOMM_EBUSY);
    EXPECT_EQ(sio_close(kPort), 0);
    EXPECT_EQ(sio_close(kPort), PCOMM_ENOTOPEN);
    EXPECT_EQ(sio_open(kPort), 0);
    EXPECT_EQ(sio_close(kPort), 0);
}

// The port list opens and closes every number, and the console's open sets
// rate, format, flow control and modem lines: after either, a line found in
// use (here as a login terminal has it) is back as it was, to the byte, a
// rate that only termios2 can hold included.
TEST_F(OpenCloseTest, CloseGivesTheLineBackTheSettingsItHadBeforeTheOpen) {
    for (const std::uint32_t customRate : {0u, 7200u}) {
        SCOPED_TRACE(customRate == 0 ? "2400 bit/s" : "7200 bit/s");
        ASSERT_TRUE(pty_.cook());
        if (customRate != 0) {
            ASSERT_TRUE(pcomm::setCustomRate(pty_.master, customRate));
        }
        const std::optional<pcomm::LineSnapshot> before = pcomm::takeLineSnapshot(pty_.master);
        ASSERT_TRUE(before);

        ASSERT_EQ(sio_open(kPort), 0);
        EXPECT_EQ(sio_close(kPort), 0);
        EXPECT_EQ(pcomm::takeLineSnapshot(pty_.master), before) << "after an open and close";

        ASSERT_EQ(sio_open(kPort), 0);
        ASSERT_EQ(sio_ioctl(kPort, 12, 27), 0);
        ASSERT_EQ(sio_flowctrl(kPort, 0), 0);
        ASSERT_EQ(sio_DTR(kPort, 1), 0);
        ASSERT_EQ(sio_RTS(kPort, 1), 0);
        ASSERT_EQ(sio_SetWriteTimeouts(kPort, 100), 0);
        ASSERT_NE(pcomm::takeLineSnapshot(pty_.master), before) << "the open set nothing";
        EXPECT_EQ(sio_close(kPort), 0);
        EXPECT_EQ(pcomm::takeLineSnapshot(pty_.master), before)
            << "after an open at 9600 bit/s and close";
    }
}

// An adapter unplugged while open: its line takes no settings back, and the
// port still closes, without an error, its descriptor let go.
TEST_F(OpenCloseTest, LineGoneByTheCloseStillCloses) {
    ASSERT_EQ(sio_open(kPort), 0);
    const int fd = portFd();
    close(pty_.master);
    pty_.master = -1;
    pcomm::LineSnapshot any;
    ASSERT_FALSE(pcomm::restoreLineSnapshot(fd, any)) << "the hung-up line took settings";

    EXPECT_EQ(sio_close(kPort), 0);
    EXPECT_EQ(pcomm::findOpenPort(kPort), nullptr);
    EXPECT_EQ(fcntl(fd, F_GETFD), -1) << "the descriptor is still open";
}

TEST_F(OpenCloseTest, SameDeviceUnderAnotherNumberDoesNotOpen) {
    home_.linkPort(kPort + 1, pty_.slavePath);
    ASSERT_EQ(sio_open(kPort), 0);
    EXPECT_EQ(sio_open(kPort + 1), PCOMM_EBUSY);
    ASSERT_EQ(sio_close(kPort), 0);
    EXPECT_EQ(sio_open(kPort + 1), 0);
}

// We run as root, which TIOCEXCL does not stop: the device lock is what keeps
// the port to one holder, in both directions.
TEST_F(OpenCloseTest, DeviceLockHoldsAgainstRoot) {
    const int other = open(pty_.slavePath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(other, 0);
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(sio_open(kPort), PCOMM_EBUSY);
    flock(other, LOCK_UN);

    ASSERT_EQ(sio_open(kPort), 0);
    EXPECT_EQ(flock(other, LOCK_EX | LOCK_NB), -1);
    EXPECT_EQ(errno, EWOULDBLOCK);
    close(other);
}

TEST_F(OpenCloseTest, NormalUserCanOpenTheLineAfterClose) {
    ASSERT_EQ(chmod(pty_.slavePath.c_str(), 0666), 0);
    ASSERT_EQ(tq8test::openAsNobody(pty_.slavePath), 0);

    ASSERT_EQ(sio_open(kPort), 0);
    EXPECT_EQ(tq8test::openAsNobody(pty_.slavePath), EBUSY);
    ASSERT_EQ(sio_close(kPort), 0);
    // The master side is still open, so the line lives on with its flags.
    EXPECT_EQ(tq8test::openAsNobody(pty_.slavePath), 0);
}

TEST_F(OpenCloseTest, RefusedPorts) {
    home_.linkPort(20, (std::filesystem::path(home_.path()) / "missing").string());
    home_.linkPort(21, "/dev/null");
    home_.writePort(22, "");
    home_.writePort(23, home_.entryPath(22) + "\n");  // a regular file, no terminal

    const struct {
        std::int32_t port;
        std::int32_t result;
    } cases[] = {
        {20, PCOMM_EOPEN},   {21, PCOMM_EOPEN},     {22, PCOMM_EOPEN},    {23, PCOMM_EOPEN},
        {0, PCOMM_EBADPORT}, {101, PCOMM_EBADPORT}, {-7, PCOMM_EBADPORT},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sio_open(c.port), c.result) << "COM" << c.port;
        EXPECT_EQ(sio_close(c.port),
                  c.port >= 1 && c.port <= 100 ? PCOMM_ENOTOPEN : PCOMM_EBADPORT);
    }
}

}  // namespace
