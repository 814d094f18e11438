/*
 * Keeps the register values of the simulated module and decides what a request may do; the caller
 * builds the reply from the verdict and from value(). Line settings exist twice: the stored ones
 * in values_, which an ordinary write changes, and the active ones, which follow at a power-up,
 * restart or reset. A request passes a length check first, then the checks of its addresses and
 * values, and only then takes effect. Power-up also starts the time window in which a reset is
 * accepted.
 */
#include "module.h"

#include <vector>

namespace tq8sim {
namespace {

// Largest register counts of one request that Modbus allows.
constexpr int kMaxReadCount = 125;
constexpr int kMaxWriteCount = 123;

constexpr std::uint8_t kRead = 0x03;
constexpr std::uint8_t kWriteOne = 0x06;
constexpr std::uint8_t kWriteMany = 0x10;

// Joins two bytes, high byte first: 0x01 and 0xF4 give 0x01F4, which is 500. There is no bounds
// check, so callers check the length beforehand.
std::uint16_t word(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] << 8 | bytes[at + 1]);
}

Verdict refuse(std::uint8_t code) {
    return Verdict{code, Event::None};
}

// Start values: a module at 25 degrees with factory line settings.
std::uint16_t startValue(const RegisterInfo& info) {
    switch (info.role) {
        case Role::Station:
            return kFactoryLine.station;
        case Role::BaudCode:
            return kFactoryLine.baudCode;
        case Role::Temperature:
            return static_cast<std::uint16_t>(252 + info.channel);  // CH1 25.3 to CH8 26.0
        case Role::ModuleTemp:
            return 253;
        case Role::Identifier:
            return 0x1234;
        default:
            return 0;
    }
}

}  // namespace

// The entries made here also decide which addresses exist for read() and value(). The active line
// settings are left to powerUp().
Module::Module(const ModuleConfig& config) : config_(config) {
    for (const RegisterInfo& info : registersOf(config_.map)) {
        if (isReadable(info.role)) {
            values_[info.address] = startValue(info);
        }
    }
}

std::optional<std::uint16_t> Module::value(std::uint16_t address) const {
    const auto it = values_.find(address);
    if (it == values_.end()) {
        return std::nullopt;
    }
    return it->second;
}

// Changes a register from the simulator's side, so isWritable() is not asked. Only line settings
// are checked for range; other registers take any 16-bit value.
std::optional<std::string> Module::setValue(std::uint16_t address, std::uint16_t value) {
    const auto info = findRegister(config_.map, address);
    if (!info || !isReadable(info->role)) {
        return "no value register at this address on this map";
    }
    // Passing powerUpMs_ as the current time makes the elapsed time zero; only the check for a
    // reset looks at it.
    if (isLineSetting(info->role) && refusal(*info, value, powerUpMs_)) {
        return "value out of range for this register";
    }
    values_[address] = value;
    return std::nullopt;
}

// Makes the stored line settings the active ones and restarts the reset window. A restart by
// command comes through here too.
void Module::powerUp(std::int64_t nowMs) {
    active_ = stored();
    powerUpMs_ = nowMs;
}

// Needs a map that has all four line registers, each with an entry in values_; the optional from
// addressOf() is dereferenced unchecked.
LineSettings Module::stored() const {
    auto at = [this](Role role) { return values_.at(*addressOf(config_.map, role)); };
    return {at(Role::Station), at(Role::BaudCode), at(Role::Parity), at(Role::StopBits)};
}

void Module::storeLine(const LineSettings& line) {
    values_[*addressOf(config_.map, Role::Station)] = line.station;
    values_[*addressOf(config_.map, Role::BaudCode)] = line.baudCode;
    values_[*addressOf(config_.map, Role::Parity)] = line.parity;
    values_[*addressOf(config_.map, Role::StopBits)] = line.stopBits;
}

// Byte 0 is the station, which is not checked here, and byte 1 the function; the address follows
// at 2 and the count or single value at 4. Lengths are tested as minimums, so a CRC at the end
// does no harm.
Verdict Module::handle(std::span<const std::uint8_t> adu, std::int64_t nowMs) {
    if (adu.size() < 2) {
        return refuse(kIllegalDataValue);
    }
    switch (adu[1]) {
        case kRead:
            return read(adu);
        case kWriteOne: {
            if (adu.size() < 6) {
                return refuse(kIllegalDataValue);
            }
            // A single write goes through write() as a list of one, so both functions follow the
            // same rules.
            const std::uint16_t value = word(adu, 4);
            return write(word(adu, 2), std::span(&value, 1), nowMs);
        }
        case kWriteMany: {
            if (adu.size() < 7) {
                return refuse(kIllegalDataValue);
            }
            const int count = word(adu, 4);
            const std::size_t bytes = adu[6];
            // The byte count must agree with the register count, so 2 registers need 4 data bytes
            // and a frame of at least 11. This must come before the loop, which reads those bytes
            // unchecked.
            if (count < 1 || count > kMaxWriteCount || bytes != 2u * count ||
                adu.size() < 7 + bytes) {
                return refuse(kIllegalDataValue);
            }
            std::vector<std::uint16_t> values;
            for (int i = 0; i < count; ++i) {
                values.push_back(word(adu, 7 + 2 * i));
            }
            return write(word(adu, 2), values, nowMs);
        }
        default:
            return refuse(kIllegalFunction);
    }
}

// Returns only the verdict, without data. One unknown address refuses the whole range, even if the
// others exist.
Verdict Module::read(std::span<const std::uint8_t> adu) const {
    if (adu.size() < 6) {
        return refuse(kIllegalDataValue);
    }
    const int first = word(adu, 2);
    const int count = word(adu, 4);
    if (count < 1 || count > kMaxReadCount) {
        return refuse(kIllegalDataValue);
    }
    for (int address = first; address < first + count; ++address) {
        // address is an int so that it can pass 0xFFFF: two registers from 0xFFFF reach 0x10000
        // and are refused instead of wrapping to 0.
        if (address > 0xFFFF || !values_.contains(static_cast<std::uint16_t>(address))) {
            return refuse(kIllegalDataAddress);
        }
    }
    return {};
}

// Returns the exception code for a value the register does not take, or nullopt if it is fine.
// Roles without a case accept every value.
std::optional<std::uint8_t> Module::refusal(const RegisterInfo& info, std::uint16_t value,
                                            std::int64_t nowMs) const {
    bool ok = true;
    switch (info.role) {
        case Role::Station:
            ok = value >= 1 && value <= 247;
            break;
        case Role::BaudCode:
            ok = baudRateOfCode(value).has_value();
            break;
        case Role::StopBits:
        case Role::Parity:
            ok = value <= 2;
            break;
        case Role::SensorType:
            // Types count from 0, so with 5 sensor types the highest accepted value is 4.
            ok = value < config_.sensorTypes;
            break;
        case Role::Restart:
            ok = value == config_.restartGuard;
            break;
        case Role::Reset:
            // Needs both the guard value and a request within the window after the last power-up;
            // a request exactly at its end still counts.
            ok = value == config_.resetGuard && nowMs - powerUpMs_ <= config_.resetWindowMs;
            break;
        default:
            break;
    }
    if (!ok) {
        return kIllegalDataValue;
    }
    return std::nullopt;
}

Verdict Module::write(std::uint16_t first, std::span<const std::uint16_t> values,
                      std::int64_t nowMs) {
    // Every register is checked before any is changed, so a refused request
    // leaves the module as it was.
    std::vector<RegisterInfo> targets;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Computed as size_t so that a range running past 0xFFFF is noticed rather than wrapped to
        // 0.
        const std::size_t address = first + i;
        const auto info = address <= 0xFFFF
                              ? findRegister(config_.map, static_cast<std::uint16_t>(address))
                              : std::nullopt;
        if (!info || !isWritable(info->role)) {
            return refuse(kIllegalDataAddress);
        }
        targets.push_back(*info);
    }
    // Runs after all addresses have passed, so a request with both a bad address and a bad value
    // is refused for the address.
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (const auto code = refusal(targets[i], values[i], nowMs)) {
            return refuse(*code);
        }
    }
    Verdict verdict;
    // Registers take effect in order. Line settings ahead of a restart in the same request become
    // active with it; those behind it wait for the next power-up.
    for (std::size_t i = 0; i < values.size(); ++i) {
        switch (targets[i].role) {
            case Role::Restart:
                powerUp(nowMs);
                verdict.event = Event::Restart;
                break;
            case Role::Reset:
                // Both copies are set, so the factory line holds at once and also after the next
                // power-up. Other registers keep their values.
                storeLine(kFactoryLine);
                active_ = kFactoryLine;
                verdict.event = Event::Reset;
                break;
            default:
                // For a line setting this changes only the stored copy; the module stays on the
                // active one, so it can still be reached at its old address.
                values_[targets[i].address] = values[i];
                break;
        }
    }
    return verdict;
}

}  // namespace tq8sim
