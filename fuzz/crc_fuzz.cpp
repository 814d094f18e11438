// The CRC routines with any count: a count beyond the frame covers only what
// the frame holds, none at or below zero covers nothing, and a frame with its
// own CRC appended always checks.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "fuzz_check.h"
#include "link/frame_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const auto count = static_cast<std::int16_t>(data[0] | (data[1] << 8));
    const serial::Frame frame(data + 2, data + size);

    std::uint8_t low = 0;
    std::uint8_t high = 0;
    serial::GetCRC(frame, count, low, high);
    const auto covered = static_cast<std::int16_t>(
        std::clamp<std::size_t>(count < 0 ? 0 : static_cast<std::size_t>(count), 0, frame.size()));
    std::uint8_t coveredLow = 0;
    std::uint8_t coveredHigh = 0;
    serial::GetCRC(frame, covered, coveredLow, coveredHigh);
    TQ8_FUZZ_CHECK(low == coveredLow && high == coveredHigh);
    (void)serial::CheckCRC(frame, count);

    // Its CRC appended (into the frame's own last two bytes), the frame checks.
    const std::size_t body =
        std::min<std::size_t>(frame.size(), std::numeric_limits<std::int16_t>::max() - 2);
    if (body >= 1) {
        serial::Frame sealed(frame.begin(), frame.begin() + static_cast<std::ptrdiff_t>(body));
        sealed.resize(body + 2);
        const auto n = static_cast<std::int16_t>(body);
        serial::GetCRC(sealed, n, sealed[body], sealed[body + 1]);
        TQ8_FUZZ_CHECK(serial::CheckCRC(sealed, static_cast<std::int16_t>(n + 2)));
    }
    return 0;
}
