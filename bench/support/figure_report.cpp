/*
 * Judges measured values against their limits, prints a line for each and folds the verdicts into
 * an exit status; median condenses repeated runs into the value to be judged.
 */
#include "figure_report.h"

#include <algorithm>
#include <cstdio>

namespace bench {

bool meets(const Figure& figure) {
    return figure.bound == Bound::Below ? figure.value < figure.limit
                                        : figure.value <= figure.limit;
}

bool report(const Figure& figure) {
    const bool ok = meets(figure);
    std::printf("FIGURE %-44s %12.3f %-5s target %-2s %10.3f %-5s %s\n", figure.name.c_str(),
                figure.value, figure.unit.c_str(),
                figure.bound == Bound::Below ? "<" : "<=", figure.limit, figure.unit.c_str(),
                ok ? "PASS" : "MISS");
    std::fflush(stdout);
    return ok;
}

int reportAll(const std::vector<Figure>& figures) {
    bool all = true;
    for (const Figure& figure : figures) {
        // report stands left of && so that an earlier miss cannot short-circuit the printing of
        // later figures.
        all = report(figure) && all;
    }
    return all ? 0 : 1;
}

double median(std::vector<double> values) {
    if (values.empty()) {
        return 0.0;
    }
    const std::size_t mid = values.size() / 2;
    // Puts the element of sorted position mid in place, with nothing larger before it. For 4, 1,
    // 3, 2 mid is 2 and upper is 3; the largest of the first two is 2, so the result is 2.5.
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(mid),
                     values.end());
    const double upper = values[mid];
    if (values.size() % 2 == 1) {
        return upper;
    }
    const double lower =
        *std::max_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(mid));
    return (lower + upper) / 2.0;
}

}  // namespace bench
