/*
 * Builds the text byte by byte, high half first: 0xF4 gives "F4", and no bytes give an empty text.
 */
#include "hex_text.h"

namespace tq8sim {

std::string hexText(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (std::uint8_t byte : bytes) {
        if (!text.empty()) {
            text += ' ';
        }
        text += kDigits[byte >> 4];
        text += kDigits[byte & 15];
    }
    return text;
}

}  // namespace tq8sim
