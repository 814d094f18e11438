// How a command line splits into the program it names and that program's
// arguments, by the rules of the platform the consoles were written for.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace win {

// The arguments in text. Words are delimited by blanks (space, tab) outside
// double quotes; the quotes themselves are not kept. Inside a quoted part a
// pair of quotes stands for one literal quote and the part goes on. 2n
// backslashes before a quote become n backslashes and the quote delimits;
// 2n+1 become n backslashes and a literal quote; backslashes before anything
// else stay as they are. An unclosed quote runs to the end of the text.
std::vector<std::string> splitArguments(std::string_view text);

// One reading of the program's name off the front of a command line: the name
// as written and the text after it, which holds the arguments.
struct ProgramNameReading {
    std::string name;
    std::string_view rest;

    bool operator==(const ProgramNameReading&) const = default;
};

// The readings in the order they are tried. A name that opens with a quote
// runs to the closing quote (one reading). An unquoted one may hold blanks:
// it ends at each blank in turn, then at the end of the line, so
// "C:\Program Files\x.exe a" reads "C:\Program", then "C:\Program Files\x.exe",
// then the whole line. Leading blanks are skipped; an empty line has none.
std::vector<ProgramNameReading> programNameReadings(std::string_view commandLine);

// name with ".exe" added when its last part (after the last / or \) has no
// extension.
std::string withProgramExtension(std::string_view name);

}  // namespace win
