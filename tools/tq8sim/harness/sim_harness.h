// Runs tq8sim as a child process for tests: waits until its line is there,
// sends control lines, collects its log, ends it when destroyed. No Qt, no
// test framework; safe to use from a program with threads.
#pragma once

#include <sys/types.h>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tq8sim {

class SimHarness {
  public:
    // Starts `binary` (by default the tq8sim of this build) with `args` and
    // waits up to startTimeoutMs for it to name its line. The child ends with
    // the thread that created the harness, so create it on a thread that
    // outlives the test. Pass no --log: the log is read from the child's stdout.
    explicit SimHarness(std::vector<std::string> args = {}, std::string binary = defaultBinary(),
                        int startTimeoutMs = 5000);
    ~SimHarness();  // SIGTERM, then SIGKILL after 2 s; always reaped
    SimHarness(const SimHarness&) = delete;
    SimHarness& operator=(const SimHarness&) = delete;

    static std::string defaultBinary();

    // True once the child has named its line; otherwise error() says why.
    bool ready() const { return !ptsPath_.empty(); }
    const std::string& error() const { return error_; }
    // The console's side, "/dev/pts/N".
    const std::string& ptsPath() const { return ptsPath_; }
    pid_t pid() const { return pid_; }

    // Sends one control line ("fault crc once", "set ch3 -2048", "power") and
    // waits for its answer: the text after "ok ", or nullopt on "error ..."
    // or when no answer came within timeoutMs.
    std::optional<std::string> control(const std::string& line, int timeoutMs = 2000);
    // "get KEY" as a number.
    std::optional<std::uint16_t> get(const std::string& key, int timeoutMs = 2000);

    // Power-up from outside (SIGUSR1), and a bounded wait for its log line.
    bool powerUp(int timeoutMs = 2000);

    // Every line the child has written so far.
    std::vector<std::string> lines() const;
    // The hexadecimal text of every frame received / sent so far ("01 03 00 28 00 01 84 02").
    std::vector<std::string> received() const;
    std::vector<std::string> sent() const;

    // Waits until a frame equal to `hex` (case and blanks as the log writes
    // them: upper case, one space) has been received / sent, counting the
    // ones seen already. False after timeoutMs.
    bool waitForRx(const std::string& hex, int timeoutMs);
    bool waitForTx(const std::string& hex, int timeoutMs);
    // Waits until a line satisfying `match` stands at index `from` or later;
    // returns its index.
    std::optional<std::size_t> waitForLine(const std::function<bool(const std::string&)>& match,
                                           std::size_t from, int timeoutMs);

  private:
    void readOutput();
    std::vector<std::string> framesWith(const std::string& prefix) const;

    pid_t pid_ = -1;
    int toChild_ = -1;
    int fromChild_ = -1;
    std::string ptsPath_;
    std::string error_;
    std::size_t answersTaken_ = 0;  // control answers already handed out

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> lines_;
    bool childClosed_ = false;
    std::thread reader_;
};

}  // namespace tq8sim
