// Pseudo-terminals as serial ports: a temporary config home whose pcomm folder
// maps port numbers to the slave side, the test keeping the master side.
#ifndef TQ8_TESTS_PTY_PORT_FIXTURE_H
#define TQ8_TESTS_PTY_PORT_FIXTURE_H

#include <gtest/gtest.h>
#include <termios.h>

#include <cstdint>
#include <string>

#include "scratch_ports.h"

using tq8test::ConfigHome;
using tq8test::Pty;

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
