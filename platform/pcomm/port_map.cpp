#include "port_map.h"

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace pcomm {

namespace {

// One block of consecutive port numbers on consecutive devices of one kind.
struct PortBlock {
    std::int32_t firstPort;
    std::int32_t lastPort;
    const char* devicePrefix;
    std::int32_t firstDevice;
};

// The first UARTs keep COM1-COM4; USB adapters start at COM5.
constexpr std::array<PortBlock, 5> kPortBlocks{{
    {1, 4, "/dev/ttyS", 0},
    {5, 36, "/dev/ttyUSB", 0},
    {37, 68, "/dev/ttyACM", 0},
    {69, 96, "/dev/ttyS", 4},
    {97, 100, "/dev/ttyAMA", 0},
}};

// A longer first line is no device path; reading stops there.
constexpr std::size_t kMaxPathLength = 4096;

std::string configHome() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg != nullptr && xdg[0] == '/') {
        return xdg;
    }
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0') {
        const passwd* pw = getpwuid(getuid());
        home = pw != nullptr ? pw->pw_dir : nullptr;
    }
    return std::string(home != nullptr ? home : "") + "/.config";
}

// A relative target counts from the folder that holds the override entry,
// as it would for a symbolic link.
std::string anchored(const std::filesystem::path& target, const std::filesystem::path& entry) {
    if (target.is_absolute()) {
        return target.string();
    }
    return (entry.parent_path() / target).lexically_normal().string();
}

std::string firstLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    char c = 0;
    while (line.size() <= kMaxPathLength && in.get(c) && c != '\n') {
        line.push_back(c);
    }
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
        line.pop_back();
    }
    // A NUL byte ends the path where the system reads it, so the device
    // opened would be another than the one the line names: no path at all.
    if (line.size() > kMaxPathLength || line.find('\0') != std::string::npos) {
        return {};
    }
    return line;
}

}  // namespace

std::string fixedDevicePath(std::int32_t port) {
    for (const PortBlock& block : kPortBlocks) {
        if (port >= block.firstPort && port <= block.lastPort) {
            return block.devicePrefix + std::to_string(block.firstDevice + port - block.firstPort);
        }
    }
    return {};
}

std::string overrideEntryPath(std::int32_t port) {
    return configHome() + "/pcomm/COM" + std::to_string(port);
}

std::optional<std::string> devicePathFor(std::int32_t port) {
    if (!isPortNumber(port)) {
        return std::nullopt;
    }
    const std::filesystem::path entry = overrideEntryPath(port);
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::symlink_status(entry, ec);
    if (std::filesystem::is_symlink(status)) {
        const std::filesystem::path target = std::filesystem::read_symlink(entry, ec);
        if (ec) {
            return std::nullopt;
        }
        return anchored(target, entry);
    }
    if (std::filesystem::is_regular_file(status)) {
        const std::string line = firstLine(entry);
        if (line.empty()) {
            return std::nullopt;
        }
        return anchored(line, entry);
    }
    if (std::filesystem::exists(status)) {
        return std::nullopt;
    }
    return fixedDevicePath(port);
}

}  // namespace pcomm
