#include "console/logic/read_only_pages.h"

#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace console {

namespace {

struct Block {
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
    bool readOnly = false;
};

// An object with text relocations has the loader write into segments that
// its program headers call read-only.
bool hasTextRelocations(const dl_phdr_info& info) {
    for (ElfW(Half) i = 0; i < info.dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info.dlpi_phdr[i];
        if (segment.p_type != PT_DYNAMIC) {
            continue;
        }
        for (const auto* d = reinterpret_cast<const ElfW(Dyn)*>(info.dlpi_addr + segment.p_vaddr);
             d->d_tag != DT_NULL; ++d) {
            if (d->d_tag == DT_TEXTREL || (d->d_tag == DT_FLAGS && (d->d_un.d_val & DF_TEXTREL))) {
                return true;
            }
        }
    }
    return false;
}

// Whether the block lies wholly inside a loaded segment that is neither
// writable nor ever written by the loader. A RELRO range is writable in its
// program header (the loader writes relocations there before it protects it).
int findReadOnlySegment(dl_phdr_info* info, std::size_t, void* data) {
    auto* block = static_cast<Block*>(data);
    for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD) {
            continue;
        }
        const std::uintptr_t begin = info->dlpi_addr + segment.p_vaddr;
        const std::uintptr_t end = begin + segment.p_filesz;
        if (block->begin >= begin && block->end <= end) {
            block->readOnly = (segment.p_flags & PF_W) == 0 && !hasTextRelocations(*info);
            return 1;
        }
    }
    return 0;
}

}  // namespace

bool releaseReadOnlyPages(const void* data, std::size_t size) {
    const long pageSize = sysconf(_SC_PAGESIZE);
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    if (data == nullptr || pageSize <= 0 || size > UINTPTR_MAX - begin) {
        return false;
    }
    Block block{begin, begin + size};
    dl_iterate_phdr(findReadOnlySegment, &block);
    if (!block.readOnly) {
        return false;
    }
    const auto page = static_cast<std::uintptr_t>(pageSize);
    const std::uintptr_t first = (block.begin + page - 1) / page * page;
    const std::uintptr_t last = block.end / page * page;
    if (first >= last) {
        return false;
    }
    // On a read-only mapping of a file this only unmaps: the next read maps
    // the cached file page again.
    return madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED) == 0;
}

}  // namespace console
