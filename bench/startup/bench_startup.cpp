// Start-up to the first paint: the console's splash against a bare Qt window
// with one label, run in turns (so a busy moment of the machine falls on both
// alike), several times each. Each figure is the median of runs 2..N: the
// first run of each program pays for the cold page cache. How a run is timed
// is explained in first_paint_probe.h.
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "figure_report.h"
#include "first_paint_probe.h"
#include "offscreen.h"
#include "scratch_ports.h"

extern char** environ;

namespace {

constexpr int kRuns = 41;
constexpr int kRunTimeoutMs = 10000;
constexpr double kSplashTargetMs = 300.0;
constexpr double kRatioTarget = 1.5;

struct RunTimes {
    double spawnToPaintMs;  // from just before the child was created
    double sinceStartMs;    // the child's own figure, to one clock tick
};

std::string ownFolder() {
    char path[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) {
        return ".";
    }
    std::string folder(path, static_cast<std::size_t>(n));
    return folder.substr(0, folder.rfind('/'));
}

// Everything the child writes to its standard output until it closes it, or
// until the time is up (then the child is killed). Nullopt on a failed start
// or a child that did not end well.
std::optional<std::string> runChild(const std::string& program, std::int64_t& spawnedAtNs) {
    int out[2];
    if (pipe(out) != 0) {
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    std::vector<char> name(program.begin(), program.end());
    name.push_back('\0');
    char* argv[] = {name.data(), nullptr};
    pid_t pid = -1;
    spawnedAtNs = bench::bootTimeNs();
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return std::nullopt;
    }
    std::string text;
    const std::int64_t deadline = spawnedAtNs + std::int64_t{kRunTimeoutMs} * 1'000'000;
    bool timedOut = false;
    for (;;) {
        const std::int64_t left = (deadline - bench::bootTimeNs()) / 1'000'000;
        if (left <= 0) {
            timedOut = true;
            break;
        }
        pollfd p{out[0], POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left)) <= 0) {
            continue;
        }
        char buf[512];
        const ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0) {
            break;
        }
        text.append(buf, static_cast<std::size_t>(n));
    }
    close(out[0]);
    if (timedOut) {
        kill(pid, SIGKILL);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (timedOut || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return text;
}

std::optional<RunTimes> timeOneStart(const std::string& program) {
    std::int64_t spawnedAt = 0;
    const std::optional<std::string> out = runChild(program, spawnedAt);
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
    const std::string folder = ownFolder();
    const std::string splash = folder + "/bench_start_splash";
    const std::string bare = folder + "/bench_start_bare_window";

    std::vector<double> splashMs;
    std::vector<double> bareMs;
    std::printf("run  splash ms (own figure)  bare window ms (own figure)\n");
    for (int run = 1; run <= kRuns; ++run) {
        const std::optional<RunTimes> s = timeOneStart(splash);
        const std::optional<RunTimes> b = timeOneStart(bare);
        if (!s || !b) {
            std::fprintf(stderr, "bench_startup: run %d: %s did not report its first paint\n", run,
                         !s ? splash.c_str() : bare.c_str());
            return bench::kCannotMeasure;
        }
        std::printf("%3d  %9.1f (%6.1f)       %9.1f (%6.1f)\n", run, s->spawnToPaintMs,
                    s->sinceStartMs, b->spawnToPaintMs, b->sinceStartMs);
        if (run > 1) {
            splashMs.push_back(s->spawnToPaintMs);
            bareMs.push_back(b->spawnToPaintMs);
        }
    }
    const double splashMedian = bench::median(splashMs);
    const double bareMedian = bench::median(bareMs);
    std::printf("bare window, median of runs 2..%d: %.1f ms\n", kRuns, bareMedian);
    return bench::reportAll({
        {"start to splash first paint (median 2..N)", splashMedian, "ms", bench::Bound::Below,
         kSplashTargetMs},
        {"splash / bare window start (medians)", bareMedian > 0 ? splashMedian / bareMedian : 0,
         "x", bench::Bound::Below, kRatioTarget},
    });
}
