/*
 * Compares findRegister and baudRateOfCode with tables of expected answers. Each test walks its
 * own table and makes one lookup per row, so a row needs no set-up and no other row. Hits stand
 * beside addresses and codes that must give nullopt, and a few addresses are looked up on both
 * maps to show where the two differ.
 */
#include <gtest/gtest.h>

#include "register_map.h"

namespace tq8sim {
namespace {

struct Placement {
    MapKind map;
    std::uint16_t address;
    std::optional<Role> role;  // nullopt: not on this map
    // 0 where the register belongs to no channel, else counted from 1. It is not compared when
    // role is nullopt.
    int channel;
};

TEST(RegisterMap, PlacesEachRegisterOnItsMap) {
    // Channel registers lie in runs of eight: 0x0028 is channel 1, so 0x002F is channel 8. 0x0260
    // is one past the sensor types, which start at 0x0258.
    const Placement cases[] = {
        {MapKind::Current, 0x001E, Role::Station, 0},
        {MapKind::Legacy, 0x0001, Role::Station, 0},
        {MapKind::Legacy, 0x001E, std::nullopt, 0},
        {MapKind::Current, 0x0001, Role::Plain, 0},
        {MapKind::Current, 0x001F, Role::BaudCode, 0},
        {MapKind::Legacy, 0x0003, Role::BaudCode, 0},
        {MapKind::Legacy, 0x0005, Role::ModuleTemp, 0},
        {MapKind::Legacy, 0x0008, Role::StopBits, 0},
        {MapKind::Legacy, 0x0009, Role::Parity, 0},
        {MapKind::Legacy, 0x0021, Role::Identifier, 0},
        {MapKind::Legacy, 0x0025, Role::Restart, 0},
        {MapKind::Current, 0x0109, Role::Reset, 0},
        {MapKind::Legacy, 0x0109, std::nullopt, 0},
        {MapKind::Current, 0x0024, std::nullopt, 0},
        {MapKind::Current, 0x0028, Role::Temperature, 1},
        {MapKind::Legacy, 0x002F, Role::Temperature, 8},
        {MapKind::Current, 0x01FB, Role::Offset, 8},
        {MapKind::Current, 0x025A, Role::SensorType, 3},
        {MapKind::Current, 0x0260, std::nullopt, 0},
    };
    for (const Placement& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "map " << static_cast<int>(c.map) << " address " << c.address);
        const auto info = findRegister(c.map, c.address);
        // After this, info and c.role are both set or both empty, so *c.role below is valid.
        ASSERT_EQ(info.has_value(), c.role.has_value());
        if (info) {
            EXPECT_EQ(info->role, *c.role);
            EXPECT_EQ(info->channel, c.channel);
        }
    }
}

TEST(RegisterMap, BaudCodesNameTheirRates) {
    // Codes 2 and 11 are the ends of the range that has rates; 1 and 12 are their neighbours
    // outside it.
    const std::pair<std::uint16_t, std::optional<std::uint32_t>> cases[] = {
        {0, std::nullopt}, {1, std::nullopt}, {2, 1200},    {5, 9600},
        {8, 43000},        {9, 56000},        {11, 115200}, {12, std::nullopt},
    };
    for (const auto& [code, rate] : cases) {
        EXPECT_EQ(baudRateOfCode(code), rate) << "code " << code;
    }
}

}  // namespace
}  // namespace tq8sim
