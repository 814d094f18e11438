// The simulated module's state and how it answers a request: which registers
// a request may read or write, what a write changes, when the module restarts.
// Pure logic; the time is handed in as milliseconds of a steady clock.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "register_map.h"

namespace tq8sim {

// Modbus exception codes the module answers with.
inline constexpr std::uint8_t kIllegalFunction = 0x01;
inline constexpr std::uint8_t kIllegalDataAddress = 0x02;
inline constexpr std::uint8_t kIllegalDataValue = 0x03;

// Station address and line settings as codes of the register map.
struct LineSettings {
    std::uint16_t station;
    std::uint16_t baudCode;
    std::uint16_t parity;    // 0 none, 1 odd, 2 even
    std::uint16_t stopBits;  // 0 one, 1 one and a half, 2 two
    bool operator==(const LineSettings&) const = default;
};

inline constexpr std::uint16_t kThermocoupleTypes = 8;
inline constexpr std::uint16_t kRtdTypes = 2;

// What the reset command returns the line to: station 1, 9600 bit/s, 8 N 1.
inline constexpr LineSettings kFactoryLine{1, 5, 0, 0};

enum class Event { None, Restart, Reset };

struct Verdict {
    std::optional<std::uint8_t> exception;  // answer with this exception code
    Event event = Event::None;              // the request restarted the module or reset its line
};

struct ModuleConfig {
    MapKind map = MapKind::Current;
    std::uint16_t restartGuard = 0;
    std::uint16_t resetGuard = 0;
    std::int64_t resetWindowMs = 2000;  // reset accepted this long after a power-up
    // Sensor-type codes the module takes: 0 to 7 for the thermocouple module
    // (K J R S T E B N), 0 and 1 for the RTD modules (PT100, PT1000).
    std::uint16_t sensorTypes = kThermocoupleTypes;
};

class Module {
  public:
    explicit Module(const ModuleConfig& config);

    MapKind map() const { return config_.map; }

    // The value a read of this register returns; nullopt outside the map and
    // for the command registers.
    std::optional<std::uint16_t> value(std::uint16_t address) const;

    // Sets a register from outside the line (start options, control lines),
    // as the module's own measuring would. Station and line codes are checked
    // as a write checks them and take effect at the next power-up. Returns an
    // error text when refused.
    std::optional<std::string> setValue(std::uint16_t address, std::uint16_t value);

    // Power-up: the stored station address and line settings take effect and
    // the reset window opens.
    void powerUp(std::int64_t nowMs);

    // Settings in effect since the last power-up (or reset).
    const LineSettings& active() const { return active_; }

    // Handles one request: station address, function code and data, CRC
    // behind it or not. A write is applied before the verdict returns.
    Verdict handle(std::span<const std::uint8_t> adu, std::int64_t nowMs);

  private:
    Verdict read(std::span<const std::uint8_t> adu) const;
    Verdict write(std::uint16_t first, std::span<const std::uint16_t> values, std::int64_t nowMs);
    std::optional<std::uint8_t> refusal(const RegisterInfo& info, std::uint16_t value,
                                        std::int64_t nowMs) const;
    LineSettings stored() const;
    void storeLine(const LineSettings& line);

    ModuleConfig config_;
    std::map<std::uint16_t, std::uint16_t> values_;
    LineSettings active_ = kFactoryLine;
    std::int64_t powerUpMs_ = 0;
};

}  // namespace tq8sim
