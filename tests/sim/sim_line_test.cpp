// The running simulator on its pseudo-terminal, driven like the console
// drives it: raw bytes on the pts path, with real but short waits.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "hex_text.h"
#include "sim_client.h"
#include "sim_harness.h"
#include "tq8/build_settings.h"

// posix_spawn takes the child's environment as an argument; passing environ hands on this
// process's own.
extern char** environ;

namespace {

using simtest::Bytes;
using simtest::PtsClient;
using simtest::Reply;
using simtest::withCrc;
using tq8sim::SimHarness;

namespace fs = std::filesystem;

std::string hex(const Bytes& bytes) {
    return tq8sim::hexText(bytes);
}

// Register values travel high byte first, unlike the CRC, so a request lists hi before lo.
std::uint8_t hi(std::uint16_t v) {
    return static_cast<std::uint8_t>(v >> 8);
}
std::uint8_t lo(std::uint16_t v) {
    return static_cast<std::uint8_t>(v & 0xFF);
}

// No reply comes within this long: well past any reply the simulator gives
// without a delay fault.
constexpr int kSilenceMs = 400;

// Station 1, function 03, first register 0x0028, one register. The CRC is left out because
// transact appends it.
const Bytes kReadCh1{0x01, 0x03, 0x00, 0x28, 0x00, 0x01};
// 02 counts the data bytes, 0x00FD is 253 tenths of a degree, and 79 C5 is the CRC. The tests rely
// on channel 1 reading this on a simulator started without a ch1 setting.
const std::string kCh1Reply = "01 03 02 00 FD 79 C5";  // 25.3 degrees

// Asks done before looking at the clock, so a condition that already holds succeeds even with a
// time-out of 0.
bool waitFor(const std::function<bool()>& done, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

fs::path freshFolder() {
    // mkdtemp writes the folder's final name over the X's, so it needs a string of its own that it
    // may change.
    std::string pattern = (fs::temp_directory_path() / "tq8sim-test-XXXXXX").string();
    return mkdtemp(pattern.data());
}

TEST(SimLine, AnswersItsOwnStationAndTheBroadcastAddressOnly) {
    // The values cover the sign and both ends of the 16-bit range. In the reply they are two's
    // complement, high byte first: -2048 is F8 00, -15 is FF F1, -32768 is 80 00.
    SimHarness sim({"--set", "ch2=250", "--set", "ch3=-2048", "--set", "ch4=-15", "--set", "ch5=0",
                    "--set", "ch6=32767", "--set", "ch7=-32768", "--set", "ch8=100"});
    ASSERT_TRUE(sim.ready()) << sim.error();
    PtsClient client(sim.ptsPath());
    ASSERT_TRUE(client.isOpen());

    EXPECT_EQ(hex(client.transact(kReadCh1).bytes), kCh1Reply);
    // The frame ends in the CRC that transact added: 0x0204, low byte first, is 04 02.
    EXPECT_TRUE(sim.waitForRx("01 03 00 28 00 01 04 02", 1000));
    EXPECT_TRUE(sim.waitForTx(kCh1Reply, 1000));
    // All eight at the broadcast address: the reply names the module's station.
    EXPECT_EQ(hex(client.transact({0x00, 0x03, 0x00, 0x28, 0x00, 0x08}).bytes),
              "01 03 10 00 FD 00 FA F8 00 FF F1 00 00 7F FF 80 00 00 64 28 AA");
    // Without a first byte the quiet time never starts, so transact waits the whole maxMs. Passing
    // kSilenceMs keeps that wait short.
    EXPECT_TRUE(client.transact({0x02, 0x03, 0x00, 0x28, 0x00, 0x01}, kSilenceMs).bytes.empty());
    // The request for another station does not swallow the next one.
    EXPECT_EQ(hex(client.transact(kReadCh1).bytes), kCh1Reply);
}

TEST(SimLine, EchoesWritesAndAnswersRefusalsWithExceptions) {
    SimHarness sim;
    ASSERT_TRUE(sim.ready()) << sim.error();
    PtsClient client(sim.ptsPath());

    const Bytes offset{0x01, 0x06, 0x01, 0xF4, 0xFF, 0xF1};
    EXPECT_EQ(client.transact(offset).bytes, withCrc(offset));
    // The register is compared as its unsigned 16-bit word: the -15 just written is 0xFFF1.
    EXPECT_EQ(sim.get("offset1"), 0xFFF1);

    // Function 0x10 writes eight registers from 0x0258 with 0x10 = 16 data bytes. The loop gives
    // channel n the type n - 1, so type8 must read 7. The reply repeats only the first six bytes,
    // without the byte count and the data.
    Bytes types{0x01, 0x10, 0x02, 0x58, 0x00, 0x08, 0x10};
    for (std::uint8_t type = 0; type < 8; ++type) {
        types.insert(types.end(), {0x00, type});
    }
    EXPECT_EQ(client.transact(types).bytes, withCrc({0x01, 0x10, 0x02, 0x58, 0x00, 0x08}));
    EXPECT_EQ(sim.get("type8"), 7);

    // Flipping one bit gives a value that differs from the guard whatever the constant is, and by
    // as little as possible.
    const std::uint16_t notRestart = tq8::kRestartGuardValue ^ 0x0001;
    // An exception reply carries the function code with 0x80 added, so 03 becomes 83, and then the
    // reason: 01 for the function, 02 for the address, 03 for the value. The broadcast request is
    // refused in the name of station 1.
    const std::pair<Bytes, Bytes> refusals[] = {
        {{0x01, 0x03, 0x00, 0x24, 0x00, 0x01}, {0x01, 0x83, 0x02}},  // no such register
        {{0x00, 0x03, 0x00, 0x24, 0x00, 0x01}, {0x01, 0x83, 0x02}},  // same, broadcast
        {{0x01, 0x04, 0x00, 0x28, 0x00, 0x01}, {0x01, 0x84, 0x01}},  // unknown function
        {{0x01, 0x06, 0x00, 0x28, 0x00, 0x01}, {0x01, 0x86, 0x02}},  // measured, not written
        {{0x01, 0x06, 0x02, 0x58, 0x00, 0xFF}, {0x01, 0x86, 0x03}},  // no sensor type chosen
        {{0x01, 0x06, 0x00, 0x25, hi(notRestart), lo(notRestart)}, {0x01, 0x86, 0x03}},
    };
    for (const auto& [request, exception] : refusals) {
        EXPECT_EQ(hex(client.transact(request).bytes), hex(withCrc(exception))) << hex(request);
    }
    // 0 is what the block write above left in channel 1; an accepted 0xFF would show here.
    EXPECT_EQ(sim.get("type1"), 0);  // the refused write changed nothing
}

TEST(SimLine, PutsEachFaultOnTheNextReplyOnly) {
    SimHarness sim;
    ASSERT_TRUE(sim.ready()) << sim.error();
    PtsClient client(sim.ptsPath());
    const Bytes normal = withCrc({0x01, 0x03, 0x02, 0x00, 0xFD});

    struct Case {
        const char* fault;
        // Must be longer than any pause inside the reply. With 150 the 300 ms split would end
        // transact after the first part, so that case uses 600.
        int quietMs;
        std::function<void(const Reply&)> check;
    };
    const Case cases[] = {
        {"crc once", 150,
         [&](const Reply& r) {
             // A failed ASSERT inside a lambda leaves only the lambda; the loop below still goes
             // on with its plain read and the next fault.
             ASSERT_EQ(r.bytes.size(), normal.size());
             // Only the two CRC bytes may differ from the normal reply.
             EXPECT_TRUE(std::equal(normal.begin(), normal.end() - 2, r.bytes.begin()));
             EXPECT_FALSE(simtest::crcOk(r.bytes));
         }},
        {"garbage 0xAA once", 150,
         [&](const Reply& r) {
             Bytes expected{0xAA};
             expected.insert(expected.end(), normal.begin(), normal.end());
             EXPECT_EQ(r.bytes, expected);
         }},
        {"split 20 once", 150, [&](const Reply& r) { EXPECT_EQ(r.bytes, normal); }},
        {"split 300 3 once", 600,
         [&](const Reply& r) {
             EXPECT_EQ(r.bytes, normal);
             ASSERT_GE(r.arrivalsMs.size(), 2u);
             // The pause asked for is 300 ms. The first part may be read a little late, which
             // shortens the measured gap, so 50 ms are allowed for that.
             EXPECT_GE(r.arrivalsMs.back() - r.arrivalsMs.front(), 250);
         }},
        {"delay 500 once", 150,
         [&](const Reply& r) {
             EXPECT_EQ(r.bytes, normal);
             ASSERT_FALSE(r.arrivalsMs.empty());
             // The 150 ms quiet time does not cut this reply off, because it starts with the first
             // byte.
             EXPECT_GE(r.arrivalsMs.front(), 450);
         }},
        {"silence once", 150, [&](const Reply& r) { EXPECT_TRUE(r.bytes.empty()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        const std::size_t sentBefore = sim.sent().size();
        ASSERT_TRUE(sim.control(std::string("fault ") + c.fault));
        c.check(client.transact(kReadCh1, 1500, c.quietMs));
        if (std::string(c.fault).starts_with("split")) {
            // The client may read both parts of a short split at once, so the split is proved by
            // the simulator's own record of its writes.
            EXPECT_EQ(sim.sent().size(), sentBefore + 2);  // two writes for one reply
        }
        // A second read without a new fault command shows that "once" covered a single reply.
        EXPECT_EQ(client.transact(kReadCh1).bytes, normal);
    }
}

TEST(SimLine, RestartTakesTheStoredStationAndLineSettings) {
    SimHarness sim;
    ASSERT_TRUE(sim.ready()) << sim.error();
    PtsClient client(sim.ptsPath());

    // Stores station 7 in 0x001E and baud code 6, which is 19200 bit/s, in 0x001F.
    for (const Bytes& write :
         {Bytes{0x01, 0x06, 0x00, 0x1E, 0x00, 0x07}, Bytes{0x01, 0x06, 0x00, 0x1F, 0x00, 0x06}}) {
        EXPECT_EQ(client.transact(write).bytes, withCrc(write));
    }
    // Stored, not yet in effect.
    EXPECT_EQ(client.transact({0x01, 0x03, 0x00, 0x1E, 0x00, 0x01}).bytes,
              withCrc({0x01, 0x03, 0x02, 0x00, 0x07}));
    // Station 7 must stay silent here, although the register already reads 7.
    EXPECT_TRUE(client.transact({0x07, 0x03, 0x00, 0x28, 0x00, 0x01}, kSilenceMs).bytes.empty());

    const Bytes restart{
        0x01, 0x06, 0x00, 0x25, hi(tq8::kRestartGuardValue), lo(tq8::kRestartGuardValue)};
    EXPECT_EQ(client.transact(restart).bytes, withCrc(restart));  // echoed from the old station
    EXPECT_TRUE(client.transact(kReadCh1, kSilenceMs).bytes.empty());
    EXPECT_EQ(client.transact({0x07, 0x03, 0x00, 0x28, 0x00, 0x01}).bytes,
              withCrc({0x07, 0x03, 0x02, 0x00, 0xFD}));
    termios tio{};
    // The client never sets a speed, and a pseudo-terminal keeps one termios for both ends, so the
    // rate read here is the one the simulator applied on restart.
    ASSERT_EQ(tcgetattr(client.fd(), &tio), 0);
    EXPECT_EQ(cfgetospeed(&tio), B19200);
}

TEST(SimLine, ResetIsTakenOnlyShortlyAfterPowerUp) {
    const Bytes resetAt9{
        0x09, 0x06, 0x01, 0x09, hi(tq8::kResetGuardValue), lo(tq8::kResetGuardValue)};
    {
        // The long window leaves time for start-up and the first exchange. Station 9 and baud code
        // 6 differ from the values expected after the reset, 1 and 5, so the checks below can't
        // pass without it.
        SimHarness sim({"--reset-window-ms", "5000", "--set", "station=9", "--set", "baud=6"});
        ASSERT_TRUE(sim.ready()) << sim.error();
        PtsClient client(sim.ptsPath());
        EXPECT_EQ(client.transact(resetAt9).bytes, withCrc(resetAt9));
        EXPECT_EQ(hex(client.transact(kReadCh1).bytes), kCh1Reply);  // station 1 at once
        EXPECT_EQ(sim.get("station"), 1);
        EXPECT_EQ(sim.get("baud"), 5);
    }
    {
        SimHarness sim({"--reset-window-ms", "1500", "--set", "station=9"});
        ASSERT_TRUE(sim.ready()) << sim.error();
        PtsClient client(sim.ptsPath());
        // 1700 ms is past the 1500 ms window, so the same frame is now refused with 03.
        std::this_thread::sleep_for(std::chrono::milliseconds(1700));
        EXPECT_EQ(client.transact(resetAt9).bytes, withCrc({0x09, 0x86, 0x03}));
        // Power-up opens the window again. The refused reset changed nothing, so the module is
        // still addressed as station 9.
        ASSERT_TRUE(sim.powerUp());
        EXPECT_EQ(client.transact(resetAt9).bytes, withCrc(resetAt9));
    }
    {
        // The legacy map has no register 0x0109, so the refusal is 02 for the address, not 03 for
        // the value. Its station number is read from 0x0001 instead.
        SimHarness sim({"--map", "legacy"});
        ASSERT_TRUE(sim.ready()) << sim.error();
        PtsClient client(sim.ptsPath());
        EXPECT_EQ(client
                      .transact({0x01, 0x06, 0x01, 0x09, hi(tq8::kResetGuardValue),
                                 lo(tq8::kResetGuardValue)})
                      .bytes,
                  withCrc({0x01, 0x86, 0x02}));
        EXPECT_EQ(client.transact({0x01, 0x03, 0x00, 0x01, 0x00, 0x01}).bytes,
                  withCrc({0x01, 0x03, 0x02, 0x00, 0x01}));
    }
}

TEST(SimLine, AnswersOnlyWhileTheConsoleHasTheLineAtTheGivenRate) {
    SimHarness sim({"--answer-only-at", "1200"});
    ASSERT_TRUE(sim.ready()) << sim.error();
    PtsClient client(sim.ptsPath());
    ASSERT_TRUE(client.isOpen());
    // Returns nothing because ASSERT_EQ needs a void function; a failure ends this call, not the
    // test.
    auto setRate = [&client](speed_t speed) {
        termios tio{};
        ASSERT_EQ(tcgetattr(client.fd(), &tio), 0);
        cfsetspeed(&tio, speed);
        ASSERT_EQ(tcsetattr(client.fd(), TCSANOW, &tio), 0);
    };
    for (speed_t speed : {B300, B9600, B19200}) {
        setRate(speed);
        EXPECT_TRUE(client.transact(kReadCh1, kSilenceMs).bytes.empty()) << speed;
    }
    // The line at 9600 bit/s comes from the second of the three rounds above.
    EXPECT_TRUE(sim.waitForLine(
        [](const std::string& line) {
            return line.find("silent: the line is at 9600 bit/s, not 1200") != std::string::npos;
        },
        0, 1000));
    // The same simulator must answer as soon as the rate fits, without a restart.
    setRate(B1200);
    EXPECT_EQ(hex(client.transact(kReadCh1).bytes), kCh1Reply);
}

TEST(SimLine, PublishesItsLineAndKeepsItOverTheConsoleReopening) {
    const fs::path folder = freshFolder();
    // Only folder exists so far; the simulator has to make pcomm itself before it can place the
    // link.
    const fs::path link = folder / "pcomm" / "COM1";
    {
        SimHarness sim({"--link", link.string()});
        ASSERT_TRUE(sim.ready()) << sim.error();
        EXPECT_EQ(fs::read_symlink(link), fs::path(sim.ptsPath()));
        // The client closes at the end of each round, so the second round finds a line that has
        // been hung up once.
        for (int open = 0; open < 2; ++open) {
            PtsClient client(link.string());
            ASSERT_TRUE(client.isOpen());
            EXPECT_EQ(hex(client.transact(kReadCh1).bytes), kCh1Reply) << "open " << open;
        }
    }
    // symlink_status looks at the link itself. A plain exists would follow it and also report a
    // leftover link as gone once its terminal has closed.
    EXPECT_FALSE(fs::exists(fs::symlink_status(link)));
    fs::remove_all(folder);
}

TEST(SimLine, EndsWithItsParentAndRemovesItsLink) {
    const fs::path folder = freshFolder();
    const std::string link = (folder / "COM1").string();
    std::string binary = SimHarness::defaultBinary();
    // The shell gets the program as $0 and the link as $1, so the paths need no quoting of their
    // own. It starts the simulator in the background and ends after a second, which leaves the
    // simulator without its parent.
    std::vector<std::string> args{"/bin/sh", "-c", "\"$0\" --link \"$1\" >/dev/null & sleep 1",
                                  binary, link};
    std::vector<char*> argv;
    for (std::string& arg : args) {
        // argv points into the strings of args, so args must not change or go away before the
        // spawn.
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    pid_t shell = -1;
    ASSERT_EQ(posix_spawn(&shell, "/bin/sh", nullptr, nullptr, argv.data(), environ), 0);
    EXPECT_TRUE(waitFor([&] { return fs::is_symlink(fs::symlink_status(link)); }, 1000));
    int status = 0;
    // Once this returns the shell has ended, and the 3000 ms below measure only how long the
    // simulator takes to notice.
    waitpid(shell, &status, 0);
    EXPECT_TRUE(waitFor([&] { return !fs::exists(fs::symlink_status(link)); }, 3000));
    fs::remove_all(folder);
}

}  // namespace
