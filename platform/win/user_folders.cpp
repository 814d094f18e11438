/*
 * Finds the user's configuration and data folders from the environment or the home directory; the
 * paths are only put together as text, and no folder is created.
 */
#include "win/user_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace win {

namespace {

std::string homeFolder() {
    const char* home = std::getenv("HOME");
    // HOME unset or empty: the directory in the user's password entry serves instead, and without
    // an entry the result is empty.
    if (home == nullptr || home[0] == '\0') {
        const passwd* entry = getpwuid(getuid());
        home = entry != nullptr ? entry->pw_dir : nullptr;
    }
    return home != nullptr ? home : "";
}

std::string xdgFolder(const char* variable, const char* underHome) {
    const char* value = std::getenv(variable);
    if (value != nullptr && value[0] == '/') {
        return value;
    }
    return homeFolder() + '/' + underHome;
}

}  // namespace

std::string configHome() {
    return xdgFolder("XDG_CONFIG_HOME", ".config");
}

std::string dataHome() {
    return xdgFolder("XDG_DATA_HOME", ".local/share");
}

}  // namespace win
