// Loading a library file at run time and finding its routines by name: the
// system's own loader behind one small interface, a file of its own for each
// kind of system (shared_library_posix.cpp, shared_library_windows.cpp).
#pragma once

#include <string>

namespace loader {

// A loaded library; nullptr for none.
using LibraryHandle = void*;

// What separates folders in a path on this system.
#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

// The folder of the running program, with its trailing separator; "" when
// it cannot be told.
std::string executableFolder();

// Whether anything stands under that name, a dangling link included: it is
// the file meant, and its failure to load is the one to report.
bool standsThere(const std::string& path);

// A load's library, or nullptr and why not.
struct LoadResult {
    LibraryHandle library = nullptr;
    std::string error;
};

// Loads the file at path once it has been found whole (a file cut short can
// kill the program when the loader maps it); the reason names no path.
LoadResult loadFile(const std::string& path);

// Loads a library by bare name, wherever the system's library search finds it.
LoadResult loadByName(const std::string& name);

// The routine's address in the library, or nullptr.
void* findRoutine(LibraryHandle library, const char* name);

void closeLibrary(LibraryHandle library);

}  // namespace loader
