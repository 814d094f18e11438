#include "loader/shared_object_check.h"

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

namespace loader {

namespace {

using Header = ElfW(Ehdr);
using ProgramHeader = ElfW(Phdr);

constexpr unsigned char kClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
constexpr unsigned char kByteOrder =
    __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB;

#if defined(__x86_64__)
constexpr std::uint16_t kMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr std::uint16_t kMachine = EM_AARCH64;
#elif defined(__i386__)
constexpr std::uint16_t kMachine = EM_386;
#elif defined(__arm__)
constexpr std::uint16_t kMachine = EM_ARM;
#elif defined(__riscv)
constexpr std::uint16_t kMachine = EM_RISCV;
#elif defined(__powerpc64__)
constexpr std::uint16_t kMachine = EM_PPC64;
#elif defined(__s390x__)
constexpr std::uint16_t kMachine = EM_S390;
#else
#error "the ELF machine number of this processor is not known here"
#endif

const char* className(unsigned char elfClass) {
    switch (elfClass) {
        case ELFCLASS32:
            return "32-bit";
        case ELFCLASS64:
            return "64-bit";
        default:
            return "unknown-class";
    }
}

// Reads exactly n bytes at offset; false on a short read or an error.
bool readAt(int fd, std::uint64_t offset, void* buffer, std::size_t n) {
    auto* out = static_cast<unsigned char*>(buffer);
    while (n > 0) {
        const ssize_t got = pread(fd, out, n, static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return false;
        }
        out += got;
        offset += static_cast<std::uint64_t>(got);
        n -= static_cast<std::size_t>(got);
    }
    return true;
}

// The message for a part of the file [offset, offset + size) that the file
// does not hold in full.
std::string endsBefore(std::uint64_t fileSize, const char* what, std::uint64_t offset,
                       std::uint64_t size) {
    const std::string end =
        size > UINT64_MAX - offset ? "beyond 2^64" : "at byte " + std::to_string(offset + size);
    return "the file ends at byte " + std::to_string(fileSize) + ", before the end of " + what +
           " " + end + " (a truncated file?)";
}

// Everything after the header: the program headers and the loadable segments.
std::optional<std::string> segmentProblem(int fd, const Header& header, std::uint64_t fileSize) {
    if (header.e_phentsize != sizeof(ProgramHeader) || header.e_phnum == 0 ||
        header.e_phnum == PN_XNUM) {
        return "its program header table is missing or not in the form this program reads";
    }
    const std::uint64_t tableSize = std::uint64_t{header.e_phnum} * sizeof(ProgramHeader);
    if (header.e_phoff > fileSize || tableSize > fileSize - header.e_phoff) {
        return endsBefore(fileSize, "its program header table", header.e_phoff, tableSize);
    }
    std::vector<ProgramHeader> table(header.e_phnum);
    if (!readAt(fd, header.e_phoff, table.data(), tableSize)) {
        return std::string("its program header table cannot be read");
    }
    bool loadable = false;
    for (const ProgramHeader& segment : table) {
        if (segment.p_type != PT_LOAD) {
            continue;
        }
        loadable = true;
        if (segment.p_offset > fileSize || segment.p_filesz > fileSize - segment.p_offset) {
            return endsBefore(fileSize, "a loadable segment", segment.p_offset, segment.p_filesz);
        }
    }
    if (!loadable) {
        return std::string("it has no loadable segment");
    }
    return std::nullopt;
}

std::optional<std::string> headerProblem(const Header& header) {
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) {
        return std::string("it is not an ELF file");
    }
    if (header.e_ident[EI_CLASS] != kClass) {
        return std::string("it is a ") + className(header.e_ident[EI_CLASS]) +
               " ELF file; this program is " + className(kClass);
    }
    if (header.e_ident[EI_DATA] != kByteOrder) {
        return std::string("its byte order is not this machine's");
    }
    if (header.e_type != ET_DYN) {
        return "it is no shared object (ELF type " + std::to_string(header.e_type) + ")";
    }
    if (header.e_machine != kMachine) {
        return "it is built for another processor (ELF machine " +
               std::to_string(header.e_machine) + ", this program's is " +
               std::to_string(kMachine) + ")";
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> sharedObjectProblem(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::string(std::strerror(errno));
    }
    std::optional<std::string> problem;
    struct stat info {};
    Header header{};
    if (fstat(fd, &info) != 0) {
        problem = std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        problem = "it is not a regular file";
    } else if (static_cast<std::uint64_t>(info.st_size) < sizeof header) {
        problem = "the file is " + std::to_string(info.st_size) +
                  " bytes long, too short for an ELF header";
    } else if (!readAt(fd, 0, &header, sizeof header)) {
        problem = "its header cannot be read";
    } else {
        problem = headerProblem(header);
        if (!problem) {
            problem = segmentProblem(fd, header, static_cast<std::uint64_t>(info.st_size));
        }
    }
    close(fd);
    return problem;
}

}  // namespace loader
