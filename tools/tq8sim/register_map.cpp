/*
 * Builds one table per map, sorted by address, and answers the register lookups from it. The fixed
 * rows, whose addresses may differ between the maps, and the channel banks, whose addresses do
 * not, are merged into the same table. The tests on a role hold for both maps alike, and baud
 * codes have a small table of their own.
 */
#include "register_map.h"

#include <algorithm>
#include <array>
#include <vector>

namespace tq8sim {
namespace {

// Since this value marks a missing register, no row can describe a real one at 0xFFFF.
constexpr std::uint16_t kNone = 0xFFFF;

// One row per register: its address on the current and on the legacy map
// (kNone where the map lacks it).
struct Row {
    std::uint16_t current;
    std::uint16_t legacy;
    Role role;
    int channel;
};

// One address can mean different things: 0x0001 is a plain word on the current map and the station
// address on the legacy one. The reset command exists on the current map only.
constexpr std::array kFixedRows{
    // The block 0x0000-0x0004 read by the device probe. On the legacy map the
    // station address and baud code lie inside it.
    Row{0x0000, 0x0000, Role::Plain, 0},      Row{0x0001, kNone, Role::Plain, 0},
    Row{0x0002, 0x0002, Role::Plain, 0},      Row{0x0003, kNone, Role::Plain, 0},
    Row{0x0004, 0x0004, Role::Plain, 0},      Row{0x001E, 0x0001, Role::Station, 0},
    Row{0x001F, 0x0003, Role::BaudCode, 0},   Row{0x0020, 0x0005, Role::ModuleTemp, 0},
    Row{0x0021, 0x0021, Role::Identifier, 0}, Row{0x0022, 0x0008, Role::StopBits, 0},
    Row{0x0023, 0x0009, Role::Parity, 0},     Row{0x0025, 0x0025, Role::Restart, 0},
    Row{0x0109, kNone, Role::Reset, 0},
};

// The three banks of eight channel registers, the same on both maps.
constexpr std::array<std::pair<std::uint16_t, Role>, 3> kChannelBanks{{
    {0x0028, Role::Temperature},
    {0x01F4, Role::Offset},
    {0x0258, Role::SensorType},
}};

std::vector<RegisterInfo> buildMap(MapKind map) {
    std::vector<RegisterInfo> out;
    for (const Row& row : kFixedRows) {
        const std::uint16_t address = map == MapKind::Current ? row.current : row.legacy;
        if (address != kNone) {
            out.push_back({address, row.role, row.channel});
        }
    }
    for (const auto& [first, role] : kChannelBanks) {
        for (int channel = 1; channel <= 8; ++channel) {
            // Channel 8 of the bank at 0x0028 lies at 0x0028 + 8 - 1 = 0x002F.
            out.push_back({static_cast<std::uint16_t>(first + channel - 1), role, channel});
        }
    }
    // The rows are not in address order as added (0x0028 comes after 0x0109 on the current map),
    // and the binary search in findRegister relies on that order.
    std::sort(out.begin(), out.end(),
              [](const RegisterInfo& a, const RegisterInfo& b) { return a.address < b.address; });
    return out;
}

// Each table is built once and never changed, so spans from registersOf stay valid while the
// program runs.
const std::vector<RegisterInfo>& mapTable(MapKind map) {
    static const std::vector<RegisterInfo> current = buildMap(MapKind::Current);
    static const std::vector<RegisterInfo> legacy = buildMap(MapKind::Legacy);
    return map == MapKind::Current ? current : legacy;
}

// Positions of the console's module-rate list; 0 and 1 are its "unsupported"
// entries and name no rate.
constexpr std::array<std::uint32_t, 12> kBaudByCode{0,     0,     1200,  2400,  4800,  9600,
                                                    19200, 38400, 43000, 56000, 57600, 115200};

}  // namespace

bool isReadable(Role role) {
    return role != Role::Restart && role != Role::Reset;
}

// The command registers are writable though not readable. A role not named here is read-only, so a
// new writable role has to be added to the list.
bool isWritable(Role role) {
    switch (role) {
        case Role::Station:
        case Role::BaudCode:
        case Role::StopBits:
        case Role::Parity:
        case Role::Restart:
        case Role::Reset:
        case Role::Offset:
        case Role::SensorType:
            return true;
        default:
            return false;
    }
}

bool isLineSetting(Role role) {
    return role == Role::Station || role == Role::BaudCode || role == Role::StopBits ||
           role == Role::Parity;
}

std::span<const RegisterInfo> registersOf(MapKind map) {
    return mapTable(map);
}

std::optional<RegisterInfo> findRegister(MapKind map, std::uint16_t address) {
    const auto& table = mapTable(map);
    // Finds the first register at or above the address. For a gap such as 0x0030 on the current
    // map that is 0x0109, hence the comparison below.
    const auto it = std::lower_bound(
        table.begin(), table.end(), address,
        [](const RegisterInfo& info, std::uint16_t a) { return info.address < a; });
    if (it == table.end() || it->address != address) {
        return std::nullopt;
    }
    return *it;
}

// Channel roles need a channel from 1 to 8; with the default 0 they are not found. Role::Plain
// fits several registers, and the lowest address is returned.
std::optional<std::uint16_t> addressOf(MapKind map, Role role, int channel) {
    for (const RegisterInfo& info : mapTable(map)) {
        if (info.role == role && info.channel == channel) {
            return info.address;
        }
    }
    return std::nullopt;
}

std::optional<std::uint32_t> baudRateOfCode(std::uint16_t code) {
    // The size test must come first, as it guards the index. Code 5 gives 9600, while codes 1 and
    // 12 give nullopt.
    if (code >= kBaudByCode.size() || kBaudByCode[code] == 0) {
        return std::nullopt;
    }
    return kBaudByCode[code];
}

}  // namespace tq8sim
