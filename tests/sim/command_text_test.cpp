/*
 * Feeds text to the parsers behind the control line and the start options and checks the typed
 * value or the refusal that comes back. Both parsers return a variant whose std::string
 * alternative stands for a refusal, so a test checks which alternative it holds before relying on
 * the value. Register names are resolved on a register map, which is passed in with control text
 * and chosen by an option at start.
 */
#include <gtest/gtest.h>

#include "control_line.h"
#include "options.h"

namespace tq8sim {
namespace {

// A key is a hex or decimal number or a name, and numbered names count from 1: ch3 is 0x0028 + 2 =
// 0x002A and offset8 is 0x01F4 + 7 = 0x01FB. A name can move with the map, as station does. A
// partial or longer name gives nullopt, and so does 0x10000, which does not fit 16 bits.
TEST(ControlLine, ReadsRegisterKeysOnEachMap) {
    const std::tuple<const char*, MapKind, std::optional<std::uint16_t>> cases[] = {
        {"0x0028", MapKind::Current, 0x0028},        {"40", MapKind::Current, 0x0028},
        {"ch3", MapKind::Current, 0x002A},           {"offset8", MapKind::Current, 0x01FB},
        {"type1", MapKind::Legacy, 0x0258},          {"station", MapKind::Current, 0x001E},
        {"station", MapKind::Legacy, 0x0001},        {"modtemp", MapKind::Legacy, 0x0005},
        {"stop", MapKind::Legacy, 0x0008},           {"ch9", MapKind::Current, std::nullopt},
        {"ch", MapKind::Current, std::nullopt},      {"stations", MapKind::Current, std::nullopt},
        {"0x10000", MapKind::Current, std::nullopt},
    };
    for (const auto& [key, map, address] : cases) {
        EXPECT_EQ(parseRegisterKey(key, map), address) << key;
    }
}

TEST(ControlLine, ParsesCommands) {
    const auto set = parseControlLine("set 0x0028 -2048", MapKind::Current);
    ASSERT_TRUE(std::holds_alternative<Command>(set));
    const auto& s = std::get<SetCommand>(std::get<Command>(set));
    EXPECT_EQ(s.address, 0x0028);
    // A negative value is kept as 16-bit two's complement: 65536 - 2048 = 63488 = 0xF800.
    EXPECT_EQ(s.value, 0xF800);

    const auto fault = parseControlLine("fault split 300 once", MapKind::Current);
    ASSERT_TRUE(std::holds_alternative<Command>(fault));
    const Fault& f = std::get<FaultCommand>(std::get<Command>(fault)).fault;
    EXPECT_EQ(f.kind, FaultKind::Split);
    EXPECT_TRUE(f.once);

    const auto get = parseControlLine("get offset2", MapKind::Current);
    ASSERT_TRUE(std::holds_alternative<Command>(get));
    EXPECT_EQ(std::get<GetCommand>(std::get<Command>(get)).address, 0x01F5);

    for (const char* line : {"power", "  quit  "}) {
        EXPECT_TRUE(std::holds_alternative<Command>(parseControlLine(line, MapKind::Current)));
    }
    // 70000 is too large for 16 bits and -32769 is one below the smallest signed value. A surplus
    // word is refused as well as a missing one, and a bad fault text makes the whole command a
    // refusal.
    for (const char* line : {"set ch1", "set ch1 70000", "set ch1 -32769", "set nowhere 1", "get",
                             "power now", "fault split 100", "reboot"}) {
        EXPECT_TRUE(std::holds_alternative<std::string>(parseControlLine(line, MapKind::Current)))
            << line;
    }
}

std::variant<Options, std::string> parse(std::initializer_list<std::string_view> args) {
    const std::vector<std::string_view> list(args);
    return parseOptions(list);
}

TEST(Options, ResolvesSettingsOnTheChosenMap) {
    // --set before --map still lands on the legacy address.
    const auto parsed =
        parse({"--set", "station=7", "--map", "legacy", "--set=ch2=-2048", "--reset-window-ms=200",
               "--fault", "delay 300 once", "--link", "/tmp/x/COM1"});
    // The message is evaluated only when the assertion fails, so std::get finds the string it asks
    // for and does not throw on success.
    ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << std::get<std::string>(parsed);
    const Options& o = std::get<Options>(parsed);
    EXPECT_EQ(o.map, MapKind::Legacy);
    ASSERT_EQ(o.values.size(), 2u);
    EXPECT_EQ(o.values[0], (std::pair<std::uint16_t, std::uint16_t>{0x0001, 7}));
    // "--set=ch2=-2048" is split at its first equals sign into option and argument, and at the
    // second into key and value.
    EXPECT_EQ(o.values[1], (std::pair<std::uint16_t, std::uint16_t>{0x0029, 0xF800}));
    EXPECT_EQ(o.resetWindowMs, 200);
    EXPECT_EQ(o.fault.kind, FaultKind::Delay);
    EXPECT_EQ(o.fault.delayMs, 300);
    EXPECT_EQ(o.linkPath, "/tmp/x/COM1");
    EXPECT_EQ(o.sensorTypes, kThermocoupleTypes);
    EXPECT_EQ(std::get<Options>(parse({"--sensors=rtd"})).sensorTypes, kRtdTypes);
    // 0 stands for the option not being given; typed on the command line, 0 is refused.
    EXPECT_EQ(o.answerOnlyAtRate, 0);
    EXPECT_EQ(std::get<Options>(parse({"--answer-only-at", "1200"})).answerOnlyAtRate, 1200);
}

TEST(Options, RefusesWhatItCannotUse) {
    const std::initializer_list<std::string_view> bad[] = {
        {"--map", "old"},
        {"--bogus", "1"},
        {"--set", "ch1"},
        {"--set", "ch1=x"},
        {"--link"},
        {"--reset-window-ms", "-5"},
        {"--fault", "split 100"},
        {"--sensors", "pt100"},
        {"--answer-only-at", "0"},
        {"--answer-only-at", "fast"},
    };
    for (const auto& args : bad) {
        EXPECT_TRUE(std::holds_alternative<std::string>(parse(args))) << *args.begin();
    }
}

}  // namespace
}  // namespace tq8sim
