// The control lines the simulator takes on its standard input, and the
// register keys they and the command line share.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "fault.h"
#include "register_map.h"

namespace tq8sim {

struct SetCommand {
    std::uint16_t address;
    std::uint16_t value;
};
struct GetCommand {
    std::uint16_t address;
};
struct FaultCommand {
    Fault fault;
};
struct PowerCommand {};
struct QuitCommand {};

using Command = std::variant<SetCommand, GetCommand, FaultCommand, PowerCommand, QuitCommand>;

// A register by address ("0x0028", "40") or by name: ch1-ch8 (temperatures),
// offset1-offset8, type1-type8, station, baud, parity, stop, modtemp, id.
std::optional<std::uint16_t> parseRegisterKey(std::string_view key, MapKind map);

// A register value: -32768 to 65535, decimal or 0x hexadecimal; negative
// numbers are stored as their 16-bit two's complement.
std::optional<std::uint16_t> parseRegisterValue(std::string_view text);

// "set KEY VALUE", "get KEY", "fault KIND [ARGS] [once|always]", "power",
// "quit". Returns the command or an error text.
std::variant<Command, std::string> parseControlLine(std::string_view line, MapKind map);

}  // namespace tq8sim
