// The port enumeration over COM1-COM100 with the real libpcomm.so, as the main
// window's load makes it, on whatever serial devices this machine has, with no
// per-user port overrides.
#include <cstdio>
#include <exception>
#include <vector>

#include "figure_report.h"
#include "gbench_results.h"
#include "link/ccomm.h"
#include "link/pcomm_api.h"
#include "scratch_config.h"

namespace {

constexpr const char* kCase = "GetComPortList_COM1_to_COM100";
constexpr double kTargetMs = 20.0;

void GetComPortListCase(benchmark::State& state) {
    serial::cComm comm(serial::systemPcomm());
    std::vector<std::int32_t> ports;
    std::int32_t found = 0;
    for (auto _ : state) {
        found = comm.GetComPortList(ports);
        benchmark::DoNotOptimize(ports.data());
    }
    state.counters["ports_found"] = found;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        bench::ScratchConfigHome configHome;
        benchmark::RegisterBenchmark(kCase, GetComPortListCase)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
        const auto results = bench::runRegisteredCases(argc, argv);
        const auto it = results.find(kCase);
        if (it == results.end()) {
            std::fprintf(stderr, "%s did not run\n", kCase);
            return bench::kCannotMeasure;
        }
        return bench::reportAll(
            {{"GetComPortList COM1-COM100 (median)", it->second.realNsPerIteration / 1e6, "ms",
              bench::Bound::Below, kTargetMs}});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_port_list: %s\n", error.what());
        return bench::kCannotMeasure;
    }
}
