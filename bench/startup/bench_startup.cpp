// Start-up to the first paint: each edition's splash against a bare Qt window
// with one label, run in turns (so a busy moment of the machine falls on both
// alike), several times each. Each figure is the median of runs 2..N: the
// first run of each program pays for the cold page cache. How a run is timed
// is explained in first_paint_probe.h.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "child_run.h"
#include "figure_report.h"
#include "first_paint_probe.h"
#include "listed_editions.h"
#include "offscreen.h"
#include "scratch_ports.h"

namespace {

constexpr int kRuns = 41;
constexpr int kRunTimeoutMs = 10000;
constexpr double kSplashTargetMs = 300.0;
constexpr double kRatioTarget = 1.5;

struct RunTimes {
    double spawnToPaintMs;  // from just before the child was created
    double sinceStartMs;    // the child's own figure, to one clock tick
};

std::optional<RunTimes> timeOneStart(const std::string& program,
                                     const std::vector<std::string>& args = {}) {
    std::int64_t spawnedAt = 0;
    const std::optional<std::string> out = bench::runChild(program, args, kRunTimeoutMs, spawnedAt);
    if (!out) {
        return std::nullopt;
    }
    long long paintAt = 0;
    double sinceStart = 0.0;
    const std::size_t at = out->find("first_paint ");
    if (at == std::string::npos ||
        std::sscanf(out->c_str() + at, "first_paint boot_ns=%lld since_start_ms=%lf", &paintAt,
                    &sinceStart) != 2) {
        return std::nullopt;
    }
    return RunTimes{static_cast<double>(paintAt - spawnedAt) / 1e6, sinceStart};
}

}  // namespace

int main() {
    bench::defaultToOffscreen();
    // The splash program reads no settings, but nothing of a run may touch
    // the user's folder.
    tq8test::ConfigHome configHome;
    const std::string folder = bench::ownFolder();
    const std::string splash = folder + "/bench_start_splash";
    const std::string bare = folder + "/bench_start_bare_window";
    const std::vector<std::string> editions = tq8test::listedEditionNames();
    if (editions.empty()) {
        std::fprintf(stderr, "bench_startup: no editions listed\n");
        return bench::kCannotMeasure;
    }

    std::vector<std::vector<double>> splashMs(editions.size());
    std::vector<double> bareMs;
    std::printf("run  bare window ms (own figure)");
    for (const std::string& edition : editions) {
        std::printf("  %s splash ms (own figure)", edition.c_str());
    }
    std::printf("\n");
    for (int run = 1; run <= kRuns; ++run) {
        const std::optional<RunTimes> b = timeOneStart(bare);
        if (!b) {
            std::fprintf(stderr,
                         "bench_startup: run %d: the bare window did not report its "
                         "first paint\n",
                         run);
            return bench::kCannotMeasure;
        }
        std::printf("%3d  %9.1f (%6.1f)", run, b->spawnToPaintMs, b->sinceStartMs);
        if (run > 1) {
            bareMs.push_back(b->spawnToPaintMs);
        }
        for (std::size_t e = 0; e < editions.size(); ++e) {
            const std::optional<RunTimes> s = timeOneStart(splash, {editions[e]});
            if (!s) {
                std::fprintf(stderr,
                             "bench_startup: run %d: %s's splash did not report its "
                             "first paint\n",
                             run, editions[e].c_str());
                return bench::kCannotMeasure;
            }
            std::printf("  %9.1f (%6.1f)", s->spawnToPaintMs, s->sinceStartMs);
            if (run > 1) {
                splashMs[e].push_back(s->spawnToPaintMs);
            }
        }
        std::printf("\n");
    }
    const double bareMedian = bench::median(bareMs);
    std::printf("bare window, median of runs 2..%d: %.1f ms\n", kRuns, bareMedian);
    std::vector<bench::Figure> figures;
    for (std::size_t e = 0; e < editions.size(); ++e) {
        const double splashMedian = bench::median(splashMs[e]);
        figures.push_back({editions[e] + " start to splash paint", splashMedian, "ms",
                           bench::Bound::Below, kSplashTargetMs});
        figures.push_back({editions[e] + " splash / bare window start",
                           bareMedian > 0 ? splashMedian / bareMedian : 0, "x", bench::Bound::Below,
                           kRatioTarget});
    }
    return bench::reportAll(figures);
}
