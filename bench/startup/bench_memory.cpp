// Peak resident memory of each edition's program once its main window is
// shown (started as the program starts: splash first, the main window from
// the splash), against a bare Qt window showing one label, each in a process
// of its own, in turns. Each figure is the median over the runs.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "child_run.h"
#include "figure_report.h"
#include "listed_editions.h"
#include "offscreen.h"
#include "scratch_ports.h"

namespace {

constexpr int kRuns = 7;
constexpr int kRunTimeoutMs = 15000;  // the splash takes 1.5 s to bring up the main window
constexpr double kRatioTarget = 1.5;

std::optional<double> peakMb(const std::string& program, const std::vector<std::string>& args) {
    std::int64_t spawnedAt = 0;
    const std::optional<std::string> out = bench::runChild(program, args, kRunTimeoutMs, spawnedAt);
    if (!out) {
        return std::nullopt;
    }
    long kb = -1;
    const std::size_t at = out->find("peak_rss_kb=");
    if (at == std::string::npos || std::sscanf(out->c_str() + at, "peak_rss_kb=%ld", &kb) != 1 ||
        kb <= 0) {
        return std::nullopt;
    }
    return static_cast<double>(kb) / 1024.0;
}

}  // namespace

int main() {
    bench::defaultToOffscreen();
    // No serial port answers here: the window's "no port" box goes to the
    // log instead of waiting for a click.
    setenv("TQ8_MESSAGE_LOG", "1", 1);
    tq8test::ConfigHome configHome;
    const std::string folder = bench::ownFolder();
    const std::string console = folder + "/bench_start_splash";
    const std::string bare = folder + "/bench_start_bare_window";
    const std::vector<std::string> editions = tq8test::listedEditionNames();
    if (editions.empty()) {
        std::fprintf(stderr, "bench_memory: no editions listed\n");
        return bench::kCannotMeasure;
    }

    std::vector<double> bareMb;
    std::vector<std::vector<double>> consoleMb(editions.size());
    std::printf("run  bare window MB");
    for (const std::string& edition : editions) {
        std::printf("  %s MB", edition.c_str());
    }
    std::printf("\n");
    for (int run = 1; run <= kRuns; ++run) {
        const std::optional<double> b = peakMb(bare, {});
        if (!b) {
            std::fprintf(stderr, "bench_memory: run %d: the bare window gave no figure\n", run);
            return bench::kCannotMeasure;
        }
        bareMb.push_back(*b);
        std::printf("%3d  %14.1f", run, *b);
        for (std::size_t e = 0; e < editions.size(); ++e) {
            const std::optional<double> c = peakMb(console, {editions[e], "--main-window"});
            if (!c) {
                std::fprintf(stderr, "bench_memory: run %d: %s gave no figure\n", run,
                             editions[e].c_str());
                return bench::kCannotMeasure;
            }
            consoleMb[e].push_back(*c);
            std::printf("  %*.1f", static_cast<int>(editions[e].size()) + 3, *c);
        }
        std::printf("\n");
    }
    const double bareMedian = bench::median(bareMb);
    std::vector<bench::Figure> figures;
    for (std::size_t e = 0; e < editions.size(); ++e) {
        const double median = bench::median(consoleMb[e]);
        char name[96];
        std::snprintf(name, sizeof name, "%s peak RSS / bare (%.1f / %.1f MB)", editions[e].c_str(),
                      median, bareMedian);
        figures.push_back({name, bareMedian > 0 ? median / bareMedian : 0, "x", bench::Bound::Below,
                           kRatioTarget});
    }
    return bench::reportAll(figures);
}
