#include "win/command_line.h"

namespace win {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::size_t skipBlanks(std::string_view text, std::size_t at) {
    while (at < text.size() && isBlank(text[at])) {
        ++at;
    }
    return at;
}

// Reads one argument starting at a non-blank character; returns where it ended.
std::size_t readArgument(std::string_view text, std::size_t at, std::string& out) {
    bool quoted = false;
    while (at < text.size()) {
        const char c = text[at];
        if (!quoted && isBlank(c)) {
            break;
        }
        if (c == '\\') {
            const std::size_t runStart = at;
            while (at < text.size() && text[at] == '\\') {
                ++at;
            }
            const std::size_t run = at - runStart;
            if (at < text.size() && text[at] == '"') {
                out.append(run / 2, '\\');
                if (run % 2 == 1) {
                    out += '"';
                    ++at;
                }
                // An even run leaves the quote to delimit, next time round.
            } else {
                out.append(run, '\\');
            }
            continue;
        }
        if (c == '"') {
            if (quoted && at + 1 < text.size() && text[at + 1] == '"') {
                out += '"';
                at += 2;
                continue;
            }
            quoted = !quoted;
            ++at;
            continue;
        }
        out += c;
        ++at;
    }
    return at;
}

}  // namespace

std::vector<std::string> splitArguments(std::string_view text) {
    std::vector<std::string> arguments;
    std::size_t at = skipBlanks(text, 0);
    while (at < text.size()) {
        std::string argument;
        at = skipBlanks(text, readArgument(text, at, argument));
        arguments.push_back(std::move(argument));
    }
    return arguments;
}

std::vector<ProgramNameReading> programNameReadings(std::string_view commandLine) {
    std::vector<ProgramNameReading> readings;
    const std::size_t start = skipBlanks(commandLine, 0);
    if (start == commandLine.size()) {
        return readings;
    }
    if (commandLine[start] == '"') {
        const std::size_t close = commandLine.find('"', start + 1);
        if (close == std::string_view::npos) {
            readings.push_back({std::string(commandLine.substr(start + 1)), {}});
        } else {
            readings.push_back({std::string(commandLine.substr(start + 1, close - start - 1)),
                                commandLine.substr(close + 1)});
        }
        return readings;
    }
    for (std::size_t at = start + 1; at < commandLine.size(); ++at) {
        if (isBlank(commandLine[at]) && !isBlank(commandLine[at - 1])) {
            readings.push_back(
                {std::string(commandLine.substr(start, at - start)), commandLine.substr(at)});
        }
    }
    if (!isBlank(commandLine.back())) {
        readings.push_back({std::string(commandLine.substr(start)), {}});
    }
    return readings;
}

std::string withProgramExtension(std::string_view name) {
    const std::size_t partStart = name.find_last_of("/\\");
    const std::string_view part =
        partStart == std::string_view::npos ? name : name.substr(partStart + 1);
    std::string out(name);
    if (part.find('.') == std::string_view::npos) {
        out += ".exe";
    }
    return out;
}

}  // namespace win
