#include "console/logic/reply_match.h"

namespace console {

namespace {

constexpr std::uint8_t kBroadcast = 0;
constexpr std::uint8_t kReadHoldingRegisters = 0x03;
constexpr std::size_t kCrcBytes = 2;

// Bytes of a frame: 0 station, 1 function; a read request's 4 and 5 its
// register count, a read reply's 2 its byte count.
constexpr std::size_t kStation = 0;
constexpr std::size_t kFunction = 1;
constexpr std::size_t kByteCount = 2;
constexpr std::size_t kCountHigh = 4;
constexpr std::size_t kCountLow = 5;

}  // namespace

std::optional<RequestHeader> requestHeader(const serial::Frame& request) {
    if (request.size() <= kFunction) {
        return std::nullopt;
    }
    RequestHeader header{.station = request[kStation], .function = request[kFunction]};
    if (header.function == kReadHoldingRegisters) {
        if (request.size() <= kCountLow) {
            return std::nullopt;
        }
        header.registers =
            static_cast<std::uint16_t>(request[kCountHigh] * 256 + request[kCountLow]);
    }
    return header;
}

bool answers(const serial::Frame& reply, const RequestHeader& request) {
    // Only bytes in front of the CRC are the reply's own.
    const std::size_t own = reply.size() < kCrcBytes ? 0 : reply.size() - kCrcBytes;
    if (own <= kFunction) {
        return false;
    }
    if (request.station != kBroadcast && reply[kStation] != request.station) {
        return false;
    }
    if (reply[kFunction] != request.function) {
        return false;
    }
    if (request.function != kReadHoldingRegisters) {
        return true;
    }
    return own > kByteCount && reply[kByteCount] == 2 * request.registers;
}

}  // namespace console
