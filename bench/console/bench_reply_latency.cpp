// A reply's way through the console, end to end: the real main window
// (offscreen) over the real libpcomm.so, and this program playing the module
// on its own pseudo-terminal, mapped as COM1. Each try presses "读取CH1"
// (Command8) at station 1; the module thread answers the request with 253
// tenths and notes the time right after write() has taken the last byte. The
// window shows "25.3" in CH1 after the quiet gap (more than 100 ms, seen on
// the 50 ms receive poll) and the 300 ms reply delay of Timer1.
//
// Timed per try: from the last reply byte written to the first paint of CH1
// showing the value (every try must stay under the limit), and the step from
// the start of the Timer1 tick that decodes the reply to CH1's text changing.
// The module waits a random 0-60 ms before answering, so that the tries fall
// on every phase of the receive poll.
#include <unistd.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QLineEdit>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "apps/editions/editions.h"
#include "console/frm_main.h"
#include "figure_report.h"
#include "master_reader.h"
#include "pty_console.h"
#include "stamped_timer.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kTries = 50;
constexpr double kEndToEndLimitMs = 520.0;
constexpr double kTickToBoxLimitMs = 10.0;
constexpr int kTryTimeoutMs = 3000;
constexpr unsigned char kRequest[] = {0x01, 0x03, 0x00, 0x28, 0x00, 0x01, 0x04, 0x02};
constexpr unsigned char kReply[] = {0x01, 0x03, 0x02, 0x00, 0xFD, 0x79, 0xC5};
const QString kShown = QStringLiteral("25.3");

double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Answers every CH1 request that arrives on the master side, after a random
// pause, and keeps the time each reply's last byte was written.
class ModuleThread {
  public:
    explicit ModuleThread(int fd)
        : fd_(fd), reader_(fd, [this](std::span<const unsigned char> bytes) { take(bytes); }) {}

    std::optional<Clock::time_point> lastReplyWritten() const {
        std::lock_guard lock(mutex_);
        return written_;
    }
    void forgetReply() {
        std::lock_guard lock(mutex_);
        written_.reset();
    }

  private:
    void take(std::span<const unsigned char> bytes) {
        received_.insert(received_.end(), bytes.begin(), bytes.end());
        if (received_.size() < sizeof kRequest ||
            !std::equal(std::end(kRequest) - sizeof kRequest, std::end(kRequest),
                        received_.end() - sizeof kRequest)) {
            return;
        }
        received_.clear();
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs_(random_)));
        const ssize_t sent = write(fd_, kReply, sizeof kReply);
        const Clock::time_point at = Clock::now();
        if (sent == static_cast<ssize_t>(sizeof kReply)) {
            std::lock_guard lock(mutex_);
            written_ = at;
        }
    }

    int fd_;
    std::mt19937 random_{20240531};
    std::uniform_int_distribution<int> pauseMs_{0, 60};
    std::vector<unsigned char> received_;  // touched by the reader's thread only
    mutable std::mutex mutex_;
    std::optional<Clock::time_point> written_;
    bench::MasterReader reader_;  // last: its thread starts once the rest is in place
};

// Notes when CH1's text becomes the value and when CH1 is next painted.
class BoxWatch : public QObject {
  public:
    explicit BoxWatch(QLineEdit& box) : box_(box) {
        box_.installEventFilter(this);
        QObject::connect(&box_, &QLineEdit::textChanged, this, [this](const QString& text) {
            if (text == kShown && !updated_) {
                updated_ = Clock::now();
            }
        });
    }
    void reset() {
        updated_.reset();
        painted_.reset();
    }
    std::optional<Clock::time_point> updated() const { return updated_; }
    std::optional<Clock::time_point> painted() const { return painted_; }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &box_ && event->type() == QEvent::Paint && updated_ && !painted_) {
            painted_ = Clock::now();
        }
        return false;
    }

  private:
    QLineEdit& box_;
    std::optional<Clock::time_point> updated_;
    std::optional<Clock::time_point> painted_;
};

struct TryTimes {
    double endToEndMs;   // last reply byte written -> CH1 painted with the value
    double toTextMs;     // last reply byte written -> CH1's text set
    double tickToBoxMs;  // Timer1 tick began -> CH1's text set
};

std::optional<TryTimes> oneTry(console::frmMain& window, ModuleThread& module, BoxWatch& watch,
                               const bench::StampedTimer& timer1) {
    module.forgetReply();
    watch.reset();
    bench::control<QAbstractButton>(window, "Command8").click();
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kTryTimeoutMs);
    while (!watch.painted() && Clock::now() < deadline) {
        // Blocks until an event comes; the 50 ms receive poll brings one at least.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    const auto written = module.lastReplyWritten();
    if (!watch.painted() || !watch.updated() || !written) {
        return std::nullopt;
    }
    return TryTimes{msBetween(*written, *watch.painted()), msBetween(*written, *watch.updated()),
                    msBetween(timer1.lastTick(), *watch.updated())};
}

int measure() {
    bench::PtyConsole console("bench_reply_latency");
    console.services.newTimer = [] { return std::make_unique<bench::StampedTimer>(); };
    console::frmMain* opened = console.open(apps::profileNamed("tq8t_console"));
    if (opened == nullptr) {
        return bench::kCannotMeasure;
    }
    console::frmMain& window = *opened;
    auto* timer1 = dynamic_cast<bench::StampedTimer*>(&window.Timer1().inner());
    if (timer1 == nullptr) {
        std::fprintf(stderr, "bench_reply_latency: Timer1 is not the timer handed in\n");
        return bench::kCannotMeasure;
    }

    ModuleThread module(console.master());
    BoxWatch watch(bench::control<QLineEdit>(window, "CH1"));
    std::vector<double> endToEnd;
    std::vector<double> toText;
    std::vector<double> tickToBox;
    for (int n = 1; n <= kTries; ++n) {
        const std::optional<TryTimes> t = oneTry(window, module, watch, *timer1);
        if (!t) {
            std::fprintf(stderr, "bench_reply_latency: try %d: CH1 never showed %s\n", n,
                         qPrintable(kShown));
            return bench::kCannotMeasure;
        }
        endToEnd.push_back(t->endToEndMs);
        toText.push_back(t->toTextMs);
        tickToBox.push_back(t->tickToBoxMs);
    }
    std::printf("reply byte -> CH1 painted: min %.1f  median %.1f  max %.1f ms over %d tries\n",
                *std::min_element(endToEnd.begin(), endToEnd.end()), bench::median(endToEnd),
                *std::max_element(endToEnd.begin(), endToEnd.end()), kTries);
    std::printf("reply byte -> CH1 text:    min %.1f  median %.1f  max %.1f ms\n",
                *std::min_element(toText.begin(), toText.end()), bench::median(toText),
                *std::max_element(toText.begin(), toText.end()));
    std::printf("Timer1 tick -> CH1 text:   median %.3f ms\n", bench::median(tickToBox));
    return bench::reportAll({
        {"reply byte -> box shows value (max of 50)",
         *std::max_element(endToEnd.begin(), endToEnd.end()), "ms", bench::Bound::Below,
         kEndToEndLimitMs},
        {"Timer1 tick -> box updated (max of 50)",
         *std::max_element(tickToBox.begin(), tickToBox.end()), "ms", bench::Bound::Below,
         kTickToBoxLimitMs},
    });
}

}  // namespace

int main(int argc, char** argv) {
    return bench::runWithApplication(argc, argv, "bench_reply_latency", measure);
}
