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
#include <poll.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QLineEdit>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "apps/editions/editions.h"
#include "bench_services.h"
#include "console/frm_main.h"
#include "figure_report.h"
#include "scratch_ports.h"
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
    explicit ModuleThread(int fd) : fd_(fd), thread_([this] { run(); }) {}
    ~ModuleThread() {
        stop_ = true;
        thread_.join();
    }
    ModuleThread(const ModuleThread&) = delete;
    ModuleThread& operator=(const ModuleThread&) = delete;

    std::optional<Clock::time_point> lastReplyWritten() const {
        std::lock_guard lock(mutex_);
        return written_;
    }
    void forgetReply() {
        std::lock_guard lock(mutex_);
        written_.reset();
    }

  private:
    void run() {
        std::mt19937 random(20240531);
        std::uniform_int_distribution<int> pauseMs(0, 60);
        std::vector<unsigned char> received;
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0 || (p.revents & POLLIN) == 0) {
                continue;
            }
            unsigned char buf[256];
            const ssize_t n = read(fd_, buf, sizeof buf);
            if (n <= 0) {
                continue;
            }
            received.insert(received.end(), buf, buf + n);
            if (received.size() < sizeof kRequest ||
                !std::equal(std::end(kRequest) - sizeof kRequest, std::end(kRequest),
                            received.end() - sizeof kRequest)) {
                continue;
            }
            received.clear();
            std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs(random)));
            const ssize_t sent = write(fd_, kReply, sizeof kReply);
            const Clock::time_point at = Clock::now();
            if (sent == static_cast<ssize_t>(sizeof kReply)) {
                std::lock_guard lock(mutex_);
                written_ = at;
            }
        }
    }

    int fd_;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::optional<Clock::time_point> written_;
    std::thread thread_;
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

template <typename T>
T& control(console::frmMain& window, const char* name) {
    T* found = window.control<T>(name);
    if (found == nullptr) {
        throw std::runtime_error(std::string("the window has no control ") + name);
    }
    return *found;
}

void choose(console::frmMain& window, const char* list, const char* entry) {
    auto& combo = control<QComboBox>(window, list);
    const int at = combo.findText(QString::fromLatin1(entry), Qt::MatchExactly);
    if (at < 0) {
        throw std::runtime_error(std::string(list) + " has no entry " + entry);
    }
    combo.setCurrentIndex(at);
}

std::optional<TryTimes> oneTry(console::frmMain& window, ModuleThread& module, BoxWatch& watch,
                               const bench::StampedTimer& timer1) {
    module.forgetReply();
    watch.reset();
    control<QAbstractButton>(window, "Command8").click();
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
    tq8test::Pty pty;
    if (pty.slavePath.empty()) {
        std::fprintf(stderr, "bench_reply_latency: no pseudo-terminal\n");
        return bench::kCannotMeasure;
    }
    tq8test::ConfigHome configHome;
    configHome.linkPort(1, pty.slavePath);

    forms::RecordingMessageBoxes messages;
    console::Services services = bench::benchServices(messages);
    services.newTimer = [] { return std::make_unique<bench::StampedTimer>(); };
    console::frmMain window(apps::profileNamed("tq8t_console"), services);
    window.show();
    QCoreApplication::processEvents();
    auto* timer1 = dynamic_cast<bench::StampedTimer*>(&window.Timer1().inner());
    if (timer1 == nullptr) {
        std::fprintf(stderr, "bench_reply_latency: Timer1 is not the timer handed in\n");
        return bench::kCannotMeasure;
    }

    control<QLineEdit>(window, "Slaveaddr").setText(QStringLiteral("1"));
    choose(window, "ComboPort", "COM1");
    choose(window, "Combt", "9600");
    control<QAbstractButton>(window, "cmdOpenPort").click();
    if (!window.oComm().PortOpen()) {
        std::fprintf(stderr, "bench_reply_latency: COM1 -> %s did not open\n",
                     pty.slavePath.c_str());
        return bench::kCannotMeasure;
    }

    ModuleThread module(pty.master);
    BoxWatch watch(control<QLineEdit>(window, "CH1"));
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
