#include "open_port_table.h"

#include <array>
#include <optional>

#include "pcomm.h"
#include "port_map.h"

namespace pcomm {

namespace {

// Slot n - 1 holds port n; an empty slot is a closed port.
std::array<std::optional<OpenPort>, kLastPort>& table() {
    static std::array<std::optional<OpenPort>, kLastPort> ports;
    return ports;
}

}  // namespace

OpenPort* findOpenPort(std::int32_t port) {
    if (!isPortNumber(port)) {
        return nullptr;
    }
    std::optional<OpenPort>& slot = table()[static_cast<std::size_t>(port - kFirstPort)];
    return slot ? &*slot : nullptr;
}

bool addOpenPort(std::int32_t port, int fd, const LineSnapshot& found) {
    if (!isPortNumber(port) || findOpenPort(port) != nullptr) {
        return false;
    }
    table()[static_cast<std::size_t>(port - kFirstPort)] =
        OpenPort{fd, kDefaultWriteTimeoutMs, found};
    return true;
}

void removeOpenPort(std::int32_t port) {
    if (isPortNumber(port)) {
        table()[static_cast<std::size_t>(port - kFirstPort)].reset();
    }
}

OpenPort* openPortFor(std::int32_t port, std::int32_t& error) {
    if (!isPortNumber(port)) {
        error = PCOMM_EBADPORT;
        return nullptr;
    }
    OpenPort* entry = findOpenPort(port);
    if (entry == nullptr) {
        error = PCOMM_ENOTOPEN;
    }
    return entry;
}

}  // namespace pcomm
