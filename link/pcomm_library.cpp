// The binding of the eleven serial-port routines to the library file, made
// lazily: the file is loaded at the first call of any routine, and each
// routine is looked up by its name at its own first call and then kept.
#include <bit>
#include <string>
#include <utility>

#include "link/pcomm_api.h"
#include "loader/shared_library.h"
#include "pcomm.h"

namespace serial {

namespace {

#ifdef _WIN32
constexpr const char* kSystemLibrary = "PComm.dll";
#else
constexpr const char* kSystemLibrary = "libpcomm.so";
#endif

using loader::LibraryHandle;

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
            loader::closeLibrary(lib_);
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

    // A file named by its path, or found beside the program, is checked to
    // be whole before the loader maps it.
    LibraryHandle load() const {
        if (libraryName_.find(loader::kPathSeparator) != std::string::npos) {
            return opened(libraryName_, loader::loadFile(libraryName_));
        }
        const std::string folder = loader::executableFolder();
        if (!folder.empty() && loader::standsThere(folder + libraryName_)) {
            const std::string path = folder + libraryName_;
            return opened(path, loader::loadFile(path));
        }
        return opened(libraryName_, loader::loadByName(libraryName_));
    }

    // The library a load gave, or the error that names what failed and why.
    static LibraryHandle opened(const std::string& name, const loader::LoadResult& loaded) {
        if (loaded.library == nullptr) {
            throw loadError(name, loaded.error);
        }
        return loaded.library;
    }

    static PcommBindingError loadError(const std::string& name, const std::string& reason) {
        return PcommBindingError("cannot load the serial-port library " + name + ": " + reason);
    }

    template <typename Fn>
    Fn bound(Routine<Fn>& routine) {
        if (routine.fn == nullptr) {
            void* address = loader::findRoutine(library(), routine.name);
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
