// The simulator's output: frames and events to the log (stdout or a file),
// answers to control lines to stdout. Every line is flushed at once, so a
// harness reading the pipe sees it without delay.
#pragma once

#include <cstdio>
#include <string>

namespace tq8sim {

class EventLog {
  public:
    // Empty path: the log goes to stdout. Throws std::runtime_error when the
    // file does not open.
    explicit EventLog(const std::string& path);
    ~EventLog();
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    void log(const std::string& line);    // frames and events
    void reply(const std::string& line);  // answers to control lines, always stdout

  private:
    std::FILE* file_ = nullptr;  // null: stdout
};

}  // namespace tq8sim
