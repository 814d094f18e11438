/*
 * Gives tests serial ports made of pseudo-terminals. ConfigHome points XDG_CONFIG_HOME at a folder
 * of its own and fills pcomm with entries; a Pty supplies the slave path that linkPort can enter
 * there. The environment variable belongs to the whole process, so ConfigHome objects must end in
 * the reverse order of their making.
 */
#include "scratch_ports.h"

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "child_process.h"

namespace tq8test {

namespace {

// The numbers libpcomm knows.
constexpr std::int32_t kFirstPort = 1;
constexpr std::int32_t kLastPort = 100;

}  // namespace

ConfigHome::ConfigHome(Ports ports) {
    std::string pattern = (std::filesystem::temp_directory_path() / "tq8-config-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a folder from " + pattern);
    }
    path_ = pattern;
    std::filesystem::create_directories(path_ + "/pcomm");
    const char* old = std::getenv("XDG_CONFIG_HOME");
    hadXdg_ = old != nullptr;
    // Copied at once, because setenv may make the pointer from getenv invalid. hadXdg_ keeps an
    // unset variable apart from an empty one.
    savedXdg_ = hadXdg_ ? old : "";
    setenv("XDG_CONFIG_HOME", path_.c_str(), 1);
    if (ports == Ports::Blocked) {
        for (std::int32_t port = kFirstPort; port <= kLastPort; ++port) {
            blockPort(port);
        }
    }
}

ConfigHome::~ConfigHome() {
    if (hadXdg_) {
        setenv("XDG_CONFIG_HOME", savedXdg_.c_str(), 1);
    } else {
        unsetenv("XDG_CONFIG_HOME");
    }
    // The error code keeps remove_all from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string ConfigHome::entryPath(std::int32_t port) const {
    return path_ + "/pcomm/COM" + std::to_string(port);
}

void ConfigHome::linkPort(std::int32_t port, const std::string& target) const {
    // create_symlink fails when the name is already taken.
    clearPort(port);
    std::filesystem::create_symlink(target, entryPath(port));
}

void ConfigHome::writePort(std::int32_t port, const std::string& content) const {
    // Without this, opening an entry that is a link would write to the device behind it.
    clearPort(port);
    std::ofstream(entryPath(port), std::ios::binary) << content;
}

void ConfigHome::clearPort(std::int32_t port) const {
    std::error_code ignored;
    std::filesystem::remove(entryPath(port), ignored);
}

void ConfigHome::blockPort(std::int32_t port) const {
    writePort(port, "");
}

Pty::Pty() {
    int slave = -1;
    char name[256] = {};
    if (openpty(&master, &slave, name, nullptr, nullptr) != 0) {
        master = -1;
        return;
    }
    close(slave);
    slavePath = name;
    // Reads the flags first so that only O_NONBLOCK is added.
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
}

Pty::~Pty() {
    if (master >= 0) {
        close(master);
    }
}

bool Pty::cook() const {
    // Set from the master side: a pseudo-terminal keeps one termios, its slave's.
    termios tio{};
    if (tcgetattr(master, &tio) != 0) {
        return false;
    }
    tio.c_iflag = ICRNL | IXON | IMAXBEL;
    tio.c_oflag = OPOST | ONLCR;
    tio.c_cflag = CS8 | CREAD | HUPCL;
    tio.c_lflag = ISIG | ICANON | ECHO | ECHOE | ECHOK | ECHOCTL | ECHOKE | IEXTEN;
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 0;
    return cfsetspeed(&tio, B2400) == 0 && tcsetattr(master, TCSANOW, &tio) == 0;
}

int openAsNobody(const std::string& path) {
    return runAsNobody([&] {
        const int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        // The errno travels to the parent as the child's exit status.
        return fd >= 0 ? 0 : errno;
    });
}

}  // namespace tq8test
