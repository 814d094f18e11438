// The port enumeration over COM1-COM100 with the real libpcomm.so, as the main
// window's load makes it: a machine with a few lines (pseudo-terminals as
// COM1, COM5 and COM6) and every other number refused. The machine's own
// serial devices are never opened.
#include <array>
#include <cstdio>
#include <exception>
#include <vector>

#include "figure_report.h"
#include "gbench_results.h"
#include "link/ccomm.h"
#include "link/pcomm_api.h"
#include "scratch_ports.h"

namespace {

constexpr const char* kCase = "GetComPortList_COM1_to_COM100";
constexpr double kTargetMs = 20.0;
// The numbers that stand for the machine's lines.
constexpr std::array<std::int32_t, 3> kLinkedPorts = {1, 5, 6};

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
        tq8test::ConfigHome configHome;
        const std::array<tq8test::Pty, kLinkedPorts.size()> lines;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].slavePath.empty()) {
                std::fprintf(stderr, "bench_port_list: no pseudo-terminal\n");
                return bench::kCannotMeasure;
            }
            configHome.linkPort(kLinkedPorts[i], lines[i].slavePath);
        }
        bench::registerRepeated(kCase, GetComPortListCase, benchmark::kMillisecond);
        const auto result = bench::resultOf(bench::runRegisteredCases(argc, argv), kCase);
        if (!result) {
            return bench::kCannotMeasure;
        }
        return bench::reportAll(
            {{"GetComPortList COM1-COM100 (median)", result->realNsPerIteration / 1e6, "ms",
              bench::Bound::Below, kTargetMs}});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_port_list: %s\n", error.what());
        return bench::kCannotMeasure;
    }
}
