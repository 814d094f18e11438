// Which program a command line starts, and with which arguments.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace win {

// The executable regular file a program name stands for (absolute), or nothing. A name
// with a path part (a slash, a backslash or a drive colon) is that file as
// written, relative to the current folder unless it starts with a slash; a
// drive path such as "C:\x.exe" is therefore looked up literally and is
// normally absent here. A bare name is looked for along PATH.
std::optional<std::string> findProgram(std::string_view name);

struct ProgramLaunch {
    std::string program;  // the file found, as an absolute path
    std::vector<std::string> arguments;

    bool operator==(const ProgramLaunch&) const = default;
};

// The first reading of the program's name (with ".exe" added when it has no
// extension) that finds a program, and the arguments of the text after it;
// nothing when no reading does.
std::optional<ProgramLaunch> resolveCommandLine(std::string_view commandLine);

}  // namespace win
