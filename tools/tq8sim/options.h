// The simulator's command line.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "fault.h"
#include "module.h"
#include "register_map.h"

namespace tq8sim {

struct Options {
    MapKind map = MapKind::Current;
    std::vector<std::pair<std::uint16_t, std::uint16_t>> values;  // --set, address and value
    std::string linkPath;                                         // --link, empty for none
    std::string logPath;                                          // --log, empty for stdout
    std::int64_t resetWindowMs = 2000;
    std::uint16_t sensorTypes = kThermocoupleTypes;  // --sensors
    std::int64_t answerOnlyAtRate = 0;               // --answer-only-at, bit/s; 0: at any rate
    Fault fault;
    bool help = false;
};

// Arguments without the program name. Returns the options or an error text.
std::variant<Options, std::string> parseOptions(std::span<const std::string_view> args);

extern const char* const kUsage;

}  // namespace tq8sim
