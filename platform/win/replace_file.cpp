#include "win/replace_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>

namespace win {

namespace {

// Opens a file of a new name beside path, created here and now (O_EXCL), so
// that nothing else can be written through it. Mode 0666: the kernel takes
// the umask (or the folder's default ACL) off, as for any plain create. -1
// when the folder takes no new file.
int createBeside(const std::string& path, std::string& name) {
    const std::filesystem::path target(path);
    const std::string stem = (target.parent_path() / ("." + target.filename().string())).string();
    // Only a start for the names: O_EXCL is what makes the file new.
    std::minstd_rand random(static_cast<std::uint_fast32_t>(
        std::chrono::steady_clock::now().time_since_epoch().count() ^ ::getpid()));
    constexpr int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, ".%08x", static_cast<unsigned>(random()));
        name = stem + suffix;
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

// Every byte, or false; a short write is taken up again where it stopped.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The whole file on the disk and closed, or false; the descriptor is closed
// either way.
bool finish(int fd, std::string_view bytes) {
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    return written && closed;
}

}  // namespace

bool replaceFile(const std::string& path, std::string_view bytes) {
    std::string partial;
    const int fd = createBeside(path, partial);
    if (fd < 0) {
        return false;
    }
    // The complete file takes the place of the earlier one in one step; until
    // then the earlier one stands as it was.
    if (finish(fd, bytes) && ::rename(partial.c_str(), path.c_str()) == 0) {
        return true;
    }
    ::unlink(partial.c_str());
    return false;
}

}  // namespace win
