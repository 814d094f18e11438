// Rate codes, mode words, flow control and modem lines, read back from the line.
#include <array>

#include "line_settings.h"
#include "pcomm.h"
#include "pty_port_fixture.h"

namespace {

// Opens the port before each test, so the settings under test are applied to a line that
// sio_open() has already set up.
class LineSettingsTest : public PtyPortTest {
  protected:
    void SetUp() override {
        PtyPortTest::SetUp();
        ASSERT_EQ(sio_open(kPort), 0);
    }
};

// The position is the rate code: code 12 stands for 9600 bit/s.
constexpr std::array<std::int32_t, 20> kRateOfCode{
    50,   75,   110,  134,   150,   300,   600,    1200,   1800,   2400,
    4800, 7200, 9600, 19200, 38400, 57600, 115200, 230400, 460800, 921600};

TEST_F(LineSettingsTest, EveryRateCodeReadsBackInBitsPerSecond) {
    for (std::int32_t code = 0; code < 20; ++code) {
        ASSERT_EQ(sio_ioctl(kPort, code, 3), 0) << "code " << code;
        EXPECT_EQ(sio_getbaud(kPort), kRateOfCode[static_cast<std::size_t>(code)])
            << "code " << code;
    }
}

// 7200 bit/s has no termios constant: later settings made through termios
// must keep it, and a standard rate set afterwards must replace it.
TEST_F(LineSettingsTest, RateWithoutTermiosConstantSurvivesLaterSettings) {
    ASSERT_EQ(sio_ioctl(kPort, 11, 3), 0);
    ASSERT_EQ(sio_flowctrl(kPort, 0), 0);
    // Repeats rate code 11 with mode 7, which is 3 for eight data bits plus 4 for two stop bits.
    // The stop bit has to reach the line without the rate being lost.
    ASSERT_EQ(sio_ioctl(kPort, 11, 7), 0);
    EXPECT_EQ(sio_getbaud(kPort), 7200);
    EXPECT_EQ(portTermios().c_cflag & CSTOPB, static_cast<tcflag_t>(CSTOPB));

    ASSERT_EQ(sio_ioctl(kPort, 12, 3), 0);
    EXPECT_EQ(sio_getbaud(kPort), 9600);
    const termios tio = portTermios();
    EXPECT_EQ(cfgetospeed(&tio), static_cast<speed_t>(B9600));
    // Zero in the input rate bits means "same as the output rate". Bits left over from 7200 would
    // keep the receiver at a different speed.
    EXPECT_EQ(tio.c_cflag & CIBAUD, 0u) << "the input rate must follow the output rate";
}

TEST_F(LineSettingsTest, UnknownRateCodeChangesNothing) {
    ASSERT_EQ(sio_ioctl(kPort, 12, 3), 0);
    // 9600 is a rate and not a code, so it is refused like the values just outside 0 to 19. The
    // refused calls carry mode 7, so a clear CSTOPB afterwards shows that the mode was not applied
    // either.
    for (std::int32_t code : {-1, 20, 9600}) {
        EXPECT_EQ(sio_ioctl(kPort, code, 7), PCOMM_EBADARG) << "code " << code;
    }
    EXPECT_EQ(sio_getbaud(kPort), 9600);
    EXPECT_EQ(portTermios().c_cflag & CSTOPB, 0u);
}

// A pseudo-terminal keeps stop bits and the parity kind, but always holds CS8
// without PARENB; the full format is checked on the termios the line is given.
TEST_F(LineSettingsTest, ModeWordBitsReachTheLine) {
    constexpr tcflag_t kParityBits = PARENB | PARODD | CMSPAR;
    const struct {
        std::int32_t mode;
        tcflag_t size;
        bool twoStop;
        tcflag_t parity;
    } cases[] = {
        {3, CS8, false, 0},
        {11, CS8, false, PARENB | PARODD},
        {27, CS8, false, PARENB},
        {7, CS8, true, 0},
        {31, CS8, true, PARENB},
        {43, CS8, false, PARENB | PARODD | CMSPAR},  // mark
        {59, CS8, false, PARENB | CMSPAR},           // space
        {0, CS5, false, 0},
        {13, CS6, true, PARENB | PARODD},
        {2, CS7, false, 0},
    };
    for (const auto& c : cases) {
        termios given{};
        // Starts with stop, parity and size bits already set, so a mode such as 3 passes only if
        // it clears them. CLOCAL and CREAD are not part of the format and have to survive.
        given.c_cflag = CS6 | CSTOPB | PARENB | PARODD | CMSPAR | CLOCAL | CREAD;
        ASSERT_TRUE(pcomm::applyModeWord(c.mode, given)) << "mode " << c.mode;
        EXPECT_EQ(given.c_cflag & CSIZE, c.size) << "mode " << c.mode;
        EXPECT_EQ((given.c_cflag & CSTOPB) != 0, c.twoStop) << "mode " << c.mode;
        EXPECT_EQ(given.c_cflag & kParityBits, c.parity) << "mode " << c.mode;
        EXPECT_EQ(given.c_cflag & (CLOCAL | CREAD), static_cast<tcflag_t>(CLOCAL | CREAD));

        ASSERT_EQ(sio_ioctl(kPort, 12, c.mode), 0) << "mode " << c.mode;
        const termios onLine = portTermios();
        EXPECT_EQ((onLine.c_cflag & CSTOPB) != 0, c.twoStop) << "mode " << c.mode;
        // PARENB is masked out of the expected value because this line never shows it: mode 27
        // expects neither flag here, mode 43 both.
        EXPECT_EQ(onLine.c_cflag & (PARODD | CMSPAR), c.parity & (PARODD | CMSPAR))
            << "mode " << c.mode;
        EXPECT_EQ(sio_getbaud(kPort), 9600);
    }
}

TEST_F(LineSettingsTest, ModeWordsWithoutMeaningChangeNothing) {
    ASSERT_EQ(sio_ioctl(kPort, 12, 3), 0);
    const termios before = portTermios();
    // 16, 32 and 48 choose a parity kind without the 8 that turns parity on, and 64 lies above the
    // known bits.
    for (std::int32_t mode : {16 + 3, 32 + 3, 48 + 3, 64 + 3, -1}) {
        // Rate code 13 is valid in itself, so a rate still at 9600 shows that the mode is checked
        // before anything is set.
        EXPECT_EQ(sio_ioctl(kPort, 13, mode), PCOMM_EBADARG) << "mode " << mode;
    }
    EXPECT_EQ(portTermios().c_cflag, before.c_cflag);
    EXPECT_EQ(sio_getbaud(kPort), 9600);
}

TEST_F(LineSettingsTest, FlowControlBits) {
    const struct {
        std::int32_t mode;
        bool hardware;
        bool xonOnSend;
        bool xoffOnReceive;
    } cases[] = {
        {3, true, false, false}, {1, true, false, false},  {2, true, false, false},
        {12, false, true, true}, {4, false, true, false},  {8, false, false, true},
        {15, true, true, true},  {0, false, false, false},
    };
    // Bits 1 and 2 each turn on hardware flow control, 4 sets IXON and 8 sets IXOFF, so 12 is both
    // software directions. The final case, 0, checks that all the flags are cleared again after 15
    // set them.
    for (const auto& c : cases) {
        ASSERT_EQ(sio_flowctrl(kPort, c.mode), 0) << "mode " << c.mode;
        const termios tio = portTermios();
        EXPECT_EQ((tio.c_cflag & CRTSCTS) != 0, c.hardware) << "mode " << c.mode;
        EXPECT_EQ((tio.c_iflag & IXON) != 0, c.xonOnSend) << "mode " << c.mode;
        EXPECT_EQ((tio.c_iflag & IXOFF) != 0, c.xoffOnReceive) << "mode " << c.mode;
    }
    // The line now has every flow control flag off. -1 has all bits set, so masking it instead of
    // refusing it would turn them on.
    const termios before = portTermios();
    EXPECT_EQ(sio_flowctrl(kPort, 16), PCOMM_EBADARG);
    EXPECT_EQ(sio_flowctrl(kPort, -1), PCOMM_EBADARG);
    EXPECT_EQ(portTermios().c_iflag, before.c_iflag);
}

// A pseudo-terminal has no modem-control lines; the calls count as done.
TEST_F(LineSettingsTest, ModemLinesOnALineWithoutThem) {
    for (std::int32_t state : {1, 0}) {
        EXPECT_EQ(sio_DTR(kPort, state), 0);
        EXPECT_EQ(sio_RTS(kPort, state), 0);
    }
    // Only 0 and 1 are states; other values are refused even though the line has no such signals
    // to set.
    EXPECT_EQ(sio_DTR(kPort, 2), PCOMM_EBADARG);
    EXPECT_EQ(sio_RTS(kPort, -1), PCOMM_EBADARG);
}

}  // namespace
