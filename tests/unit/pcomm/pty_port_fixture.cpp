/*
 * Links kPort to a pseudo-terminal's slave side before a test and closes whatever ports are still
 * open after it, so one test's open ports don't reach the next.
 */
#include "pty_port_fixture.h"

#include <poll.h>
#include <unistd.h>

#include "open_port_table.h"
#include "pcomm.h"
#include "port_map.h"

bool waitReadable(int fd, int ms) {
    pollfd pfd{fd, POLLIN, 0};
    return poll(&pfd, 1, ms) == 1 && (pfd.revents & POLLIN) != 0;
}

std::string readExactly(int fd, std::size_t n) {
    std::string got;
    char chunk[4096];
    // A wait that times out, end of file or a read error ends the loop, so the result can be
    // shorter than n.
    while (got.size() < n && waitReadable(fd)) {
        const ssize_t r = read(fd, chunk, std::min(sizeof chunk, n - got.size()));
        if (r <= 0) {
            break;
        }
        got.append(chunk, static_cast<std::size_t>(r));
    }
    return got;
}

void PtyPortTest::SetUp() {
    ASSERT_FALSE(pty_.slavePath.empty());
    home_.linkPort(kPort, pty_.slavePath);
}

void PtyPortTest::TearDown() {
    for (std::int32_t port = pcomm::kFirstPort; port <= pcomm::kLastPort; ++port) {
        if (pcomm::findOpenPort(port) != nullptr) {
            sio_close(port);
        }
    }
}

int PtyPortTest::portFd() const {
    const pcomm::OpenPort* entry = pcomm::findOpenPort(kPort);
    return entry != nullptr ? entry->fd : -1;
}

termios PtyPortTest::portTermios() const {
    termios tio{};
    // For a closed port portFd gives -1, so tcgetattr fails and the test is marked failed.
    EXPECT_EQ(tcgetattr(portFd(), &tio), 0);
    return tio;
}
