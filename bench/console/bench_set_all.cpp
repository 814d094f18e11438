// A "设置所有" press, from the click to its 25 bytes written: the real main
// window (offscreen) over the real libpcomm.so, COM1 mapped to a
// pseudo-terminal whose other side a thread drains. The presses alternate
// between the offsets' Command19 (eight offset boxes read and encoded) and
// the types' Command55 (eight lists).
//
// The serial routines are the library's own, each call handed through a
// recorder that notes when sio_write begins and returns. Timed per press:
// the click to sio_write's return, less the time spent inside sio_write; so
// what is measured is the window's own work before and around the write
// (reading the boxes, building the frame and its CRC, the write time-out set
// and restored), not the line.
#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "apps/editions/editions.h"
#include "console/frm_main.h"
#include "figure_report.h"
#include "link/pcomm_api.h"
#include "master_reader.h"
#include "pty_console.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPresses = 400;
constexpr std::size_t kFrameBytes = 25;
constexpr double kOverheadLimitMs = 5.0;

double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Forwards every routine to the real library; notes the latest sio_write.
class WriteStamps : public serial::PcommApi {
  public:
    explicit WriteStamps(serial::PcommApi& real) : real_(real) {}

    struct Write {
        Clock::time_point began;
        Clock::time_point returned;
        std::int32_t length;
        std::int32_t result;
    };
    std::optional<Write> last;

    std::int32_t sio_write(std::int32_t port, const unsigned char* buf, std::int32_t len) override {
        const Clock::time_point began = Clock::now();
        const std::int32_t result = real_.sio_write(port, buf, len);
        last = Write{began, Clock::now(), len, result};
        return result;
    }

    std::int32_t sio_open(std::int32_t port) override { return real_.sio_open(port); }
    std::int32_t sio_close(std::int32_t port) override { return real_.sio_close(port); }
    std::int32_t sio_ioctl(std::int32_t port, std::int32_t baud, std::int32_t mode) override {
        return real_.sio_ioctl(port, baud, mode);
    }
    std::int32_t sio_flowctrl(std::int32_t port, std::int32_t mode) override {
        return real_.sio_flowctrl(port, mode);
    }
    std::int32_t sio_DTR(std::int32_t port, std::int32_t mode) override {
        return real_.sio_DTR(port, mode);
    }
    std::int32_t sio_RTS(std::int32_t port, std::int32_t mode) override {
        return real_.sio_RTS(port, mode);
    }
    std::int32_t sio_read(std::int32_t port, unsigned char* buf, std::int32_t len) override {
        return real_.sio_read(port, buf, len);
    }
    std::int32_t sio_getbaud(std::int32_t port) override { return real_.sio_getbaud(port); }
    std::int32_t sio_GetWriteTimeouts(std::int32_t port, std::int32_t* timeout_ms) override {
        return real_.sio_GetWriteTimeouts(port, timeout_ms);
    }
    std::int32_t sio_SetWriteTimeouts(std::int32_t port, std::int32_t timeout_ms) override {
        return real_.sio_SetWriteTimeouts(port, timeout_ms);
    }

  private:
    serial::PcommApi& real_;
};

// Offsets and types that differ from channel to channel.
void fillPanels(console::frmMain& window) {
    const char* offsets[] = {"-1.5", "12.7", "0.25", "3.2", "-12.8", "0.75", "100", "-0.1"};
    for (int n = 1; n <= 8; ++n) {
        bench::control<QLineEdit>(window, "just" + std::to_string(n))
            .setText(QString::fromUtf8(offsets[n - 1]));
        bench::control<QComboBox>(window, "Array_type_CH" + std::to_string(n))
            .setCurrentIndex(n - 1);
    }
}

int measure() {
    bench::PtyConsole console("bench_set_all");
    WriteStamps stamps(*console.services.pcomm);
    console.services.pcomm = &stamps;
    console::frmMain* opened = console.open(apps::profileNamed("tq8t_console"));
    if (opened == nullptr) {
        return bench::kCannotMeasure;
    }
    console::frmMain& window = *opened;
    fillPanels(window);

    // Reads and counts whatever the window writes, so that the line never fills.
    std::atomic<std::size_t> taken{0};
    const bench::MasterReader drain(
        console.master(),
        [&taken](std::span<const unsigned char> bytes) { taken += bytes.size(); });
    QAbstractButton* buttons[] = {&bench::control<QAbstractButton>(window, "Command19"),
                                  &bench::control<QAbstractButton>(window, "Command55")};
    std::vector<double> overheadMs;
    std::vector<double> pressToWrittenMs;
    std::vector<double> handlerMs;
    for (int n = 0; n < kPresses; ++n) {
        stamps.last.reset();
        const Clock::time_point pressed = Clock::now();
        buttons[n % 2]->click();
        const Clock::time_point handled = Clock::now();
        if (!stamps.last || stamps.last->length != static_cast<std::int32_t>(kFrameBytes) ||
            stamps.last->result != static_cast<std::int32_t>(kFrameBytes)) {
            std::fprintf(stderr, "bench_set_all: press %d did not write %zu bytes\n", n + 1,
                         kFrameBytes);
            return bench::kCannotMeasure;
        }
        const double writeMs = msBetween(stamps.last->began, stamps.last->returned);
        pressToWrittenMs.push_back(msBetween(pressed, stamps.last->returned));
        overheadMs.push_back(pressToWrittenMs.back() - writeMs);
        handlerMs.push_back(msBetween(pressed, handled) - writeMs);
        // Let the monitor repaint between presses, as it would between clicks.
        QCoreApplication::processEvents();
    }
    // Everything written reaches the other side.
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(3);
    while (taken.load() < kPresses * kFrameBytes && Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (taken.load() != kPresses * kFrameBytes) {
        std::fprintf(stderr, "bench_set_all: the line took %zu bytes, not %zu\n", taken.load(),
                     kPresses * kFrameBytes);
        return bench::kCannotMeasure;
    }
    if (!console.messages.shown.empty()) {
        std::fprintf(stderr, "bench_set_all: a press showed \"%s\"\n",
                     console.messages.shown.front().text.c_str());
        return bench::kCannotMeasure;
    }

    const double worst = *std::max_element(overheadMs.begin(), overheadMs.end());
    std::printf("press -> 25 bytes written:        median %.3f  max %.3f ms over %d presses\n",
                bench::median(pressToWrittenMs),
                *std::max_element(pressToWrittenMs.begin(), pressToWrittenMs.end()), kPresses);
    std::printf("the same, less sio_write:         median %.3f  max %.3f ms\n",
                bench::median(overheadMs), worst);
    std::printf("whole click with the monitor entry, less sio_write: median %.3f  max %.3f ms\n",
                bench::median(handlerMs), *std::max_element(handlerMs.begin(), handlerMs.end()));
    return bench::reportAll({
        {"set-all press -> 25 bytes written, beyond the write (max of 400)", worst, "ms",
         bench::Bound::Below, kOverheadLimitMs},
    });
}

}  // namespace

int main(int argc, char** argv) {
    return bench::runWithApplication(argc, argv, "bench_set_all", measure);
}
