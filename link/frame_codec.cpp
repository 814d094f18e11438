#include "link/frame_codec.h"

#include <algorithm>
#include <charconv>

namespace serial {

namespace {

// Bytes GetCRC may cover: Nums, but never fewer than none nor more than Data holds.
std::size_t coveredCount(const Frame& Data, std::int16_t Nums) {
    if (Nums <= 0) {
        return 0;
    }
    return std::min(static_cast<std::size_t>(Nums), Data.size());
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// One token of a frame text: one or two hexadecimal digits.
std::optional<std::uint8_t> parseHexByte(std::string_view piece) {
    if (piece.empty() || piece.size() > 2) {
        return std::nullopt;
    }
    int value = 0;
    for (const char c : piece) {
        const int digit = hexDigit(c);
        if (digit < 0) {
            return std::nullopt;
        }
        value = value * 16 + digit;
    }
    return static_cast<std::uint8_t>(value);
}

// Calls take(piece) for every piece of text between occurrences of delimiter,
// empty pieces included; an empty delimiter leaves the text whole. Stops and
// returns false as soon as take does.
template <typename Take>
bool forEachPiece(std::string_view text, std::string_view delimiter, Take take) {
    if (delimiter.empty()) {
        return take(text);
    }
    for (;;) {
        const std::size_t at = text.find(delimiter);
        if (!take(text.substr(0, at))) {
            return false;
        }
        if (at == std::string_view::npos) {
            return true;
        }
        text.remove_prefix(at + delimiter.size());
    }
}

}  // namespace

void GetCRC(const Frame& Data, std::int16_t Nums, std::uint8_t& crcL, std::uint8_t& crcH) {
    std::uint16_t reg = 0xFFFF;
    const std::size_t count = coveredCount(Data, Nums);
    for (std::size_t i = 0; i < count; ++i) {
        reg ^= Data[i];
        for (int bit = 0; bit < 8; ++bit) {
            const bool odd = (reg & 1U) != 0;
            reg >>= 1;
            if (odd) {
                reg ^= 0xA001;
            }
        }
    }
    // Written only now: crcL and crcH may be elements of Data itself.
    crcL = static_cast<std::uint8_t>(reg & 0xFF);
    crcH = static_cast<std::uint8_t>(reg >> 8);
}

bool CheckCRC(const Frame& Data, std::int16_t Nums) {
    if (Nums < 3 || static_cast<std::size_t>(Nums) > Data.size()) {
        return false;
    }
    std::uint8_t crcL = 0;
    std::uint8_t crcH = 0;
    GetCRC(Data, static_cast<std::int16_t>(Nums - 2), crcL, crcH);
    return Data[Nums - 2] == crcL && Data[Nums - 1] == crcH;
}

std::string GetHEXString(const Frame& bData) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bData.size() * 3);
    for (std::size_t i = 0; i < bData.size(); ++i) {
        if (i != 0) {
            text += ' ';
        }
        text += kDigits[bData[i] >> 4];
        text += kDigits[bData[i] & 0x0F];
    }
    return text;
}

std::optional<Frame> GetByteArrForHexString(std::string_view inHexString,
                                            std::string_view Delimiter) {
    const std::size_t first = inHexString.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return std::nullopt;  // empty or only spaces: no token
    }
    const std::size_t last = inHexString.find_last_not_of(' ');
    const std::string_view body = inHexString.substr(first, last - first + 1);

    Frame bytes;
    const bool whole = forEachPiece(body, Delimiter, [&bytes](std::string_view piece) {
        const auto value = parseHexByte(piece);
        if (value) {
            bytes.push_back(*value);
        }
        return value.has_value();
    });
    if (!whole) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::vector<std::int32_t>> initArr_Long(std::string_view sArr) {
    std::vector<std::int32_t> values;
    const bool whole = forEachPiece(sArr, ",", [&values](std::string_view piece) {
        std::int32_t value = 0;
        const char* end = piece.data() + piece.size();
        const auto [stop, ec] = std::from_chars(piece.data(), end, value);
        if (piece.empty() || ec != std::errc{} || stop != end) {
            return false;
        }
        values.push_back(value);
        return true;
    });
    if (!whole) {
        return std::nullopt;
    }
    return values;
}

}  // namespace serial
