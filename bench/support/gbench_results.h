// Runs the registered Google Benchmark cases with the library's usual console
// table and keeps what each case measured, so that the program can put its
// figures beside their targets afterwards.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>

namespace bench {

struct CaseResult {
    double realNsPerIteration = 0.0;  // the median of the repetitions when repeated
    std::map<std::string, double> counters;
};

// Keyed by the name the case was registered under. A case that failed (see
// failCase) is missing.
std::map<std::string, CaseResult> runRegisteredCases(int& argc, char** argv);

// Registers fn as `name`, repeated five times; the median stands for it.
benchmark::internal::Benchmark* registerRepeated(const char* name, void (*fn)(benchmark::State&),
                                                 benchmark::TimeUnit unit);

// The case's result; none (and a line on stderr saying so) when it did not run.
std::optional<CaseResult> resultOf(const std::map<std::string, CaseResult>& results,
                                   const std::string& name);

// Marks the case registered as `name` failed, with the reason; the case then
// returns without entering (or leaves) its loop.
void failCase(benchmark::State& state, const std::string& name, const std::string& reason);

}  // namespace bench
