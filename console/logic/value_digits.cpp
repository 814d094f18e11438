/*
 * Turns numbers and box texts into the hexadecimal digits of a request, with hexByte as the one
 * place that writes a byte. Text goes through the number reader first, and a failed read comes
 * back as nullopt.
 */
#include "console/logic/value_digits.h"

#include <limits>

#include "console/logic/number_reader.h"

namespace console {

std::string hexByte(std::uint8_t value) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    return {kDigits[value >> 4], kDigits[value & 0x0F]};
}

std::string listDigits(int position) {
    return hexByte(static_cast<std::uint8_t>(position & 0xFF));
}

std::string wordDigits(std::uint16_t value) {
    return hexByte(static_cast<std::uint8_t>(value >> 8)) + " " +
           hexByte(static_cast<std::uint8_t>(value & 0xFF));
}

std::optional<std::int16_t> offsetTenths(std::string_view offsetText) {
    const std::optional<double> degrees = readNumber(offsetText);
    if (!degrees) {
        return std::nullopt;
    }
    // Scaling comes before the whole-number step, so 12.34 becomes 123.4 and then 123; the bounds
    // make the cast below lossless.
    const std::optional<std::int64_t> tenths = wholeInRange(*degrees * 10, -32768, 32767);
    if (!tenths) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(*tenths);
}

std::optional<std::string> stationPrefix(std::string_view slaveaddrText) {
    const std::optional<std::int64_t> station =
        readWholeNumber(slaveaddrText, std::numeric_limits<std::int32_t>::min(),
                        std::numeric_limits<std::int32_t>::max());
    if (!station) {
        return std::nullopt;
    }
    // The mask takes the low byte of a negative number too: -2 gives FE.
    return hexByte(static_cast<std::uint8_t>(*station & 0xFF));
}

}  // namespace console
