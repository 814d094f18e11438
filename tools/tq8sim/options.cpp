/*
 * Turns the command-line arguments into an Options value or, at the first argument it cannot
 * accept, an error text. One pass goes through the arguments from left to right and stores each
 * option, a later one replacing an earlier one, but only collects the --set texts. A second pass
 * resolves those against the chosen map, so --map may stand before or after them. Whether a
 * register takes its value is not decided here: the simulator hands the pairs to Module::setValue
 * when it starts.
 */
#include "options.h"

#include <algorithm>
#include <iterator>

#include "control_line.h"
#include "text_parse.h"

namespace tq8sim {

const char* const kUsage =
    "usage: tq8sim [--map current|legacy] [--sensors thermocouple|rtd] [--set KEY=VALUE]...\n"
    "              [--link PATH] [--log FILE] [--reset-window-ms N]\n"
    "              [--fault \"KIND [ARGS] [once]\"] [--answer-only-at RATE]\n"
    "KEY: a register address (0x0028) or ch1-ch8, offset1-offset8, type1-type8,\n"
    "     station, baud, parity, stop, modtemp, id. VALUE: -32768 to 65535, decimal or 0x.\n"
    "KIND: none, crc, split [PAUSE_MS [BYTES]], garbage [BYTE], delay [MS], silence.\n"
    "RATE: requests are answered only while the console has set the line to RATE bit/s.\n"
    "Control lines on stdin: set KEY VALUE | get KEY | fault ... | power | quit\n";

namespace {

// The fastest rate a console can set on the line.
constexpr std::int64_t kHighestRate = 921600;

}  // namespace

std::variant<Options, std::string> parseOptions(std::span<const std::string_view> args) {
    Options options;
    std::vector<std::string_view> settings;  // resolved once the map is known
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view name = args[i];
        std::string_view value;
        // Kept apart from the value itself, because "--link=" gives an empty value and must not go
        // on to take the next argument.
        bool hasValue = false;
        // Splits at the first '=' only, so "--set=ch1=250" becomes the name "--set" and the value
        // "ch1=250".
        if (const auto eq = name.find('=');
            name.starts_with("--") && eq != std::string_view::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            hasValue = true;
        }
        if (name == "--help" || name == "-h") {
            options.help = true;
            continue;
        }
        static constexpr std::string_view kTakesValue[] = {
            "--map", "--sensors",         "--set",   "--link",
            "--log", "--reset-window-ms", "--fault", "--answer-only-at"};
        // Checked before a value is fetched, so that a mistyped last option is reported as unknown
        // and not as lacking its value. A new option with a value needs an entry in this list as
        // well as a branch below.
        if (std::find(std::begin(kTakesValue), std::end(kTakesValue), name) ==
            std::end(kTakesValue)) {
            return "unknown option: " + std::string(name);
        }
        if (!hasValue) {
            if (i + 1 >= args.size()) {
                return "missing value after " + std::string(name);
            }
            value = args[++i];
        }
        if (name == "--map") {
            if (value != "current" && value != "legacy") {
                return "--map takes current or legacy";
            }
            options.map = value == "legacy" ? MapKind::Legacy : MapKind::Current;
        } else if (name == "--sensors") {
            if (value != "thermocouple" && value != "rtd") {
                return "--sensors takes thermocouple or rtd";
            }
            options.sensorTypes = value == "rtd" ? kRtdTypes : kThermocoupleTypes;
        } else if (name == "--set") {
            settings.push_back(value);
        } else if (name == "--link") {
            options.linkPath = std::string(value);
        } else if (name == "--log") {
            options.logPath = std::string(value);
        } else if (name == "--reset-window-ms") {
            const auto ms = parseInteger(value, 0, 3600000);
            if (!ms) {
                return "--reset-window-ms takes 0 to 3600000";
            }
            options.resetWindowMs = *ms;
        } else if (name == "--answer-only-at") {
            // The range starts at 1 because 0 in answerOnlyAtRate means that requests are answered
            // at any rate.
            const auto rate = parseInteger(value, 1, kHighestRate);
            if (!rate) {
                return "--answer-only-at takes a rate in bit/s, 1 to " +
                       std::to_string(kHighestRate);
            }
            options.answerOnlyAtRate = *rate;
        } else if (name == "--fault") {
            auto fault = parseFault(value);
            if (auto* error = std::get_if<std::string>(&fault)) {
                return *error;
            }
            options.fault = std::get<Fault>(fault);
        }
    }
    for (std::string_view setting : settings) {
        const auto eq = setting.find('=');
        // A setting without '=' leaves both address and value empty and so ends in the same error
        // as an unknown key or a bad value.
        const auto address = eq == std::string_view::npos
                                 ? std::nullopt
                                 : parseRegisterKey(setting.substr(0, eq), options.map);
        const auto value = eq == std::string_view::npos
                               ? std::nullopt
                               : parseRegisterValue(setting.substr(eq + 1));
        if (!address || !value) {
            return "--set takes KEY=VALUE: " + std::string(setting);
        }
        // Command-line order and duplicates are kept; the pairs are applied in this order.
        options.values.emplace_back(*address, *value);
    }
    return options;
}

}  // namespace tq8sim
