// The look at a library file before it is loaded, over a file of any bytes:
// it never reads outside the file or fails in itself, and it passes nothing
// shorter than an ELF header.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "fuzz_check.h"
#include "loader/shared_object_check.h"

namespace {

int fileFd = -1;
std::string filePath;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    fileFd = memfd_create("tq8-fuzz-library", MFD_CLOEXEC);
    if (fileFd < 0) {
        std::abort();
    }
    filePath = "/proc/self/fd/" + std::to_string(fileFd);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (ftruncate(fileFd, 0) != 0 ||
        (size > 0 && pwrite(fileFd, data, size, 0) != static_cast<ssize_t>(size))) {
        std::abort();
    }
    const std::optional<std::string> problem = loader::sharedObjectProblem(filePath);
    if (!problem) {
        TQ8_FUZZ_CHECK(size >= 64);
    } else {
        TQ8_FUZZ_CHECK(!problem->empty());
    }
    return 0;
}
