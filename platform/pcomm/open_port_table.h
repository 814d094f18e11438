// The ports this program holds open, by port number.
#ifndef TQ8_PCOMM_OPEN_PORT_TABLE_H
#define TQ8_PCOMM_OPEN_PORT_TABLE_H

#include <cstdint>

#include "custom_rate.h"

namespace pcomm {

// Write time-out of a port whose time-out was never set, in ms.
constexpr std::int32_t kDefaultWriteTimeoutMs = 1000;

struct OpenPort {
    int fd = -1;
    std::int32_t writeTimeoutMs = kDefaultWriteTimeoutMs;
    // The line's settings as the open found them, put back by the close.
    LineSnapshot found;
};

// The entry of an open port, or nullptr (also for numbers outside 1..100).
OpenPort* findOpenPort(std::int32_t port);

// Records a freshly opened descriptor with the settings its line had before
// the open; false when the number is outside 1..100 or already taken.
bool addOpenPort(std::int32_t port, int fd, const LineSnapshot& found);

// Forgets the entry; the caller has closed (or is closing) its descriptor.
void removeOpenPort(std::int32_t port);

// Looks up the open port a routine acts on: the entry, or nullptr with
// `error` set to PCOMM_EBADPORT or PCOMM_ENOTOPEN.
OpenPort* openPortFor(std::int32_t port, std::int32_t& error);

}  // namespace pcomm

#endif
