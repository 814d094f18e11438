// Runs a measured program as a child and collects what it prints: the
// start-up and memory benchmarks time and weigh each program in a process
// of its own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bench {

// The folder this benchmark program lies in (its siblings are the measured
// programs).
std::string ownFolder();

// Starts `program` with `args`, with stdout to a pipe, and returns everything
// it writes there until it closes it. spawnedAtNs is CLOCK_BOOTTIME just
// before the child was created. Nullopt on a failed start, a child that ran
// past timeoutMs (it is killed) or one that did not end with status 0.
std::optional<std::string> runChild(const std::string& program,
                                    const std::vector<std::string>& args, int timeoutMs,
                                    std::int64_t& spawnedAtNs);

}  // namespace bench
