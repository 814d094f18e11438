// Port numbers to device files: the built-in numbering and the per-user override.
#include "port_map.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "pty_port_fixture.h"

namespace {

// Tests both ends of each block, where an offset wrong by one would show. The ttyS names come in
// two blocks: ports 1 to 4 are ttyS0 to ttyS3, and the numbering resumes at 69 with ttyS4, so 96
// is 96 - 65 = 31.
TEST(FixedDevicePath, BlockEdgesAndNumbersOutside) {
    const struct {
        std::int32_t port;
        const char* device;
    } cases[] = {
        {1, "/dev/ttyS0"},
        {4, "/dev/ttyS3"},
        {5, "/dev/ttyUSB0"},
        {36, "/dev/ttyUSB31"},
        {37, "/dev/ttyACM0"},
        {68, "/dev/ttyACM31"},
        {69, "/dev/ttyS4"},
        {96, "/dev/ttyS31"},
        {97, "/dev/ttyAMA0"},
        {100, "/dev/ttyAMA3"},
        {0, ""},
        {101, ""},
        {-1, ""},
        {INT32_MIN, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pcomm::fixedDevicePath(c.port), c.device) << "COM" << c.port;
    }
}

TEST(DevicePathFor, OverrideEntriesComeFirst) {
    ConfigHome home(ConfigHome::Ports::Unset);
    home.linkPort(2, "/dev/pts/42");
    // A relative target counts from the folder that holds the entry: "../devices/line3" seen from
    // pcomm/ is devices/line3 under the configuration home. In a written entry only the first line
    // counts, without its line ending, and a relative name there is resolved the same way.
    home.linkPort(3, "../devices/line3");
    home.writePort(4, "/dev/ttyUSB9\r\nignored second line\n");
    home.writePort(6, "ttyX\n");

    EXPECT_EQ(pcomm::devicePathFor(1), "/dev/ttyS0");  // no entry: built-in numbering
    EXPECT_EQ(pcomm::devicePathFor(2), "/dev/pts/42");
    EXPECT_EQ(pcomm::devicePathFor(3), home.path() + "/devices/line3");
    EXPECT_EQ(pcomm::devicePathFor(4), "/dev/ttyUSB9");
    EXPECT_EQ(pcomm::devicePathFor(6), home.path() + "/pcomm/ttyX");
}

TEST(DevicePathFor, BrokenOverrideDoesNotFallBackToAnotherLine) {
    ConfigHome home(ConfigHome::Ports::Unset);
    home.writePort(5, "");
    // The first line is empty and the valid path on the second must not be used in its place.
    home.writePort(8, "\n/dev/ttyS1\n");
    std::filesystem::create_directory(home.entryPath(9));
    // Read as a C string the path would stop at the NUL: /dev/ttyS1.
    home.writePort(10, std::string("/dev/ttyS1\0.not-this\n", 21));

    // Port 5 would be /dev/ttyUSB0 in the built-in numbering. An empty result keeps a broken entry
    // from opening a device the user did not choose.
    EXPECT_EQ(pcomm::devicePathFor(5), std::nullopt);
    EXPECT_EQ(pcomm::devicePathFor(8), std::nullopt);
    EXPECT_EQ(pcomm::devicePathFor(9), std::nullopt);
    EXPECT_EQ(pcomm::devicePathFor(10), std::nullopt);
}

TEST(DevicePathFor, NumbersOutsideTheRangeIgnoreOverrides) {
    ConfigHome home;
    // Entries exist for both numbers, so the empty results come from the range check and not from
    // a missing entry.
    home.linkPort(0, "/dev/pts/1");
    home.linkPort(101, "/dev/pts/1");
    EXPECT_EQ(pcomm::devicePathFor(0), std::nullopt);
    EXPECT_EQ(pcomm::devicePathFor(101), std::nullopt);
    EXPECT_EQ(pcomm::devicePathFor(-3), std::nullopt);
}

TEST(OverrideEntryPath, FallsBackToHomeConfigWithoutAnAbsoluteXdgPath) {
    ConfigHome home;  // puts XDG_CONFIG_HOME back afterwards
    const char* oldHome = std::getenv("HOME");
    // Copied before setenv(), which may invalidate the pointer that getenv() returned.
    const std::string savedHome = oldHome != nullptr ? oldHome : "";
    setenv("HOME", "/home/tech", 1);

    EXPECT_EQ(pcomm::overrideEntryPath(12), home.path() + "/pcomm/COM12");
    // A relative XDG_CONFIG_HOME is ignored as if it were unset, so both cases give the path under
    // HOME.
    setenv("XDG_CONFIG_HOME", "relative/config", 1);
    EXPECT_EQ(pcomm::overrideEntryPath(12), "/home/tech/.config/pcomm/COM12");
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(pcomm::overrideEntryPath(12), "/home/tech/.config/pcomm/COM12");

    // A HOME that was unset is removed again instead of being left empty. The checks above are
    // EXPECTs, so a failure among them still reaches this step.
    if (oldHome != nullptr) {
        setenv("HOME", savedHome.c_str(), 1);
    } else {
        unsetenv("HOME");
    }
}

}  // namespace
