/*
 * Publishes a symbolic link by renaming a finished one into place, and on removal deletes it only
 * while it still names our target.
 */
#include "published_link.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace tq8sim {

namespace fs = std::filesystem;

PublishedLink::PublishedLink(std::string path, std::string target)
    : path_(std::move(path)), target_(std::move(target)) {
    const fs::path link(path_);
    // A failure to make the folders is not reported here; creating the link then fails and throws.
    std::error_code ec;
    if (link.has_parent_path()) {
        fs::create_directories(link.parent_path(), ec);
    }
    // Looks at the link itself and not at what it names, so a dangling link counts as a link and
    // is replaced.
    const auto status = fs::symlink_status(link, ec);
    if (fs::exists(status) && !fs::is_symlink(status)) {
        throw std::runtime_error(path_ + " exists and is no symbolic link");
    }
    // Made under a temporary name and renamed, so the path never names
    // nothing or something half made.
    const std::string temporary = path_ + ".tq8sim-" + std::to_string(getpid());
    ::unlink(temporary.c_str());
    if (::symlink(target_.c_str(), temporary.c_str()) != 0 ||
        ::rename(temporary.c_str(), path_.c_str()) != 0) {
        // Copied first, as the unlink below may change errno.
        const std::string reason = std::strerror(errno);
        ::unlink(temporary.c_str());
        throw std::runtime_error("cannot create link " + path_ + ": " + reason);
    }
}

PublishedLink::~PublishedLink() {
    remove();
}

void PublishedLink::remove() {
    if (path_.empty()) {
        return;
    }
    std::error_code ec;
    if (fs::read_symlink(path_, ec) == fs::path(target_) && !ec) {
        ::unlink(path_.c_str());
    }
    // The empty path marks the link as dealt with, so the destructor does nothing after an
    // explicit remove.
    path_.clear();
}

}  // namespace tq8sim
