// Whole detections in real time: the device detector on Qt timers with the
// real tick count and event pump, over the recording serial routines (no
// device is touched). Each is timed from the start of the scan to AllOK and
// set against the sum of the intervals the scan is made of: the 300 ms before
// the first probe, each probe window, the 10 ms between probes, and for an
// answer its end of burst (read at the first 50 ms poll after the probe,
// reported at the first poll more than 100 ms later) and the 300 ms after it.
#include <QCoreApplication>
#include <QEventLoop>
#include <array>
#include <chrono>
#include <cstdio>
#include <exception>
#include <set>
#include <string>
#include <vector>

#include "fake_pcomm.h"
#include "figure_report.h"
#include "forms/qt_event_pump.h"
#include "forms/qt_interval_timer.h"
#include "link/auto_comm.h"
#include "link/ccomm.h"
#include "scripted_line.h"
#include "win/tick_count.h"

namespace {

using Clock = std::chrono::steady_clock;
using serial::testing::ScriptedAnswer;

constexpr double kRatioLimit = 1.05;
constexpr int kRuns = 3;
constexpr int kTimeoutMs = 60000;

const serial::Frame kProbe = {0x00, 0x03, 0x00, 0x00, 0x00, 0x05, 0x84, 0x18};
const serial::Frame kReply = {0x01, 0x03, 0x02, 0x00, 0xFD, 0x79, 0xC5};

// The probe windows of 300 to 38400 bit/s for the eight-byte probe.
constexpr std::array<double, 8> kWindowsMs = {1200, 600, 300, 150, 100, 100, 100, 100};
constexpr double kFirstTickMs = 300;
constexpr double kGapMs = 10;
constexpr double kEndOfBurstMs = 50 + 150;
constexpr double kCollectMs = 300;

// Sixteen ports: a silent one that opens takes every window and gap and the
// refused 56000 with its gap; one that does not open takes one gap.
double withoutAnswerMs(const std::set<std::int32_t>& open) {
    double sum = kFirstTickMs;
    for (std::int32_t port = 1; port <= 16; ++port) {
        if (open.count(port) != 0) {
            for (double window : kWindowsMs) {
                sum += window + kGapMs;
            }
        }
        sum += kGapMs;
    }
    return sum;
}

// COM1 answering at the rate of position `answered` of the list: the windows
// before it in silence, then its end of burst and the collection.
double answeredAtMs(std::size_t answered) {
    double sum = kFirstTickMs;
    for (std::size_t i = 0; i < answered; ++i) {
        sum += kWindowsMs[i] + kGapMs;
    }
    return sum + kEndOfBurstMs + kCollectMs;
}

struct Scan {
    const char* name;
    std::set<std::int32_t> open;
    std::vector<ScriptedAnswer> answers;
    double prescribedMs;
};

// Milliseconds from StartAutoDetect to AllOK; negative when AllOK never came.
double timeScan(const Scan& scan) {
    serial::testing::FakePcomm pcomm;
    pcomm.openOnly(scan.open);
    serial::testing::ScriptedLine line(pcomm, scan.answers);
    forms::QtIntervalTimer poll;
    forms::QtIntervalTimer probe;
    forms::QtEventPump pump;
    serial::cComm comm(pcomm, win::GetTickCount);
    comm.InitObject(poll);
    serial::cAutoComm detector(&pump);
    bool done = false;
    Clock::time_point end;
    detector.AllOK().attach([&] {
        end = Clock::now();
        done = true;
    });
    detector.InitComm(comm, probe, kProbe);
    const Clock::time_point start = Clock::now();
    detector.StartAutoDetect();
    const Clock::time_point deadline = start + std::chrono::milliseconds(kTimeoutMs);
    while (!done && Clock::now() < deadline) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return done ? std::chrono::duration<double, std::milli>(end - start).count() : -1.0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        QCoreApplication app(argc, argv);
        const std::vector<Scan> scans = {
            {"detection_without_module", {1}, {}, withoutAnswerMs({1})},
            {"detection_finding_module", {1}, {{1, 1200, kReply}}, answeredAtMs(2)},
        };
        std::vector<bench::Figure> figures;
        for (const Scan& scan : scans) {
            std::vector<double> ratios;
            for (int run = 0; run < kRuns; ++run) {
                const double ms = timeScan(scan);
                if (ms < 0) {
                    std::fprintf(stderr, "%s: no AllOK within %d ms\n", scan.name, kTimeoutMs);
                    return bench::kCannotMeasure;
                }
                std::printf("%s run %d: %.1f ms, prescribed %.0f ms\n", scan.name, run + 1, ms,
                            scan.prescribedMs);
                ratios.push_back(ms / scan.prescribedMs);
            }
            figures.push_back({std::string(scan.name) + "_to_prescribed", bench::median(ratios),
                               "x", bench::Bound::Below, kRatioLimit});
        }
        return bench::reportAll(figures);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_detection: %s\n", e.what());
        return bench::kCannotMeasure;
    }
}
