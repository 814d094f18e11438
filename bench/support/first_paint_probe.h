// Start-up timing of a widget program: the moment the first paint event
// reaches any of its widgets, as a time since boot, and the program's own
// start taken from the kernel.
//
// Method. The kernel records when each process was created: field 22 of
// /proc/self/stat, "starttime", in clock ticks (sysconf(_SC_CLK_TCK), 100 a
// second here) since boot, on the same time base as CLOCK_BOOTTIME. So a
// program can tell on its own how long after its creation its first paint
// came: CLOCK_BOOTTIME at the paint minus starttime. That is exact to one
// clock tick (10 ms) only, which is too coarse beside a bare window's figure.
// The driver (bench_startup) therefore also reads CLOCK_BOOTTIME itself just
// before it creates the child, and the child prints the CLOCK_BOOTTIME of its
// first paint in nanoseconds: their difference is the start-up time to the
// microsecond, fork, exec, the dynamic loader, static initialisers, the
// application object and the first window included. The coarse figure stays
// in the output as a cross-check of the fine one.
#pragma once

#include <QObject>
#include <cstdint>
#include <optional>

namespace bench {

// CLOCK_BOOTTIME in nanoseconds.
std::int64_t bootTimeNs();

// When the kernel created this process, in nanoseconds of CLOCK_BOOTTIME
// (a multiple of one clock tick); none when /proc cannot be read.
std::optional<std::int64_t> processStartBootNs();

// The process's peak resident memory so far (VmHWM), in KiB; none when /proc
// cannot be read.
std::optional<long> peakResidentKb();

// Installed on the application, it notes the first paint event of any widget
// (installed on one widget, of that widget), prints the child's result line,
// and once that paint is done the peak resident memory, then ends the event
// loop:
//   "first_paint boot_ns=<ns> since_start_ms=<ms>"
//   "peak_rss_kb=<KiB>"
class FirstPaintProbe : public QObject {
  public:
    FirstPaintProbe();
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool seen_ = false;
};

}  // namespace bench
