/*
 * Starts the simulator with pipes on its standard input and output and lets tests drive it. A
 * reader thread cuts the output into lines, appends them to lines_ and wakes the waiters; the
 * calling threads search that list under the same mutex. Lines are only ever appended, so an index
 * stays valid and a search can start from a remembered position. Control answers share the list
 * with log lines and are matched to commands by counting.
 */
#include "sim_harness.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>

extern char** environ;

namespace tq8sim {
namespace {

using Clock = std::chrono::steady_clock;

// Tells the answers to control lines from the log lines in the same output.
bool isAnswer(const std::string& line) {
    return line.starts_with("ok ") || line.starts_with("error ");
}

}  // namespace

std::string SimHarness::defaultBinary() {
#ifdef TQ8SIM_PATH
    return TQ8SIM_PATH;
#else
    return "tq8sim";
#endif
}

SimHarness::SimHarness(std::vector<std::string> args, std::string binary, int startTimeoutMs) {
    std::array<int, 2> in{-1, -1};
    std::array<int, 2> out{-1, -1};
    // Close-on-exec keeps the original pipe ends out of the child, which gets only the copies made
    // by dup2 below. Otherwise it would hold the write end of its own input and never see that
    // input end.
    if (pipe2(in.data(), O_CLOEXEC) != 0 || pipe2(out.data(), O_CLOEXEC) != 0) {
        error_ = std::string("pipe: ") + std::strerror(errno);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    // argv points into binary and args, so both must stay unchanged until posix_spawn returns.
    std::vector<char*> argv{binary.data()};
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    const int rc = posix_spawn(&pid_, binary.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    // While this process held a write end, the reader would never see the end of the output and
    // the join in the destructor would hang.
    close(out[1]);
    // Stored before rc is checked, so that the destructor closes both ends after a failed start
    // too.
    toChild_ = in[1];
    fromChild_ = out[0];
    if (rc != 0) {
        // The value of pid_ is unspecified after a failed spawn; -1 keeps the destructor and
        // powerUp() from signalling a process that is not ours.
        pid_ = -1;
        error_ = "cannot start " + binary + ": " + std::strerror(rc);
        return;
    }
    // Started only now because the thread reads fromChild_.
    reader_ = std::thread([this] { readOutput(); });
    const auto first = waitForLine([](const std::string& line) { return line.starts_with("pty "); },
                                   0, startTimeoutMs);
    if (!first) {
        error_ = binary + " named no line within " + std::to_string(startTimeoutMs) + " ms";
        return;
    }
    std::lock_guard lock(mutex_);
    // "pty /dev/pts/4" leaves "/dev/pts/4"; a path that is not empty is what makes ready() true.
    ptsPath_ = lines_[*first].substr(4);
}

// The order matters: the child must be gone before the join, since its exit ends the output the
// reader waits for, and fromChild_ may be closed only when no thread reads it any more.
SimHarness::~SimHarness() {
    if (toChild_ >= 0) {
        close(toChild_);
    }
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        const auto deadline = Clock::now() + std::chrono::seconds(2);
        int status = 0;
        // With WNOHANG, waitpid returns 0 as long as the child runs, so this polls every 10 ms
        // until the deadline.
        while (waitpid(pid_, &status, WNOHANG) == 0) {
            if (Clock::now() >= deadline) {
                kill(pid_, SIGKILL);
                waitpid(pid_, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    if (reader_.joinable()) {
        reader_.join();  // ends at the end of the child's output
    }
    if (fromChild_ >= 0) {
        close(fromChild_);
    }
}

// Runs on reader_. A read may end in the middle of a line, so the rest stays in partial: "ok 0x01"
// followed by "F4 15" and a newline gives one line. Text without a final newline never reaches
// lines_.
void SimHarness::readOutput() {
    std::string partial;
    std::array<char, 4096> buffer{};
    for (;;) {
        const ssize_t n = read(fromChild_, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        partial.append(buffer.data(), static_cast<std::size_t>(n));
        std::lock_guard lock(mutex_);
        for (std::size_t end; (end = partial.find('\n')) != std::string::npos;) {
            lines_.push_back(partial.substr(0, end));
            partial.erase(0, end + 1);
        }
        changed_.notify_all();
    }
    std::lock_guard lock(mutex_);
    // Set under the mutex so that a waiter cannot miss it between its check and its wait; from
    // then on waits end without using up their timeout.
    childClosed_ = true;
    changed_.notify_all();
}

// Calls match with mutex_ held, so match must not call members that lock it, such as lines(). The
// deadline is fixed once, so steady output cannot prolong the wait.
std::optional<std::size_t> SimHarness::waitForLine(
    const std::function<bool(const std::string&)>& match, std::size_t from, int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    std::unique_lock lock(mutex_);
    for (;;) {
        for (std::size_t i = from; i < lines_.size(); ++i) {
            if (match(lines_[i])) {
                return i;
            }
        }
        // Each line is offered to match once only, which the counting match in control() relies
        // on.
        from = std::max(from, lines_.size());
        if (childClosed_ || changed_.wait_until(lock, deadline) == std::cv_status::timeout) {
            // one last look at what arrived with the wake-up
            for (std::size_t i = from; i < lines_.size(); ++i) {
                if (match(lines_[i])) {
                    return i;
                }
            }
            return std::nullopt;
        }
    }
}

std::optional<std::string> SimHarness::control(const std::string& line, int timeoutMs) {
    // A line break inside would make two commands with two answers and put the count out of step.
    if (toChild_ < 0 || line.find('\n') != std::string::npos) {
        return std::nullopt;
    }
    const std::string text = line + "\n";
    if (write(toChild_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
        return std::nullopt;
    }
    // Every control line gets exactly one answer, in order: ours is the
    // first one not handed out yet.
    std::size_t skip = answersTaken_;
    const auto at = waitForLine(
        [&skip](const std::string& l) { return isAnswer(l) && skip-- == 0; }, 0, timeoutMs);
    if (!at) {
        return std::nullopt;
    }
    // An "error" answer counts as taken as well, or the next command would get it.
    ++answersTaken_;
    std::lock_guard lock(mutex_);
    const std::string& answer = lines_[*at];
    if (!answer.starts_with("ok ")) {
        return std::nullopt;
    }
    return answer.substr(3);
}

std::optional<std::uint16_t> SimHarness::get(const std::string& key, int timeoutMs) {
    const auto answer = control("get " + key, timeoutMs);  // "0x01F4 15"
    if (!answer) {
        return std::nullopt;
    }
    const auto blank = answer->find(' ');
    if (blank == std::string::npos) {
        return std::nullopt;
    }
    // For "0x01F4 15" this converts "15", the part after the blank.
    return static_cast<std::uint16_t>(std::stoul(answer->substr(blank + 1)));
}

bool SimHarness::powerUp(int timeoutMs) {
    std::size_t from = 0;
    {
        // The position is taken before the signal goes out, so an older power line cannot match
        // and the new one cannot be missed.
        std::lock_guard lock(mutex_);
        from = lines_.size();
    }
    if (pid_ <= 0 || kill(pid_, SIGUSR1) != 0) {
        return false;
    }
    return waitForLine([](const std::string& l) { return l.starts_with("power by signal"); }, from,
                       timeoutMs)
        .has_value();
}

std::vector<std::string> SimHarness::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

// The prefix includes its blank, so "rx 01 03" gives "01 03".
std::vector<std::string> SimHarness::framesWith(const std::string& prefix) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> frames;
    for (const std::string& line : lines_) {
        if (line.starts_with(prefix)) {
            frames.push_back(line.substr(prefix.size()));
        }
    }
    return frames;
}

std::vector<std::string> SimHarness::received() const {
    return framesWith("rx ");
}
std::vector<std::string> SimHarness::sent() const {
    return framesWith("tx ");
}

// Searches from the first line, so waiting again for the same frame succeeds at once without a new
// one.
bool SimHarness::waitForRx(const std::string& hex, int timeoutMs) {
    const std::string want = "rx " + hex;
    return waitForLine([&want](const std::string& l) { return l == want; }, 0, timeoutMs)
        .has_value();
}

bool SimHarness::waitForTx(const std::string& hex, int timeoutMs) {
    const std::string want = "tx " + hex;
    return waitForLine([&want](const std::string& l) { return l == want; }, 0, timeoutMs)
        .has_value();
}

}  // namespace tq8sim
