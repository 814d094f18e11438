// Which device file stands behind a port number.
#ifndef TQ8_PCOMM_PORT_MAP_H
#define TQ8_PCOMM_PORT_MAP_H

#include <cstdint>
#include <optional>
#include <string>

namespace pcomm {

constexpr std::int32_t kFirstPort = 1;
constexpr std::int32_t kLastPort = 100;

constexpr bool isPortNumber(std::int32_t port) {
    return port >= kFirstPort && port <= kLastPort;
}

// The device of the built-in numbering (COM1 -> /dev/ttyS0, COM5 -> /dev/ttyUSB0,
// ...); "" for a number outside 1..100.
std::string fixedDevicePath(std::int32_t port);

// The per-user override entry for a port: <config home>/pcomm/COM<n>, where
// the config home is $XDG_CONFIG_HOME when it is an absolute path, else ~/.config.
std::string overrideEntryPath(std::int32_t port);

// The device a port opens: the override when there is one, else the fixed
// numbering. nullopt when the number is outside 1..100 or the override names
// no device (an empty file, a line holding a NUL byte, a folder): a broken
// override must not fall back to another line.
std::optional<std::string> devicePathFor(std::int32_t port);

}  // namespace pcomm

#endif
