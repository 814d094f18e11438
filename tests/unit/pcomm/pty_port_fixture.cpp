#include "pty_port_fixture.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "open_port_table.h"
#include "pcomm.h"
#include "port_map.h"

ConfigHome::ConfigHome() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pcomm-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "mkdtemp failed";
    }
    path_ = pattern;
    std::filesystem::create_directories(path_ + "/pcomm");
    const char* old = std::getenv("XDG_CONFIG_HOME");
    hadXdg_ = old != nullptr;
    savedXdg_ = hadXdg_ ? old : "";
    setenv("XDG_CONFIG_HOME", path_.c_str(), 1);
}

ConfigHome::~ConfigHome() {
    if (hadXdg_) {
        setenv("XDG_CONFIG_HOME", savedXdg_.c_str(), 1);
    } else {
        unsetenv("XDG_CONFIG_HOME");
    }
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::string ConfigHome::entryPath(std::int32_t port) const {
    return path_ + "/pcomm/COM" + std::to_string(port);
}

void ConfigHome::linkPort(std::int32_t port, const std::string& target) const {
    std::filesystem::create_symlink(target, entryPath(port));
}

void ConfigHome::writePort(std::int32_t port, const std::string& content) const {
    std::ofstream(entryPath(port), std::ios::binary) << content;
}

Pty::Pty() {
    int slave = -1;
    char name[256] = {};
    if (openpty(&master, &slave, name, nullptr, nullptr) != 0) {
        ADD_FAILURE() << "openpty failed";
        return;
    }
    close(slave);
    slavePath = name;
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
}

Pty::~Pty() {
    if (master >= 0) {
        close(master);
    }
}

bool waitReadable(int fd, int ms) {
    pollfd pfd{fd, POLLIN, 0};
    return poll(&pfd, 1, ms) == 1 && (pfd.revents & POLLIN) != 0;
}

std::string readExactly(int fd, std::size_t n) {
    std::string got;
    char chunk[4096];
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
    EXPECT_EQ(tcgetattr(portFd(), &tio), 0);
    return tio;
}
