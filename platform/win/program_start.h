// Starting a program by a command line with a show style.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace win {

class ProgramStartService {
  public:
    virtual ~ProgramStartService() = default;
    // Starts the program that the command line names (resolveCommandLine)
    // with the arguments after its name, and returns its task identifier;
    // 0 when no program was found or it could not be started.
    virtual std::int64_t Shell(const std::string& commandLine, int windowStyle) = 0;
};

// Production: the program file itself is started with its argument list,
// never a command interpreter, so no character of the line starts anything
// else. Where its window appears is the desktop's choice: every show style
// is taken and none has an effect.
class DirectProgramStart : public ProgramStartService {
  public:
    std::int64_t Shell(const std::string& commandLine, int windowStyle) override;
};

// Test double: records each start and answers with taskId.
class RecordingProgramStart : public ProgramStartService {
  public:
    struct Start {
        std::string commandLine;
        int windowStyle = 0;
        bool operator==(const Start&) const = default;
    };
    std::int64_t Shell(const std::string& commandLine, int windowStyle) override {
        starts.push_back({commandLine, windowStyle});
        return taskId;
    }
    std::vector<Start> starts;
    std::int64_t taskId = 0;
};

}  // namespace win
