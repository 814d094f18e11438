// The main window's load: laying out every control and the load routine, the
// enumeration of COM1-COM100 over the real libpcomm.so included, on this
// machine's own serial devices (no per-user port overrides). Only the
// construction is timed; closing the window is not. The program's own load
// runs once, in a fresh process, so the first window of this process is timed
// apart from the repeated ones, which find fonts and styles ready.
#include <QApplication>
#include <QComboBox>
#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>

#include "apps/editions/editions.h"
#include "bench_services.h"
#include "console/frm_main.h"
#include "figure_report.h"
#include "gbench_results.h"
#include "offscreen.h"
#include "scratch_ports.h"

namespace {

constexpr const char* kCase = "frmMain_load";
constexpr double kTargetMs = 100.0;

double firstLoadMs() {
    forms::RecordingMessageBoxes messages;
    console::Services services = bench::benchServices(messages);
    const auto start = std::chrono::steady_clock::now();
    auto window = std::make_unique<console::frmMain>(apps::profileNamed("tq8t_console"), services);
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(end - start).count();
}

void LoadCase(benchmark::State& state) {
    forms::RecordingMessageBoxes messages;
    console::Services services = bench::benchServices(messages);
    std::size_t ports = 0;
    for (auto _ : state) {
        auto window =
            std::make_unique<console::frmMain>(apps::profileNamed("tq8t_console"), services);
        state.PauseTiming();
        if (const auto* list = window->control<QComboBox>("ComboPort")) {
            ports = static_cast<std::size_t>(list->count());
        }
        window.reset();
        state.ResumeTiming();
    }
    state.counters["ports_listed"] = static_cast<double>(ports);
}

}  // namespace

int main(int argc, char** argv) {
    bench::defaultToOffscreen();
    try {
        tq8test::ConfigHome configHome;
        QApplication app(argc, argv);
        const double firstMs = firstLoadMs();
        bench::registerRepeated(kCase, LoadCase, benchmark::kMillisecond);
        const auto result = bench::resultOf(bench::runRegisteredCases(argc, argv), kCase);
        if (!result) {
            return bench::kCannotMeasure;
        }
        return bench::reportAll({
            {"frmMain load, first in the process", firstMs, "ms", bench::Bound::Below, kTargetMs},
            {"frmMain load, repeated (median)", result->realNsPerIteration / 1e6, "ms",
             bench::Bound::Below, kTargetMs},
        });
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_main_window_load: %s\n", error.what());
        return bench::kCannotMeasure;
    }
}
