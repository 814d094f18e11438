// The monitor box's log. The widget keeps its own line separators; the log's
// text is always read and written here with CR LF line ends.
#pragma once

#include <string>
#include <string_view>

class QPlainTextEdit;

namespace console {

class MonitorLog {
  public:
    explicit MonitorLog(QPlainTextEdit& box) : box_(box) {}

    // Adds the entry and CR LF at the end of the text, then moves the caret
    // there so the box shows its end. Only the entry is laid out again: the
    // cost does not grow with the log.
    void append(std::string_view entry);

    // Adds text at the end as it stands (no CR LF of its own); the caret and
    // any selection stay where they were.
    void appendLeavingCaret(std::string_view text);

    // The whole text, lines ended by CR LF.
    std::string text() const;
    void setText(std::string_view text);

    // "CLR": the text becomes one space; the next entry follows it.
    void clear();

    QPlainTextEdit& box() { return box_; }

  private:
    QPlainTextEdit& box_;
};

}  // namespace console
