// Frame text to bytes and back. Any text that reads as a frame prints as text
// that reads as the same frame; any bytes print as text that reads back as
// them; the other delimiters and the rate-list reader never fail unsafely.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "link/frame_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    if (const auto frame = serial::GetByteArrForHexString(text)) {
        const auto again = serial::GetByteArrForHexString(serial::GetHEXString(*frame));
        TQ8_FUZZ_CHECK(again && *again == *frame);
    }

    const serial::Frame bytes(data, data + size);
    const std::string printed = serial::GetHEXString(bytes);
    TQ8_FUZZ_CHECK(printed.size() == (size == 0 ? 0 : size * 3 - 1));
    if (size > 0) {
        const auto back = serial::GetByteArrForHexString(printed);
        TQ8_FUZZ_CHECK(back && *back == bytes);
    }

    // The first byte as a delimiter of its own, and the whole text as a rate list.
    if (size > 0) {
        (void)serial::GetByteArrForHexString(text.substr(1), text.substr(0, 1));
    }
    (void)serial::initArr_Long(text);
    return 0;
}
