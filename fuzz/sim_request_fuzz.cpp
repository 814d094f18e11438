// The simulated module's own reading of a request (station address, function
// code and data, as libmodbus hands it over) for both register maps and both
// sensor kinds: it never reads outside the request, and a register it refuses
// to write keeps its value.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz_check.h"
#include "module.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    tq8sim::ModuleConfig config;
    config.map = (data[0] & 1) != 0 ? tq8sim::MapKind::Legacy : tq8sim::MapKind::Current;
    config.sensorTypes = (data[0] & 2) != 0 ? tq8sim::kRtdTypes : tq8sim::kThermocoupleTypes;
    config.restartGuard = 0x5AA5;
    config.resetGuard = 0xA55A;
    tq8sim::Module module(config);
    module.powerUp(0);
    const std::int64_t nowMs = (data[0] & 4) != 0 ? 0 : 5000;  // inside or past the reset window
    const std::span<const std::uint8_t> adu(data + 1, size - 1);

    std::array<std::optional<std::uint16_t>, 0x300> before{};
    for (std::size_t address = 0; address < before.size(); ++address) {
        before[address] = module.value(static_cast<std::uint16_t>(address));
    }
    const tq8sim::Verdict verdict = module.handle(adu, nowMs);
    if (verdict.exception) {
        for (std::size_t address = 0; address < before.size(); ++address) {
            TQ8_FUZZ_CHECK(module.value(static_cast<std::uint16_t>(address)) == before[address]);
        }
    }
    return 0;
}
