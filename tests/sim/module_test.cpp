/*
 * Drives the module's register logic directly with request bytes and a time in milliseconds,
 * without a serial line or real waiting. A module is configured, powered up at a given moment and
 * then handed requests; each verdict carries an optional exception and an event. Stored registers
 * and the line settings in force are separate state, and power-up copies the first into the second
 * and starts the reset window. The tests therefore depend on the order of writes, power-ups and
 * times.
 */
#include <gtest/gtest.h>

#include <vector>

#include "module.h"

namespace tq8sim {
namespace {

// Sample guard values, independent of the build's own. The table below uses each plus one as a
// wrong guard, so neither may be 0xFFFF, where the sum would no longer fit the 16-bit field.
constexpr std::uint16_t kRestart = 0x1234;
constexpr std::uint16_t kReset = 0xBEEF;

// Powers up at time 0, so with the default window a reset is accepted up to time 2000.
Module makeModule(MapKind map = MapKind::Current, std::int64_t windowMs = 2000) {
    Module module(ModuleConfig{map, kRestart, kReset, windowMs});
    module.powerUp(0);
    return module;
}

// Builds a request for station 1 with both words high byte first and no CRC, as handle() takes it.
// The last word is a register count for function 03 and a value for function 06.
std::vector<std::uint8_t> request(std::uint8_t function, std::uint16_t address,
                                  std::uint16_t word) {
    return {1,
            function,
            static_cast<std::uint8_t>(address >> 8),
            static_cast<std::uint8_t>(address),
            static_cast<std::uint8_t>(word >> 8),
            static_cast<std::uint8_t>(word)};
}

// Extends the request with a byte count and the values: writeMany(0x01F4, {1, 2}) gives 01 10 01
// F4 00 02 04 00 01 00 02. The byte count sits at index 6, which a test below overwrites.
std::vector<std::uint8_t> writeMany(std::uint16_t first, const std::vector<std::uint16_t>& values) {
    std::vector<std::uint8_t> adu = request(0x10, first, static_cast<std::uint16_t>(values.size()));
    adu.push_back(static_cast<std::uint8_t>(2 * values.size()));
    for (std::uint16_t v : values) {
        adu.push_back(static_cast<std::uint8_t>(v >> 8));
        adu.push_back(static_cast<std::uint8_t>(v));
    }
    return adu;
}

// Carries the request out and does not merely test it, so an accepted write changes the module. An
// empty result means acceptance, which is why callers use ASSERT_FALSE for a write that must
// succeed. The default time is the moment makeModule() powers up.
std::optional<std::uint8_t> exceptionOf(Module& module, const std::vector<std::uint8_t>& adu,
                                        std::int64_t nowMs = 0) {
    return module.handle(adu, nowMs).exception;
}

struct Case {
    MapKind map;
    std::uint8_t function;
    std::uint16_t address;
    std::uint16_t word;  // count for reads, value for writes
    std::optional<std::uint8_t> exception;
};

// A block is refused when one of its registers is outside the map, even if the first is readable.
// Being readable does not make a register writable: 0x0021 lies inside the accepted block 0x001E
// to 0x0023 but refuses a write. A count of 0 or above 125 is a bad value, not a bad address.
TEST(Module, AnswersReadsAndSingleWritesByTheMap) {
    const auto C = MapKind::Current;
    const auto L = MapKind::Legacy;
    const Case cases[] = {
        // reads
        {C, 0x03, 0x0028, 8, std::nullopt},
        {C, 0x03, 0x001E, 6, std::nullopt},  // station to parity in one block
        {C, 0x03, 0x0000, 5, std::nullopt},  // the probe block
        {L, 0x03, 0x0000, 6, std::nullopt},  // legacy probe block and module temperature
        {C, 0x03, 0x0024, 1, kIllegalDataAddress},
        {C, 0x03, 0x0023, 2, kIllegalDataAddress},  // runs into the gap
        {C, 0x03, 0x0025, 1, kIllegalDataAddress},  // command registers are not read
        {L, 0x03, 0x0005, 5, kIllegalDataAddress},  // 0x0006 lies outside the legacy map
        {L, 0x03, 0x001E, 1, kIllegalDataAddress},
        {C, 0x03, 0x0028, 0, kIllegalDataValue},
        {C, 0x03, 0x0028, 126, kIllegalDataValue},
        {C, 0x03, 0xFFFF, 2, kIllegalDataAddress},
        // single writes
        {C, 0x06, 0x01F4, 0xFFF1, std::nullopt},  // any offset
        {C, 0x06, 0x025F, 7, std::nullopt},
        {C, 0x06, 0x0258, 0x00FF, kIllegalDataValue},  // a list with nothing chosen
        {C, 0x06, 0x001E, 247, std::nullopt},
        {C, 0x06, 0x001E, 0, kIllegalDataValue},
        {C, 0x06, 0x001E, 300, kIllegalDataValue},
        {C, 0x06, 0x001F, 8, std::nullopt},
        {C, 0x06, 0x001F, 1, kIllegalDataValue},  // "unsupported" rate entries
        {C, 0x06, 0x001F, 12, kIllegalDataValue},
        {L, 0x06, 0x0008, 2, std::nullopt},
        {L, 0x06, 0x0009, 3, kIllegalDataValue},
        {C, 0x06, 0x0028, 1, kIllegalDataAddress},  // temperatures are measured, not written
        {C, 0x06, 0x0021, 1, kIllegalDataAddress},
        {C, 0x06, 0x0025, kRestart + 1, kIllegalDataValue},
        {C, 0x06, 0x0109, kReset + 1, kIllegalDataValue},
        {L, 0x06, 0x0109, kReset, kIllegalDataAddress},
        // other functions
        {C, 0x04, 0x0028, 1, kIllegalFunction},
        {C, 0x01, 0x0000, 1, kIllegalFunction},
    };
    for (const Case& c : cases) {
        // The enum and the function code are cast to int because a scoped enum has no stream
        // output and an 8-bit value would print as a character.
        SCOPED_TRACE(testing::Message()
                     << "map " << static_cast<int>(c.map) << " function " << int(c.function)
                     << " address " << c.address << " word " << c.word);
        // A new module for each row keeps an accepted write from affecting the rows after it.
        Module module = makeModule(c.map);
        EXPECT_EQ(exceptionOf(module, request(c.function, c.address, c.word)), c.exception);
    }
}

TEST(Module, StoresLineSettingsAtOnceAndUsesThemFromTheNextPowerUp) {
    for (MapKind map : {MapKind::Current, MapKind::Legacy}) {
        Module module = makeModule(map);
        const std::pair<Role, std::uint16_t> writes[] = {
            {Role::Station, 7}, {Role::BaudCode, 6}, {Role::Parity, 2}, {Role::StopBits, 2}};
        for (const auto& [role, value] : writes) {
            // The four settings sit at different addresses on the two maps, so the address is
            // looked up by role. The dereference needs each of these roles to exist on both maps.
            const std::uint16_t address = *addressOf(map, role);
            ASSERT_FALSE(exceptionOf(module, request(0x06, address, value)));
            EXPECT_EQ(module.value(address), value);
        }
        // The new values already read back here, yet the line still runs on the factory settings
        // until powerUp().
        EXPECT_EQ(module.active(), kFactoryLine);
        module.powerUp(100);
        EXPECT_EQ(module.active(), (LineSettings{7, 6, 2, 2}));
    }
}

TEST(Module, RestartGuardPowersUpAndOpensTheResetWindowAgain) {
    Module module = makeModule(MapKind::Current, 2000);
    ASSERT_FALSE(exceptionOf(module, request(0x06, 0x001E, 9)));
    // At 5000 the window that opened at 0 and lasts 2000 has closed, so even the right guard value
    // is refused.
    EXPECT_EQ(exceptionOf(module, request(0x06, 0x0109, kReset), 5000), kIllegalDataValue);

    const Verdict verdict = module.handle(request(0x06, 0x0025, kRestart), 5000);
    EXPECT_FALSE(verdict.exception);
    EXPECT_EQ(verdict.event, Event::Restart);
    EXPECT_EQ(module.active().station, 9);
    // The restart at 5000 opened a new window up to 7000, so the same reset now passes at 6000.
    EXPECT_FALSE(exceptionOf(module, request(0x06, 0x0109, kReset), 6000));
}

TEST(Module, ResetInsideTheWindowOnlyReturnsTheFactoryLine) {
    // The window's end is inclusive: 2000 ms after power-up still counts, 2001 does not.
    const std::pair<std::int64_t, bool> cases[] = {{0, true}, {2000, true}, {2001, false}};
    for (const auto& [elapsed, accepted] : cases) {
        SCOPED_TRACE(elapsed);
        Module module(ModuleConfig{MapKind::Current, kRestart, kReset, 2000});
        // Values are set before power-up so that they are in force when the reset arrives.
        // setValue() gives a true result on refusal, hence ASSERT_FALSE.
        ASSERT_FALSE(module.setValue(0x001E, 9));
        ASSERT_FALSE(module.setValue(0x001F, 7));
        ASSERT_FALSE(module.setValue(0x0023, 1));
        ASSERT_FALSE(module.setValue(0x01F4, 15));
        module.powerUp(1000);
        // The time is counted from the power-up at 1000, not from 0. The request still names
        // station 1 although 9 is in force, so handle() does not filter by station.
        const Verdict verdict = module.handle(request(0x06, 0x0109, kReset), 1000 + elapsed);
        const LineSettings expected = accepted ? kFactoryLine : LineSettings{9, 7, 1, 0};
        EXPECT_EQ(verdict.exception, accepted ? std::nullopt : std::optional(kIllegalDataValue));
        EXPECT_EQ(module.active(), expected);
        // An accepted reset restores the stored registers as well as the active settings, with no
        // further power-up.
        EXPECT_EQ(module.value(0x001E), expected.station);
        EXPECT_EQ(module.value(0x001F), expected.baudCode);
        EXPECT_EQ(module.value(0x01F4), 15);  // offsets are no line settings
    }
}

TEST(Module, MultiWriteChangesAllOrNothing) {
    Module module = makeModule();
    ASSERT_FALSE(exceptionOf(module, writeMany(0x01F4, {0, 0xFFFF, 15, 0, 0, 0, 0, 127})));
    EXPECT_EQ(module.value(0x01F5), 0xFFFF);
    EXPECT_EQ(module.value(0x01FB), 127);

    // Seven valid types come before the bad one. The first register staying 0 instead of becoming
    // 1 shows that the values are checked before the first is stored.
    const std::vector<std::uint16_t> types{1, 2, 3, 4, 5, 6, 7, 0xFF};
    EXPECT_EQ(exceptionOf(module, writeMany(0x0258, types)), kIllegalDataValue);
    EXPECT_EQ(module.value(0x0258), 0);
    EXPECT_EQ(exceptionOf(module, writeMany(0x0023, {0, 0})), kIllegalDataAddress);
    EXPECT_EQ(module.value(0x0023), 0);

    auto wrongCount = writeMany(0x01F4, {1, 2});
    wrongCount[6] = 3;  // byte count that does not match two registers
    EXPECT_EQ(exceptionOf(module, wrongCount), kIllegalDataValue);
}

TEST(Module, TakesTheSensorTypesOfItsFamilyOnly) {
    struct Family {
        std::uint16_t types;
        std::uint16_t firstRefused;
    };
    // firstRefused is the lowest type code the family rejects, so the code just below it must be
    // accepted: 7 for thermocouples, 1 for RTDs.
    for (const Family f : {Family{kThermocoupleTypes, 8}, Family{kRtdTypes, 2}}) {
        SCOPED_TRACE(f.types);
        Module module(ModuleConfig{MapKind::Current, kRestart, kReset, 2000, f.types});
        module.powerUp(0);
        EXPECT_EQ(exceptionOf(module, request(0x06, 0x0258, f.firstRefused - 1)), std::nullopt);
        EXPECT_EQ(exceptionOf(module, request(0x06, 0x025F, f.firstRefused)), kIllegalDataValue);
        EXPECT_EQ(
            exceptionOf(module, writeMany(0x0258, std::vector<std::uint16_t>(8, f.firstRefused))),
            kIllegalDataValue);
        // Still the value from the accepted write, so the refused multi-write left the register
        // alone.
        EXPECT_EQ(module.value(0x0258), f.firstRefused - 1);
    }
}

// setValue() skips limits that a request has to obey: it stores a type code of 0x00FF and a
// temperature, both refused as writes over the line. It still refuses a station out of range, a
// command register and an address in the gap.
TEST(Module, SetFromOutsideChecksOnlyTheLineSettings) {
    Module module = makeModule();
    EXPECT_FALSE(module.setValue(0x0258, 0x00FF));  // any sensor type code, as a test needs
    EXPECT_FALSE(module.setValue(0x0028, 0xF800));  // -2048, open sensor
    EXPECT_TRUE(module.setValue(0x001E, 300));
    EXPECT_TRUE(module.setValue(0x0025, kRestart));
    EXPECT_TRUE(module.setValue(0x0024, 1));
    EXPECT_EQ(module.value(0x0258), 0x00FF);
}

}  // namespace
}  // namespace tq8sim
