// tq8sim: a simulated TQ8 module on a pseudo-terminal, the peer of the
// consoles in tests and demonstrations.
#include <cstdio>
#include <string_view>
#include <vector>

#include "options.h"
#include "simulator.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const auto parsed = tq8sim::parseOptions(args);
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr, "tq8sim: %s\n%s", error->c_str(), tq8sim::kUsage);
        return 2;
    }
    const auto& options = std::get<tq8sim::Options>(parsed);
    if (options.help) {
        std::fputs(tq8sim::kUsage, stdout);
        return 0;
    }
    return tq8sim::runSimulator(options);
}
