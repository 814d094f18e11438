// The binding of the eleven serial-port routines to the library file, made
// lazily: the file is loaded at the first call of any routine, and each
// routine is looked up by its name at its own first call and then kept.
#include <bit>
#include <optional>
#include <string>
#include <utility>

#include "link/pcomm_api.h"
#include "pcomm.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>

#include "link/shared_object_check.h"
#endif

namespace serial {

namespace {

#ifdef _WIN32
constexpr const char* kSystemLibrary = "PComm.dll";
using LibraryHandle = HMODULE;

std::string executableFolder() {
    char path[MAX_PATH] = {};
    const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path, n);
    const std::size_t slash = folder.find_last_of("\\/");
    return slash == std::string::npos ? std::string{} : folder.substr(0, slash + 1);
}

LibraryHandle openLibrary(const std::string& path) {
    return LoadLibraryA(path.c_str());
}
void* findRoutine(LibraryHandle lib, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(lib, name));
}
void closeLibrary(LibraryHandle lib) {
    FreeLibrary(lib);
}
std::string lastLoadError() {
    return "error " + std::to_string(GetLastError());
}
bool standsThere(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}
std::optional<std::string> fileProblem(const std::string&) {
    return std::nullopt;
}
constexpr char kSeparator = '\\';
#else
constexpr const char* kSystemLibrary = "libpcomm.so";
using LibraryHandle = void*;

// The folder of the running program, with its trailing '/'; "" when unknown.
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

LibraryHandle openLibrary(const std::string& path) {
    return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}
void* findRoutine(LibraryHandle lib, const char* name) {
    return dlsym(lib, name);
}
void closeLibrary(LibraryHandle lib) {
    dlclose(lib);
}
std::string lastLoadError() {
    const char* text = dlerror();
    return text != nullptr ? text : "unknown error";
}
// Anything under that name, a dangling link included: it is the file meant.
bool standsThere(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0;
}
std::optional<std::string> fileProblem(const std::string& path) {
    return sharedObjectProblem(path);
}
constexpr char kSeparator = '/';
#endif

// One routine: its name and, once found, its address.
template <typename Fn>
struct Routine {
    const char* name;
    Fn fn = nullptr;
};

class LibraryPcomm final : public PcommApi {
  public:
    explicit LibraryPcomm(std::string libraryName) : libraryName_(std::move(libraryName)) {}
    ~LibraryPcomm() override {
        if (lib_ != nullptr) {
            closeLibrary(lib_);
        }
    }
    LibraryPcomm(const LibraryPcomm&) = delete;
    LibraryPcomm& operator=(const LibraryPcomm&) = delete;

    std::int32_t sio_open(std::int32_t port) override { return bound(open_)(port); }
    std::int32_t sio_close(std::int32_t port) override { return bound(close_)(port); }
    std::int32_t sio_ioctl(std::int32_t port, std::int32_t baud, std::int32_t mode) override {
        return bound(ioctl_)(port, baud, mode);
    }
    std::int32_t sio_flowctrl(std::int32_t port, std::int32_t mode) override {
        return bound(flowctrl_)(port, mode);
    }
    std::int32_t sio_DTR(std::int32_t port, std::int32_t mode) override {
        return bound(dtr_)(port, mode);
    }
    std::int32_t sio_RTS(std::int32_t port, std::int32_t mode) override {
        return bound(rts_)(port, mode);
    }
    std::int32_t sio_read(std::int32_t port, unsigned char* buf, std::int32_t len) override {
        return bound(read_)(port, buf, len);
    }
    std::int32_t sio_write(std::int32_t port, const unsigned char* buf, std::int32_t len) override {
        return bound(write_)(port, buf, len);
    }
    std::int32_t sio_getbaud(std::int32_t port) override { return bound(getbaud_)(port); }
    std::int32_t sio_GetWriteTimeouts(std::int32_t port, std::int32_t* timeout_ms) override {
        return bound(getWriteTimeouts_)(port, timeout_ms);
    }
    std::int32_t sio_SetWriteTimeouts(std::int32_t port, std::int32_t timeout_ms) override {
        return bound(setWriteTimeouts_)(port, timeout_ms);
    }

  private:
    // Loads the file on the first call: the one beside the program when one
    // stands there (its failure is the one reported), else wherever the
    // system's library search finds it. A failed load is tried again at the
    // next call.
    LibraryHandle library() {
        if (lib_ == nullptr) {
            lib_ = load();
        }
        return lib_;
    }

    LibraryHandle load() const {
        if (libraryName_.find(kSeparator) != std::string::npos) {
            return loadFile(libraryName_);
        }
        const std::string folder = executableFolder();
        if (!folder.empty() && standsThere(folder + libraryName_)) {
            return loadFile(folder + libraryName_);
        }
        LibraryHandle lib = openLibrary(libraryName_);
        if (lib == nullptr) {
            throw loadError(libraryName_, lastLoadError());
        }
        return lib;
    }

    // A file the loader is not handed unless it is whole: a truncated one
    // would end the program with a bus error at its first touch.
    static LibraryHandle loadFile(const std::string& path) {
        if (const std::optional<std::string> problem = fileProblem(path)) {
            throw loadError(path, *problem);
        }
        LibraryHandle lib = openLibrary(path);
        if (lib == nullptr) {
            std::string reason = lastLoadError();
            // The loader's text starts with the path, which the message names already.
            if (reason.starts_with(path + ": ")) {
                reason.erase(0, path.size() + 2);
            }
            throw loadError(path, reason);
        }
        return lib;
    }

    static PcommBindingError loadError(const std::string& name, const std::string& reason) {
        return PcommBindingError("cannot load the serial-port library " + name + ": " + reason);
    }

    template <typename Fn>
    Fn bound(Routine<Fn>& routine) {
        if (routine.fn == nullptr) {
            void* address = findRoutine(library(), routine.name);
            if (address == nullptr) {
                throw PcommBindingError("the serial-port library " + libraryName_ +
                                        " has no routine " + routine.name);
            }
            routine.fn = std::bit_cast<Fn>(address);
        }
        return routine.fn;
    }

    std::string libraryName_;
    LibraryHandle lib_ = nullptr;
    Routine<decltype(&::sio_open)> open_{"sio_open"};
    Routine<decltype(&::sio_close)> close_{"sio_close"};
    Routine<decltype(&::sio_ioctl)> ioctl_{"sio_ioctl"};
    Routine<decltype(&::sio_flowctrl)> flowctrl_{"sio_flowctrl"};
    Routine<decltype(&::sio_DTR)> dtr_{"sio_DTR"};
    Routine<decltype(&::sio_RTS)> rts_{"sio_RTS"};
    Routine<decltype(&::sio_read)> read_{"sio_read"};
    Routine<decltype(&::sio_write)> write_{"sio_write"};
    Routine<decltype(&::sio_getbaud)> getbaud_{"sio_getbaud"};
    Routine<decltype(&::sio_GetWriteTimeouts)> getWriteTimeouts_{"sio_GetWriteTimeouts"};
    Routine<decltype(&::sio_SetWriteTimeouts)> setWriteTimeouts_{"sio_SetWriteTimeouts"};
};

}  // namespace

PcommApi& systemPcomm() {
    // Never destroyed: port objects released during program exit may still call it.
    static LibraryPcomm* const binding = new LibraryPcomm(kSystemLibrary);
    return *binding;
}

std::unique_ptr<PcommApi> makeLibraryPcomm(std::string libraryName) {
    return std::make_unique<LibraryPcomm>(std::move(libraryName));
}

}  // namespace serial
