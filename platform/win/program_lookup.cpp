#include "win/program_lookup.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "win/command_line.h"

namespace win {

namespace {

bool isExecutableFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

std::optional<std::string> searchPath(std::string_view name) {
    const char* path = std::getenv("PATH");
    if (path == nullptr) {
        return std::nullopt;
    }
    const std::string_view folders(path);
    std::size_t start = 0;
    while (start <= folders.size()) {
        std::size_t end = folders.find(':', start);
        if (end == std::string_view::npos) {
            end = folders.size();
        }
        const std::string_view folder = folders.substr(start, end - start);
        // An empty entry would mean the current folder; bare names never
        // come from there.
        if (!folder.empty()) {
            std::string candidate(folder);
            candidate += '/';
            candidate += name;
            if (isExecutableFile(candidate)) {
                return candidate;
            }
        }
        start = end + 1;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> findProgram(std::string_view name) {
    if (name.empty()) {
        return std::nullopt;
    }
    if (name.find_first_of("/\\:") != std::string_view::npos) {
        // Made absolute, so that nothing later searches PATH for it.
        std::error_code error;
        const std::string path =
            std::filesystem::absolute(std::string(name), error).lexically_normal().string();
        if (error || !isExecutableFile(path)) {
            return std::nullopt;
        }
        return path;
    }
    return searchPath(name);
}

std::optional<ProgramLaunch> resolveCommandLine(std::string_view commandLine) {
    for (const ProgramNameReading& reading : programNameReadings(commandLine)) {
        if (auto program = findProgram(withProgramExtension(reading.name))) {
            return ProgramLaunch{std::move(*program), splitArguments(reading.rest)};
        }
    }
    return std::nullopt;
}

}  // namespace win
