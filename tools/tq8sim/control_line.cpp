#include "control_line.h"

#include <array>

#include "text_parse.h"

namespace tq8sim {
namespace {

struct NamedRole {
    std::string_view name;
    Role role;
    bool perChannel;
};

constexpr std::array kNames{
    NamedRole{"ch", Role::Temperature, true},  NamedRole{"offset", Role::Offset, true},
    NamedRole{"type", Role::SensorType, true}, NamedRole{"station", Role::Station, false},
    NamedRole{"baud", Role::BaudCode, false},  NamedRole{"parity", Role::Parity, false},
    NamedRole{"stop", Role::StopBits, false},  NamedRole{"modtemp", Role::ModuleTemp, false},
    NamedRole{"id", Role::Identifier, false},
};

}  // namespace

std::optional<std::uint16_t> parseRegisterKey(std::string_view key, MapKind map) {
    if (const auto address = parseInteger(key, 0, 0xFFFF)) {
        return static_cast<std::uint16_t>(*address);
    }
    for (const NamedRole& named : kNames) {
        if (!key.starts_with(named.name)) {
            continue;
        }
        const std::string_view rest = key.substr(named.name.size());
        if (!named.perChannel) {
            if (rest.empty()) {
                return addressOf(map, named.role);
            }
            continue;
        }
        if (rest.size() == 1 && rest[0] >= '1' && rest[0] <= '8') {
            return addressOf(map, named.role, rest[0] - '0');
        }
    }
    return std::nullopt;
}

std::optional<std::uint16_t> parseRegisterValue(std::string_view text) {
    const auto value = parseInteger(text, -32768, 65535);
    if (!value) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(*value & 0xFFFF);
}

std::variant<Command, std::string> parseControlLine(std::string_view line, MapKind map) {
    const auto words = splitWords(line);
    if (words.empty()) {
        return std::string("empty line");
    }
    const std::string_view verb = words[0];
    auto keyAt = [&](std::size_t i) -> std::variant<std::uint16_t, std::string> {
        if (const auto address = parseRegisterKey(words[i], map)) {
            return *address;
        }
        return "unknown register: " + std::string(words[i]);
    };
    if (verb == "set" && words.size() == 3) {
        const auto key = keyAt(1);
        if (const auto* error = std::get_if<std::string>(&key)) {
            return *error;
        }
        const auto value = parseRegisterValue(words[2]);
        if (!value) {
            return "not a register value: " + std::string(words[2]);
        }
        return SetCommand{std::get<std::uint16_t>(key), *value};
    }
    if (verb == "get" && words.size() == 2) {
        const auto key = keyAt(1);
        if (const auto* error = std::get_if<std::string>(&key)) {
            return *error;
        }
        return GetCommand{std::get<std::uint16_t>(key)};
    }
    if (verb == "fault") {
        const std::size_t start = line.find("fault") + 5;
        auto fault = parseFault(line.substr(start));
        if (auto* error = std::get_if<std::string>(&fault)) {
            return *error;
        }
        return FaultCommand{std::get<Fault>(fault)};
    }
    if (verb == "power" && words.size() == 1) {
        return PowerCommand{};
    }
    if (verb == "quit" && words.size() == 1) {
        return QuitCommand{};
    }
    return "unknown command: " + std::string(line);
}

}  // namespace tq8sim
