// The module's holding registers on its two maps: where each one lies, what it
// means and how a request may touch it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tq8sim {

enum class MapKind { Current, Legacy };

// What a register is to the module. Channel registers carry their channel
// number (1 to 8) beside the role.
enum class Role {
    Plain,        // readable, never written (the probe block's unnamed words)
    Station,      // station address, takes effect at the next power-up
    BaudCode,     // line rate code, takes effect at the next power-up
    ModuleTemp,   // the module's own temperature, tenths of a degree
    Identifier,   // random identifier
    StopBits,     // stop-bit code, takes effect at the next power-up
    Parity,       // parity code, takes effect at the next power-up
    Restart,      // command register: the restart guard value restarts the module
    Reset,        // command register: the reset guard value resets the line settings
    Temperature,  // live channel temperature, tenths of a degree
    Offset,       // channel offset, tenths of a degree
    SensorType,   // channel sensor type code
};

struct RegisterInfo {
    std::uint16_t address;
    Role role;
    int channel;  // 1 to 8 for channel registers, 0 otherwise
};

// True for registers a function-03 request may read (all but the commands).
bool isReadable(Role role);
// True for registers a write request may change.
bool isWritable(Role role);
// True for the station address and the three line-setting registers.
bool isLineSetting(Role role);

// Every register of the map, in address order.
std::span<const RegisterInfo> registersOf(MapKind map);
std::optional<RegisterInfo> findRegister(MapKind map, std::uint16_t address);
std::optional<std::uint16_t> addressOf(MapKind map, Role role, int channel = 0);

// The line rate of a baud code (its position in the console's rate list);
// nullopt for the codes that name no rate.
std::optional<std::uint32_t> baudRateOfCode(std::uint16_t code);

}  // namespace tq8sim
