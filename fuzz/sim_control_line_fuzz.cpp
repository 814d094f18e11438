// The simulator's control lines of any text, for both register maps: every
// line gives a command or an error text, never a failure of its own, and an
// error text is never empty.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "control_line.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    for (const tq8sim::MapKind map : {tq8sim::MapKind::Current, tq8sim::MapKind::Legacy}) {
        const auto parsed = tq8sim::parseControlLine(line, map);
        if (const auto* error = std::get_if<std::string>(&parsed)) {
            TQ8_FUZZ_CHECK(!error->empty());
        }
    }
    return 0;
}
