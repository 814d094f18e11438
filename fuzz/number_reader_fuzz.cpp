// The readers of typed numbers: what reads as a number is finite, rounds to a
// whole number within half of it, and a whole number read for a range lies in
// that range, whatever the range (the first 16 bytes give it) and whatever the
// value (the next 8 bytes as a double: infinities and NaN included).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "console/logic/number_reader.h"
#include "fuzz_check.h"

namespace {

template <typename T>
T take(const std::uint8_t*& data, std::size_t& size) {
    T value{};
    const std::size_t n = std::min(sizeof value, size);
    std::memcpy(&value, data, n);
    data += n;
    size -= n;
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto number = console::readNumber(text)) {
        TQ8_FUZZ_CHECK(std::isfinite(*number));
        const double whole = console::roundHalfEven(*number);
        TQ8_FUZZ_CHECK(std::fabs(whole - *number) <= 0.5 && whole == std::floor(whole));
    }

    auto lowest = take<std::int64_t>(data, size);
    auto highest = take<std::int64_t>(data, size);
    if (lowest > highest) {
        std::swap(lowest, highest);
    }
    const double value = take<double>(data, size);
    if (const auto whole = console::wholeInRange(value, lowest, highest)) {
        TQ8_FUZZ_CHECK(*whole >= lowest && *whole <= highest);
    }
    const std::string_view rest(reinterpret_cast<const char*>(data), size);
    if (const auto whole = console::readWholeNumber(rest, lowest, highest)) {
        TQ8_FUZZ_CHECK(*whole >= lowest && *whole <= highest);
    }
    return 0;
}
