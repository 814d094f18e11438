// The library loader of POSIX systems: dlopen, after a look at the file.
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <optional>

#include "loader/shared_library.h"
#include "loader/shared_object_check.h"

namespace loader {

namespace {

std::string lastLoadError() {
    const char* text = dlerror();
    return text != nullptr ? text : "unknown error";
}

LoadResult open(const std::string& path) {
    LibraryHandle library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        return {nullptr, lastLoadError()};
    }
    return {library, {}};
}

}  // namespace

std::string executableFolder() {
    char path[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path);
    if (n <= 0 || static_cast<std::size_t>(n) >= sizeof path) {
        return {};
    }
    std::string folder(path, static_cast<std::size_t>(n));
    const std::size_t slash = folder.rfind('/');
    return slash == std::string::npos ? std::string{} : folder.substr(0, slash + 1);
}

bool standsThere(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0;
}

LoadResult loadFile(const std::string& path) {
    if (const std::optional<std::string> problem = sharedObjectProblem(path)) {
        return {nullptr, *problem};
    }
    LoadResult result = open(path);
    // The loader's text starts with the path, which the caller names already.
    if (result.library == nullptr && result.error.starts_with(path + ": ")) {
        result.error.erase(0, path.size() + 2);
    }
    return result;
}

LoadResult loadByName(const std::string& name) {
    return open(name);
}

void* findRoutine(LibraryHandle library, const char* name) {
    return dlsym(library, name);
}

void closeLibrary(LibraryHandle library) {
    dlclose(library);
}

}  // namespace loader
