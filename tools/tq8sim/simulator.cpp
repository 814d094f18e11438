/*
 * Runs the simulated module in one loop around poll, which waits for the pseudo-terminal, for
 * signals and for control lines on stdin. Bytes from the line gather until it has been quiet for
 * kRequestGapMs; the burst then goes to the server, and its replies pass through the active fault
 * into a queue that is written out as each chunk falls due. All of this happens in turn on one
 * thread, so the shared state needs no lock. The result is the exit status: 2 for a refused --set,
 * 1 when an exception or a failed signalfd ends it, otherwise 0.
 */
#include "simulator.h"

#include <poll.h>
#include <sys/prctl.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>

#include "control_line.h"
#include "event_log.h"
#include "hex_text.h"
#include "modbus_server.h"
#include "module.h"
#include "pty_line.h"
#include "published_link.h"
#include "tq8/build_settings.h"

namespace tq8sim {
namespace {

// A request has ended when the line stays quiet this long. The console
// writes a request in one piece, so this only has to bridge scheduling.
constexpr std::int64_t kRequestGapMs = 10;
// How often, at the latest, the loop looks whether its parent still lives.
constexpr int kParentCheckMs = 500;

// A steady clock, so that setting the system time moves neither due times nor the reset window.
std::int64_t nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The factory line reads "station 1 9600 8N1". A baud code without a rate shows as 0, but a parity
// or stop-bit code above 2 makes at() throw, which would end the simulator.
std::string describeLine(const LineSettings& line) {
    static constexpr std::array<const char*, 3> kParity{"N", "O", "E"};
    static constexpr std::array<const char*, 3> kStop{"1", "1.5", "2"};
    return "station " + std::to_string(line.station) + " " +
           std::to_string(baudRateOfCode(line.baudCode).value_or(0)) + " 8" +
           kParity.at(line.parity) + kStop.at(line.stopBits);
}

struct Pending {
    std::int64_t dueMs;
    std::vector<std::uint8_t> bytes;
};

class Simulator {
  public:
    Simulator(const Options& options, int signalFd)
        : options_(options),
          log_(options.logPath),
          module_(ModuleConfig{options.map, tq8::kRestartGuardValue, tq8::kResetGuardValue,
                               options.resetWindowMs, options.sensorTypes}),
          fault_(options.fault),
          signalFd_(signalFd),
          parent_(getppid()) {}

    int run();

  private:
    void powerUp(const std::string& why);
    void readLine();
    void endOfRequest();
    void queueReply(std::vector<std::uint8_t> reply);
    void sendDue();
    void readControl();
    void control(const std::string& line);
    void readSignals();
    int pollTimeout() const;

    Options options_;
    EventLog log_;
    Module module_;
    // Declared before link_ and therefore destroyed after it: the link goes away before the
    // terminal it names is closed.
    std::unique_ptr<PtyLine> line_;
    std::unique_ptr<PublishedLink> link_;
    ModbusServer server_;
    Fault fault_;
    int signalFd_;
    // The parent at the start. Once it ends, getppid returns another process, which is how the
    // loop notices.
    pid_t parent_;
    bool running_ = true;
    bool stdinOpen_ = true;
    std::string stdinBuffer_;
    std::vector<std::uint8_t> request_;
    // The time at which the gathered request counts as ended, or -1 while none is being gathered.
    std::int64_t requestEndMs_ = -1;
    // Due times never fall from front to back, so looking at the front is enough to know what
    // comes next.
    std::deque<Pending> outbox_;
};

int Simulator::run() {
    // Done before the first power-up, so that station and line codes from --set are in effect from
    // the start. A refused value ends the run before a terminal or link exists.
    for (const auto& [address, value] : options_.values) {
        if (const auto error = module_.setValue(address, value)) {
            std::fprintf(stderr, "tq8sim: --set 0x%04X=%u: %s\n", address, value, error->c_str());
            return 2;
        }
    }
    line_ = std::make_unique<PtyLine>();
    if (!options_.linkPath.empty()) {
        link_ = std::make_unique<PublishedLink>(options_.linkPath, line_->ptsPath());
    }
    // The first line on stdout names the line; a harness waits for it.
    std::printf("pty %s\n", line_->ptsPath().c_str());
    // Stdout to a pipe is buffered, and without the flush the waiting harness would not see the
    // line.
    std::fflush(stdout);
    powerUp("start");
    if (fault_.kind != FaultKind::None) {
        log_.log("fault " + describe(fault_));
    }

    while (running_) {
        // Poll skips a negative descriptor. A stdin that has ended would otherwise report at once
        // each time and keep the loop spinning.
        std::array<pollfd, 3> fds{{{line_->fd(), POLLIN, 0},
                                   {signalFd_, POLLIN, 0},
                                   {stdinOpen_ ? STDIN_FILENO : -1, POLLIN, 0}}};
        const int ready = poll(fds.data(), fds.size(), pollTimeout());
        // An interrupted poll leaves the zeroed revents as they are, so that pass reads nothing
        // and only does what is due.
        if (ready < 0 && errno != EINTR) {
            log_.log(std::string("poll failed: ") + std::strerror(errno));
            break;
        }
        if (getppid() != parent_) {
            break;  // the parent is gone and nobody will end us
        }
        if (fds[1].revents & POLLIN) {
            readSignals();
        }
        if (fds[0].revents & POLLIN) {
            readLine();
        }
        // A closed pipe may report POLLHUP without POLLIN; readControl has to run then too, to
        // find the end of input.
        if (fds[2].revents & (POLLIN | POLLHUP | POLLERR)) {
            readControl();
        }
        // Comes after readLine, so that bytes which arrived in this pass push the end of the
        // request back first.
        if (requestEndMs_ >= 0 && nowMs() >= requestEndMs_) {
            endOfRequest();
        }
        // Comes last, so that a reply made in this pass and not delayed goes out without another
        // wait.
        sendDue();
    }
    if (link_) {
        link_->remove();
    }
    return 0;
}

// Waits for whichever comes first: the parent check, the end of the request or the first due
// chunk. With a request ending in 10 ms and a chunk due in 300 ms the result is 10. A moment
// already past gives 0, because poll takes a negative timeout as no limit.
int Simulator::pollTimeout() const {
    std::int64_t timeout = kParentCheckMs;
    const std::int64_t now = nowMs();
    if (requestEndMs_ >= 0) {
        timeout = std::min(timeout, requestEndMs_ - now);
    }
    if (!outbox_.empty()) {
        timeout = std::min(timeout, outbox_.front().dueMs - now);
    }
    return static_cast<int>(std::max<std::int64_t>(timeout, 0));
}

void Simulator::powerUp(const std::string& why) {
    // Has to precede apply, since it turns the stored settings into the active ones that are then
    // put on the line.
    module_.powerUp(nowMs());
    const bool applied = line_->apply(module_.active());
    log_.log("power " + why + ": " + describeLine(module_.active()) +
             (applied ? "" : " (the line refused these settings)"));
}

void Simulator::readLine() {
    std::array<std::uint8_t, 1024> buffer{};
    for (;;) {
        const ssize_t n = read(line_->fd(), buffer.data(), buffer.size());
        if (n <= 0) {
            break;
        }
        request_.insert(request_.end(), buffer.begin(), buffer.begin() + n);
        // Each piece moves the end. Three bytes read at 100 ms and five more at 106 ms make one
        // request that ends at 116 ms.
        requestEndMs_ = nowMs() + kRequestGapMs;
    }
}

void Simulator::endOfRequest() {
    requestEndMs_ = -1;
    std::vector<std::uint8_t> bytes;
    bytes.swap(request_);
    log_.log("rx " + hexText(bytes));
    if (options_.answerOnlyAtRate > 0) {
        // Read at each request: the console sets the line each time it opens it.
        const unsigned rate = line_->rate();
        // The whole burst is dropped before the module sees it, so a write in it changes nothing.
        if (rate != options_.answerOnlyAtRate) {
            log_.log("silent: the line is at " + std::to_string(rate) + " bit/s, not " +
                     std::to_string(options_.answerOnlyAtRate));
            return;
        }
    }
    // A copy, not a reference: active() refers to the module's own member, which would change
    // along with the burst and hide the difference.
    const LineSettings before = module_.active();
    BurstOutcome outcome = server_.handleBurst(bytes, module_, nowMs());
    for (const std::string& note : outcome.notes) {
        log_.log(note);
    }
    for (auto& reply : outcome.replies) {
        queueReply(std::move(reply));
    }
    // Writing a line register only stores its value. The active settings differ here after a
    // restart or reset that brought in others.
    if (module_.active() != before) {
        const bool applied = line_->apply(module_.active());
        log_.log("line now " + describeLine(module_.active()) +
                 (applied ? "" : " (the line refused these settings)"));
    }
}

void Simulator::queueReply(std::vector<std::uint8_t> reply) {
    if (fault_.kind != FaultKind::None) {
        log_.log("fault " + describe(fault_) + " on this reply");
    }
    const std::vector<Chunk> chunks = planReply(fault_, std::move(reply));
    // A fault marked once is used up by this reply, so the next reply of the same burst already
    // goes out without it.
    if (fault_.once) {
        fault_ = Fault{};
    }
    // Replies keep their order: a delayed one holds back those behind it.
    std::int64_t due = std::max(nowMs(), outbox_.empty() ? 0 : outbox_.back().dueMs);
    for (const Chunk& chunk : chunks) {
        // Delays add up from chunk to chunk. At 1000 ms with an empty queue, delays of 0 and 50
        // give 1000 and 1050; behind a chunk due at 1200 they give 1200 and 1250.
        due += chunk.delayMs;
        outbox_.push_back({due, chunk.bytes});
    }
}

void Simulator::sendDue() {
    while (!outbox_.empty() && outbox_.front().dueMs <= nowMs()) {
        const std::vector<std::uint8_t>& bytes = outbox_.front().bytes;
        const ssize_t n = write(line_->fd(), bytes.data(), bytes.size());
        if (n == static_cast<ssize_t>(bytes.size())) {
            log_.log("tx " + hexText(bytes));
        } else {
            log_.log("tx failed (" + std::string(n < 0 ? std::strerror(errno) : "short write") +
                     "): " + hexText(bytes));
        }
        // Removed whether or not the write succeeded, so a failed chunk is logged and not tried
        // again. It must stay last, as bytes refers into the front entry.
        outbox_.pop_front();
    }
}

void Simulator::readControl() {
    std::array<char, 1024> buffer{};
    const ssize_t n = read(STDIN_FILENO, buffer.data(), buffer.size());
    if (n <= 0) {
        if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
            stdinOpen_ = false;  // no more control lines; the line goes on serving
        }
        return;
    }
    stdinBuffer_.append(buffer.data(), static_cast<std::size_t>(n));
    // One read may bring several lines or part of one. Text without its newline stays in the
    // buffer until a later read completes it.
    for (std::size_t end; (end = stdinBuffer_.find('\n')) != std::string::npos;) {
        std::string text = stdinBuffer_.substr(0, end);
        stdinBuffer_.erase(0, end + 1);
        if (!text.empty() && text.back() == '\r') {
            text.pop_back();
        }
        if (text.find_first_not_of(" \t") != std::string::npos) {
            control(text);
        }
    }
}

// Gives one reply per control line: errors and get answer and return early, and the other commands
// reach the "ok" at the end, which repeats the text.
void Simulator::control(const std::string& text) {
    const auto parsed = parseControlLine(text, module_.map());
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        log_.reply("error " + *error);
        return;
    }
    const Command& command = std::get<Command>(parsed);
    if (const auto* set = std::get_if<SetCommand>(&command)) {
        if (const auto error = module_.setValue(set->address, set->value)) {
            log_.reply("error " + *error);
            return;
        }
    } else if (const auto* get = std::get_if<GetCommand>(&command)) {
        const auto value = module_.value(get->address);
        if (!value) {
            log_.reply("error no value register at this address on this map");
            return;
        }
        std::array<char, 32> formatted{};
        std::snprintf(formatted.data(), formatted.size(), "0x%04X %u", get->address, *value);
        log_.reply(std::string("ok ") + formatted.data());
        return;
    } else if (const auto* fault = std::get_if<FaultCommand>(&command)) {
        // Applies to replies queued from now on; chunks already in the outbox keep their plan.
        fault_ = fault->fault;
        log_.log("fault " + describe(fault_));
    } else if (std::holds_alternative<PowerCommand>(command)) {
        powerUp("by control line");
    } else if (std::holds_alternative<QuitCommand>(command)) {
        // Only ends the loop condition: the reply below is still given and the current pass runs
        // to its end.
        running_ = false;
    }
    log_.reply("ok " + text);
}

void Simulator::readSignals() {
    signalfd_siginfo info{};
    // Reads until the non-blocking descriptor is empty. Several SIGUSR1 that arrive before a read
    // count as one, so they cause a single power-up.
    while (read(signalFd_, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
        if (info.ssi_signo == SIGUSR1) {
            powerUp("by signal");
        } else {
            running_ = false;
        }
    }
}

}  // namespace

int runSimulator(const Options& options) {
    // Signals arrive as readable data in the loop, never in the middle of it.
    sigset_t signals;
    sigemptyset(&signals);
    for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGUSR1}) {
        sigaddset(&signals, signal);
    }
    // Without the block, the default action of these signals would end the process at once and
    // leave the published link behind.
    sigprocmask(SIG_BLOCK, &signals, nullptr);
    // With SIGPIPE ignored, writing to a pipe whose reader has gone returns an error and does not
    // end the process.
    std::signal(SIGPIPE, SIG_IGN);
    const int signalFd = signalfd(-1, &signals, SFD_NONBLOCK | SFD_CLOEXEC);
    if (signalFd < 0) {
        std::perror("tq8sim: signalfd");
        return 1;
    }
    const pid_t parent = getppid();
    // The SIGTERM sent at the parent's end comes in through signalFd like any other, so the loop
    // ends normally and the link is removed.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) {
        return 0;  // the parent ended before the death signal was armed
    }
    try {
        // Lives inside the try block, so an exception from run destroys it, and with it the link
        // and terminal, before the message is printed.
        Simulator simulator(options, signalFd);
        return simulator.run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tq8sim: %s\n", error.what());
        return 1;
    }
}

}  // namespace tq8sim
