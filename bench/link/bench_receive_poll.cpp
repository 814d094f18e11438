// One receive poll tick of the serial-port object with nothing to read: the
// lent timer fired by hand, over a library that returns nothing at once and
// over the real libpcomm.so on an open pseudo-terminal whose other side stays
// silent. A tick must allocate nothing; operator new is counted around the
// loop (the benchmark loop itself allocates nothing).
#include <cstdio>
#include <exception>
#include <string>

#include "allocation_counter.h"
#include "figure_report.h"
#include "forms/manual_timer.h"
#include "gbench_results.h"
#include "link/ccomm.h"
#include "link/pcomm_api.h"
#include "scratch_ports.h"

namespace {

constexpr double kTargetUs = 5.0;
constexpr const char* kSilentCase = "PollTick_silent_library";
constexpr const char* kPtyCase = "PollTick_libpcomm_on_pty";
constexpr const char* kAllocations = "allocs_per_tick";

// Every routine succeeds at once; a read finds nothing.
class SilentPcomm final : public serial::PcommApi {
  public:
    std::int32_t sio_open(std::int32_t) override { return 0; }
    std::int32_t sio_close(std::int32_t) override { return 0; }
    std::int32_t sio_ioctl(std::int32_t, std::int32_t, std::int32_t) override { return 0; }
    std::int32_t sio_flowctrl(std::int32_t, std::int32_t) override { return 0; }
    std::int32_t sio_DTR(std::int32_t, std::int32_t) override { return 0; }
    std::int32_t sio_RTS(std::int32_t, std::int32_t) override { return 0; }
    std::int32_t sio_read(std::int32_t, unsigned char*, std::int32_t) override { return 0; }
    std::int32_t sio_write(std::int32_t, const unsigned char*, std::int32_t len) override {
        return len;
    }
    std::int32_t sio_getbaud(std::int32_t) override { return 9600; }
    std::int32_t sio_GetWriteTimeouts(std::int32_t, std::int32_t* timeout) override {
        *timeout = 100;
        return 0;
    }
    std::int32_t sio_SetWriteTimeouts(std::int32_t, std::int32_t) override { return 0; }
};

// Ticks the open port's poll timer; the case fails when the port did not open.
void tickOpenPort(benchmark::State& state, const char* name, serial::PcommApi& api) {
    forms::ManualTimer timer;
    serial::cComm comm(api);
    comm.InitObject(timer);
    if (comm.OpenComm(1, 9600, 0, 0) != 0 || !timer.enabled()) {
        bench::failCase(state, name, "COM1 did not open");
        return;
    }
    const std::uint64_t before = bench::allocationCount();
    std::int64_t ticks = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(timer.fire());
        ++ticks;
    }
    const std::uint64_t allocations = bench::allocationCount() - before;
    state.counters[kAllocations] =
        ticks > 0 ? static_cast<double>(allocations) / static_cast<double>(ticks) : 0.0;
    comm.CloseComm();
}

void SilentLibraryCase(benchmark::State& state) {
    SilentPcomm api;
    tickOpenPort(state, kSilentCase, api);
}

void PtyCase(benchmark::State& state) {
    tq8test::Pty pty;
    if (pty.slavePath.empty()) {
        bench::failCase(state, kPtyCase, "no pseudo-terminal");
        return;
    }
    tq8test::ConfigHome configHome;
    configHome.linkPort(1, pty.slavePath);
    tickOpenPort(state, kPtyCase, serial::systemPcomm());
}

}  // namespace

// The counting operator new is in place: a zero below means something.
bool allocationsAreCounted() {
    const std::uint64_t before = bench::allocationCount();
    void* probe = ::operator new(16);
    benchmark::DoNotOptimize(probe);
    ::operator delete(probe);
    return bench::allocationCount() > before;
}

int main(int argc, char** argv) {
    if (!allocationsAreCounted()) {
        std::fprintf(stderr, "bench_receive_poll: operator new is not counted\n");
        return bench::kCannotMeasure;
    }
    try {
        for (auto [name, fn] : {std::pair{kSilentCase, &SilentLibraryCase}, {kPtyCase, &PtyCase}}) {
            bench::registerRepeated(name, fn, benchmark::kMicrosecond);
        }
        const auto results = bench::runRegisteredCases(argc, argv);
        std::vector<bench::Figure> figures;
        for (const char* name : {kSilentCase, kPtyCase}) {
            const auto result = bench::resultOf(results, name);
            if (!result) {
                return bench::kCannotMeasure;
            }
            const std::string label = std::string(name) + " ";
            figures.push_back({label + "time (median)", result->realNsPerIteration / 1e3, "us",
                               bench::Bound::Below, kTargetUs});
            figures.push_back({label + "allocations", result->counters.at(kAllocations), "/tick",
                               bench::Bound::AtMost, 0.0});
        }
        return bench::reportAll(figures);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_receive_poll: %s\n", error.what());
        return bench::kCannotMeasure;
    }
}
