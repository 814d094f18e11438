/*
 * Runs the registered cases through a console reporter that also records one result per case name,
 * then returns the map without the failed cases. Failures travel through a set shared by the whole
 * program, because a running case has no access to the map. Cases must be registered before the
 * run, and resultOf looks them up afterwards.
 */
#include "gbench_results.h"

#include <cstdio>
#include <set>
#include <vector>

namespace bench {

namespace {

// Built on first use and kept until the program ends, so names noted while cases run are still
// there when the results are filtered.
std::set<std::string>& failedCases() {
    static std::set<std::string> names;
    return names;
}

class CapturingReporter : public benchmark::ConsoleReporter {
  public:
    explicit CapturingReporter(std::map<std::string, CaseResult>& results) : results_(results) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // With repetitions the median aggregate stands for the case;
            // without, the single run does.
            const bool isMedian = run.aggregate_name == "median";
            // Drops the other aggregates, such as mean and standard deviation; a single run has an
            // empty aggregate name and passes.
            if (!isMedian && !run.aggregate_name.empty()) {
                continue;
            }
            // The bare function name leaves out suffixes such as the repetition count, so the key
            // matches the name given at registration.
            const std::string& name = run.run_name.function_name;
            // Once a median is stored, a single run of the same case must not overwrite it.
            if (!isMedian && medians_.contains(name)) {
                continue;
            }
            if (isMedian) {
                medians_.insert(name);
            }
            CaseResult result;
            // The adjusted time is in the case's own unit, and the multiplier is how many of those
            // units make a second. For 2.5 microseconds that is 2.5 * 1e9 / 1e6 = 2500 ns.
            result.realNsPerIteration =
                run.GetAdjustedRealTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            for (const auto& [counterName, counter] : run.counters) {
                result.counters[counterName] = counter.value;
            }
            results_[name] = result;
        }
        // The base class still prints the usual table; without this call the console would show no
        // results.
        ConsoleReporter::ReportRuns(runs);
    }

  private:
    std::map<std::string, CaseResult>& results_;
    std::set<std::string> medians_;
};

}  // namespace

std::map<std::string, CaseResult> runRegisteredCases(int& argc, char** argv) {
    // Removes the flags it recognises from argv and lowers argc, which is why argc comes in by
    // reference.
    benchmark::Initialize(&argc, argv);
    std::map<std::string, CaseResult> results;
    CapturingReporter reporter(results);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // A failed case may have been reported all the same, so its entry is taken out by name;
    // erasing an absent name does nothing.
    for (const std::string& name : failedCases()) {
        results.erase(name);
    }
    return results;
}

benchmark::internal::Benchmark* registerRepeated(const char* name, void (*fn)(benchmark::State&),
                                                 benchmark::TimeUnit unit) {
    return benchmark::RegisterBenchmark(name, fn)->Unit(unit)->Repetitions(5)->ReportAggregatesOnly(
        true);
}

std::optional<CaseResult> resultOf(const std::map<std::string, CaseResult>& results,
                                   const std::string& name) {
    const auto it = results.find(name);
    if (it == results.end()) {
        std::fprintf(stderr, "%s did not run\n", name.c_str());
        return std::nullopt;
    }
    return it->second;
}

void failCase(benchmark::State& state, const std::string& name, const std::string& reason) {
    // The name must be spelled exactly as registered, or the erase after the run misses the case.
    failedCases().insert(name);
    // This does not leave the case's function; the caller has to return or break off by itself.
    state.SkipWithError(reason.c_str());
}

}  // namespace bench
