// Opening and closing ports: raw line set up, one holder at a time, and the
// line left usable for others after the close.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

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
