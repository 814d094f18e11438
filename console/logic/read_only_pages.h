// Giving back the memory pages of read-only data that has been read, such as
// a picture compiled into the program once it has been drawn.
#pragma once

#include <cstddef>

namespace console {

// Unmaps from this process the whole memory pages inside [data, data + size)
// when the block lies in a read-only segment of the program or of one of its
// libraries. Those pages hold the file's own bytes, which the system keeps
// cached, so a later read maps them again with the same content: nothing is
// lost. Any other block (heap, stack, writable data, a block of no loaded
// file) is left as it is. True when pages were given back.
bool releaseReadOnlyPages(const void* data, std::size_t size);

}  // namespace console
