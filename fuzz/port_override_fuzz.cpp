// The per-user port override read from a file or a symbolic link of any
// content: the device path it gives is never empty and holds no NUL byte (the
// open would go to another file than the one named), a file's holds no line
// break, and an entry that stands is never passed over for the fixed table.
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "fuzz_check.h"
#include "port_map.h"

namespace {

constexpr std::int32_t kPort = 7;
std::string entryPath;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    char folder[] = "/tmp/tq8-fuzz-port-override.XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        std::abort();
    }
    setenv("XDG_CONFIG_HOME", folder, 1);
    const std::string pcomm = std::string(folder) + "/pcomm";
    mkdir(pcomm.c_str(), 0700);
    entryPath = pcomm::overrideEntryPath(kPort);
    return 0;
}

// The first byte chooses the entry's form: even a file, odd a symbolic link;
// the rest is the file's content or the link's target.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    unlink(entryPath.c_str());
    const std::string content(reinterpret_cast<const char*>(data) + 1, size - 1);
    const bool link = (data[0] & 1) != 0;
    if (link) {
        // A link's target ends at its first NUL byte; one the system refuses
        // (empty, too long) leaves no entry, and the fixed table answers.
        if (symlink(content.c_str(), entryPath.c_str()) != 0) {
            TQ8_FUZZ_CHECK(pcomm::devicePathFor(kPort) == pcomm::fixedDevicePath(kPort));
            return 0;
        }
    } else {
        std::ofstream(entryPath, std::ios::binary) << content;
    }
    const std::optional<std::string> path = pcomm::devicePathFor(kPort);
    if (path) {
        TQ8_FUZZ_CHECK(!path->empty());
        TQ8_FUZZ_CHECK(path->find('\0') == std::string::npos);
        // A file names its device on its first line; a link's target may be
        // any name the file system takes.
        TQ8_FUZZ_CHECK(link || path->find('\n') == std::string::npos);
        // An entry that stands is never passed over for the fixed table.
        TQ8_FUZZ_CHECK(*path != pcomm::fixedDevicePath(kPort) ||
                       content.find(*path) != std::string::npos);
    }
    return 0;
}
