// The library loader of Windows: LoadLibraryA by path or by name.
#include <windows.h>

#include "loader/shared_library.h"

namespace loader {

namespace {

LoadResult open(const std::string& path) {
    HMODULE library = LoadLibraryA(path.c_str());
    if (library == nullptr) {
        return {nullptr, "error " + std::to_string(GetLastError())};
    }
    return {reinterpret_cast<LibraryHandle>(library), {}};
}

}  // namespace

std::string executableFolder() {
    char path[MAX_PATH] = {};
    const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path, n);
    const std::size_t slash = folder.find_last_of("\\/");
    return slash == std::string::npos ? std::string{} : folder.substr(0, slash + 1);
}

bool standsThere(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

LoadResult loadFile(const std::string& path) {
    return open(path);
}

LoadResult loadByName(const std::string& name) {
    return open(name);
}

void* findRoutine(LibraryHandle library, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

void closeLibrary(LibraryHandle library) {
    FreeLibrary(static_cast<HMODULE>(library));
}

}  // namespace loader
