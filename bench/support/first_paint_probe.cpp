/*
 * Reads the boot clock, the process's start and its peak memory, and prints them when the first
 * widget paint passes the event filter. The paint line goes out at once, while the memory line
 * waits for a zero timer that also ends the event loop. The probe therefore needs a running event
 * loop, and the two lines keep that order.
 */
#include "first_paint_probe.h"

#include <time.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace bench {

std::int64_t bootTimeNs() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

std::optional<std::int64_t> processStartBootNs() {
    std::ifstream in("/proc/self/stat");
    std::string stat;
    if (!std::getline(in, stat)) {
        return std::nullopt;
    }
    // The command name in field 2 stands in parentheses and may hold blanks:
    // the fields after it are counted from its closing parenthesis.
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos) {
        return std::nullopt;
    }
    std::istringstream fields(stat.substr(close + 1));
    std::string field;
    // Field 3 (state) is the first after the parenthesis; starttime is field 22.
    for (int n = 3; n < 22; ++n) {
        // Skips fields 3 to 21, nineteen words, so that the next read takes field 22. A line that
        // is too short leaves the stream failed, which the read of ticks reports.
        fields >> field;
    }
    long long ticks = 0;
    if (!(fields >> ticks)) {
        return std::nullopt;
    }
    const long perSecond = sysconf(_SC_CLK_TCK);
    if (perSecond <= 0) {
        return std::nullopt;
    }
    // At 100 ticks a second one tick is 10,000,000 ns, so 12,345 ticks become 123,450,000,000 ns.
    return ticks * (1'000'000'000 / perSecond);
}

std::optional<long> peakResidentKb() {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);) {
        // With position 0, rfind tests only for a prefix; the 6 below is the length of that
        // prefix, and the unit after the number stays unread.
        if (line.rfind("VmHWM:", 0) == 0) {
            std::istringstream fields(line.substr(6));
            long kb = 0;
            if (fields >> kb) {
                return kb;
            }
        }
    }
    return std::nullopt;
}

FirstPaintProbe::FirstPaintProbe() = default;

bool FirstPaintProbe::eventFilter(QObject* watched, QEvent* event) {
    // On the application the filter sees events of objects that are not widgets too, hence the
    // type test. seen_ keeps later paints from printing again.
    if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
        seen_ = true;
        // Taken before /proc is read and the line is printed, so that neither adds to the measured
        // time.
        const std::int64_t at = bootTimeNs();
        const std::optional<std::int64_t> start = processStartBootNs();
        // A negative figure marks a start time that could not be read; the boot time in the same
        // line stays usable.
        const double sinceStartMs = start ? static_cast<double>(at - *start) / 1e6 : -1.0;
        std::printf("first_paint boot_ns=%lld since_start_ms=%.1f\n", static_cast<long long>(at),
                    sinceStartMs);
        std::fflush(stdout);
        // After this paint has been drawn.
        QTimer::singleShot(0, QCoreApplication::instance(), [] {
            // Prints -1 when the peak is unknown, which bench_memory turns down because it accepts
            // only positive values.
            std::printf("peak_rss_kb=%ld\n", peakResidentKb().value_or(-1));
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    }
    // The event goes on to its widget, so the probe does not suppress the painting it measures.
    return false;
}

}  // namespace bench
