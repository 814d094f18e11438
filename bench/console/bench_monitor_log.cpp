// The monitor box over a long session: 100,000 entries appended to the shown
// main window's txtMonitor, alternately a send and a receive entry as the
// window writes them. Each entry is timed on its own twice over: the append
// alone, and the append with the window's pending events (layout, repaint)
// handled after it, as the event loop would between two entries. An entry
// late in the log must cost about what one early in it did: the median of
// the last thousand against the median of the first thousand.
#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "apps/editions/editions.h"
#include "bench_services.h"
#include "console/frm_main.h"
#include "console/monitor_log.h"
#include "figure_report.h"
#include "scratch_ports.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kEntries = 100'000;
constexpr int kWindow = 1'000;  // entries at each end that are compared
constexpr double kRatioLimit = 1.5;

double usBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::micro>(to - from).count();
}

// The median of the first and of the last kWindow values.
struct Ends {
    double first;
    double last;
};

Ends endMedians(const std::vector<double>& costs) {
    const auto n = static_cast<std::ptrdiff_t>(kWindow);
    return {bench::median({costs.begin(), costs.begin() + n}),
            bench::median({costs.end() - n, costs.end()})};
}

int measure() {
    tq8test::ConfigHome configHome;
    forms::RecordingMessageBoxes messages;
    console::Services services = bench::benchServices(messages);
    console::frmMain window(apps::profileNamed("tq8t_console"), services);
    window.show();
    QCoreApplication::processEvents();

    const std::string entries[] = {"发送: \r\n01 03 00 28 00 01 04 02",
                                   "接收: \r\n01 03 02 00 FD 79 C5"};
    std::vector<double> appendUs;
    std::vector<double> withEventsUs;
    appendUs.reserve(kEntries);
    withEventsUs.reserve(kEntries);
    const Clock::time_point begin = Clock::now();
    for (int i = 0; i < kEntries; ++i) {
        const Clock::time_point start = Clock::now();
        window.monitor().append(entries[i % 2]);
        const Clock::time_point appended = Clock::now();
        QCoreApplication::processEvents();
        const Clock::time_point handled = Clock::now();
        appendUs.push_back(usBetween(start, appended));
        withEventsUs.push_back(usBetween(start, handled));
    }
    const double totalS = usBetween(begin, Clock::now()) / 1e6;

    const Ends append = endMedians(appendUs);
    const Ends withEvents = endMedians(withEventsUs);
    std::printf("%d entries in %.1f s\n", kEntries, totalS);
    std::printf("append alone:       median first %d %.1f us, last %d %.1f us\n", kWindow,
                append.first, kWindow, append.last);
    std::printf("append with events: median first %d %.1f us, last %d %.1f us\n", kWindow,
                withEvents.first, kWindow, withEvents.last);
    return bench::reportAll({
        {"monitor append, last/first 1000 (medians)", append.last / append.first, "x",
         bench::Bound::AtMost, kRatioLimit},
        {"monitor append+events, last/first 1000", withEvents.last / withEvents.first, "x",
         bench::Bound::AtMost, kRatioLimit},
    });
}

}  // namespace

int main(int argc, char** argv) {
    return bench::runWithApplication(argc, argv, "bench_monitor_log", measure);
}
