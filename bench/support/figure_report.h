// One measured figure beside its target, printed as a line that scripts/bench
// collects: "FIGURE <name> <value> <unit> target <bound> <limit> <unit> PASS".
#pragma once

#include <string>
#include <vector>

namespace bench {

enum class Bound {
    Below,   // value < limit
    AtMost,  // value <= limit
};

struct Figure {
    std::string name;
    double value;
    std::string unit;
    Bound bound;
    double limit;
};

bool meets(const Figure& figure);

// Prints the line; returns whether the target is met.
bool report(const Figure& figure);

// Prints every line; the program's exit status: 0 when all are met, 1 otherwise.
int reportAll(const std::vector<Figure>& figures);

// Exit status of a program that could not measure at all.
inline constexpr int kCannotMeasure = 2;

// The median of the values (the mean of the two middle ones for an even count); 0 when empty.
double median(std::vector<double> values);

}  // namespace bench
