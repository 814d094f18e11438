// Pseudo-terminals as serial ports: a temporary config home whose pcomm folder
// maps port numbers to the slave side, the test keeping the master side.
#ifndef TQ8_TESTS_PTY_PORT_FIXTURE_H
#define TQ8_TESTS_PTY_PORT_FIXTURE_H

#include <gtest/gtest.h>
#include <termios.h>

#include <cstdint>
#include <string>

// A fresh $XDG_CONFIG_HOME for one test, removed (and the old value put back)
// at the end.
class ConfigHome {
  public:
    ConfigHome();
    ~ConfigHome();
    ConfigHome(const ConfigHome&) = delete;
    ConfigHome& operator=(const ConfigHome&) = delete;

    const std::string& path() const { return path_; }
    std::string entryPath(std::int32_t port) const;
    void linkPort(std::int32_t port, const std::string& target) const;
    void writePort(std::int32_t port, const std::string& content) const;

  private:
    std::string path_;
    std::string savedXdg_;
    bool hadXdg_ = false;
};

// One pseudo-terminal; only the master stays open.
struct Pty {
    Pty();
    ~Pty();
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;

    int master = -1;
    std::string slavePath;
};

// Waits at most `ms` for `fd` to have bytes to read.
bool waitReadable(int fd, int ms = 2000);

// Reads exactly `n` bytes from `fd`, waiting for each chunk with waitReadable.
std::string readExactly(int fd, std::size_t n);

class PtyPortTest : public ::testing::Test {
  protected:
    static constexpr std::int32_t kPort = 7;

    void SetUp() override;
    void TearDown() override;

    // The library's descriptor of kPort (the port must be open).
    int portFd() const;
    termios portTermios() const;

    ConfigHome home_;
    Pty pty_;
};

#endif
