// Every routine answers bad arguments with an error, never a crash.
#include <functional>

#include "pcomm.h"
#include "pty_port_fixture.h"

namespace {

using BadArgumentsTest = PtyPortTest;

// Each routine called on `port` with otherwise sound arguments.
const struct {
    const char* name;
    // Takes only the port number and fixes the other arguments, so one loop can vary the port
    // across routines of different signatures. sio_open has no row, since a port that is not open
    // is what it expects.
    std::function<std::int32_t(std::int32_t)> call;
} kRoutines[] = {
    {"sio_close", [](std::int32_t p) { return sio_close(p); }},
    {"sio_ioctl", [](std::int32_t p) { return sio_ioctl(p, 12, 3); }},
    {"sio_flowctrl", [](std::int32_t p) { return sio_flowctrl(p, 0); }},
    {"sio_DTR", [](std::int32_t p) { return sio_DTR(p, 1); }},
    {"sio_RTS", [](std::int32_t p) { return sio_RTS(p, 1); }},
    {"sio_read",
     [](std::int32_t p) {
         unsigned char b[8];
         return sio_read(p, b, sizeof b);
     }},
    {"sio_write",
     [](std::int32_t p) {
         const unsigned char b[1] = {0};
         return sio_write(p, b, 1);
     }},
    {"sio_getbaud", [](std::int32_t p) { return sio_getbaud(p); }},
    {"sio_GetWriteTimeouts",
     [](std::int32_t p) {
         std::int32_t ms = 0;
         return sio_GetWriteTimeouts(p, &ms);
     }},
    {"sio_SetWriteTimeouts", [](std::int32_t p) { return sio_SetWriteTimeouts(p, 100); }},
};

TEST_F(BadArgumentsTest, PortsNotOpenOrOutsideTheRange) {
    for (const auto& r : kRoutines) {
        // Nothing has opened kPort, so a number inside the range gets "not open".
        EXPECT_EQ(r.call(kPort), PCOMM_ENOTOPEN) << r.name;
        // A number outside 1 to 100 gets its own error. 0 and 101 are the nearest numbers outside,
        // and the two extremes would expose index arithmetic that overflows.
        for (std::int32_t port : {0, -1, 101, INT32_MIN, INT32_MAX}) {
            EXPECT_EQ(r.call(port), PCOMM_EBADPORT) << r.name << " COM" << port;
        }
    }
}

TEST_F(BadArgumentsTest, BuffersAndLengthsOnAnOpenPort) {
    ASSERT_EQ(sio_open(kPort), 0);
    unsigned char buf[4] = {};
    // A null buffer is refused when bytes are asked for, and a negative length is refused even
    // with a real buffer. INT32_MIN is tried as well because it has no positive counterpart.
    EXPECT_EQ(sio_read(kPort, nullptr, 4), PCOMM_EBADARG);
    EXPECT_EQ(sio_read(kPort, buf, -1), PCOMM_EBADARG);
    EXPECT_EQ(sio_read(kPort, buf, INT32_MIN), PCOMM_EBADARG);
    EXPECT_EQ(sio_write(kPort, nullptr, 4), PCOMM_EBADARG);
    EXPECT_EQ(sio_write(kPort, buf, -1), PCOMM_EBADARG);
    // Writing zero bytes is valid even from a null buffer, as nothing is read from it.
    EXPECT_EQ(sio_write(kPort, nullptr, 0), 0);
    EXPECT_EQ(sio_GetWriteTimeouts(kPort, nullptr), PCOMM_EBADARG);
    // The port is still sound after all of it.
    EXPECT_EQ(sio_write(kPort, buf, 4), 4);
    // The expected string is built from a count because a literal "\0\0\0\0" passed as a C string
    // would be empty.
    EXPECT_EQ(readExactly(pty_.master, 4), std::string(4, '\0'));
}

}  // namespace
