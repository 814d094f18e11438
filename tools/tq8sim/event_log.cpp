/*
 * Writes whole lines to stdout or to a log file that it opens and closes itself; stdout is never
 * closed here.
 */
#include "event_log.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace tq8sim {
namespace {

void writeLine(std::FILE* out, const std::string& line) {
    std::fputs(line.c_str(), out);
    std::fputc('\n', out);
    std::fflush(out);
}

}  // namespace

EventLog::EventLog(const std::string& path) {
    if (!path.empty()) {
        // Append mode keeps the lines that the file already holds.
        file_ = std::fopen(path.c_str(), "a");
        if (!file_) {
            throw std::runtime_error("cannot open log " + path + ": " + std::strerror(errno));
        }
    }
}

EventLog::~EventLog() {
    if (file_) {
        std::fclose(file_);
    }
}

void EventLog::log(const std::string& line) {
    writeLine(file_ ? file_ : stdout, line);
}

void EventLog::reply(const std::string& line) {
    writeLine(stdout, line);
    // Without a file the log is stdout, which already has the line.
    if (file_) {
        writeLine(file_, line);
    }
}

}  // namespace tq8sim
