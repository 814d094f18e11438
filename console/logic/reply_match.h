// Which replies answer the pending request: the station, function code and,
// for a read, the register count that a reply must carry, taken from the
// request's own frame when it is stored with its request code.
#pragma once

#include <cstdint>
#include <optional>

#include "link/frame_codec.h"

namespace console {

struct RequestHeader {
    std::uint8_t station = 0;  // 0, the broadcast address: a module answers with its own
    std::uint8_t function = 0;
    std::uint16_t registers = 0;  // registers a read asks for; 0 for any other function
    bool operator==(const RequestHeader&) const = default;
};

// The header of a request frame (its CRC, if any, is not looked at); none for
// a frame too short to name its station and function, or a read without its
// register count.
std::optional<RequestHeader> requestHeader(const serial::Frame& request);

// Whether a reply whose CRC is right answers request: the request's station
// (any station for a broadcast), the request's function code (so an exception
// reply, with bit 7 set, answers nothing), and for a read a byte count (byte 2)
// of twice the registers asked. The CRC bytes are never read as one of these.
bool answers(const serial::Frame& reply, const RequestHeader& request);

}  // namespace console
