/*
 * Builds a request's bytes from its frame text and words the monitor entries. planSend makes the
 * frame before it looks at the port, so malformed text throws even when the port is closed.
 */
#include "console/logic/send_command.h"

#include <cstdint>
#include <stdexcept>
#include <utility>

namespace console {

serial::Frame frameWithCrc(std::string_view frameText) {
    std::optional<serial::Frame> parsed = serial::GetByteArrForHexString(frameText, " ");
    // GetCRC counts bytes in 16 bits; no request comes anywhere near that.
    if (!parsed || parsed->size() > static_cast<std::size_t>(INT16_MAX)) {
        throw std::invalid_argument("malformed frame text: " + std::string(frameText));
    }
    serial::Frame frame = std::move(*parsed);
    const auto n = frame.size();
    // Room for the CRC is made first, because GetCRC writes through references into the frame. The
    // count passed stays n, which keeps the two new bytes out of the sum.
    frame.resize(n + 2);
    serial::GetCRC(frame, static_cast<std::int16_t>(n), frame[n], frame[n + 1]);
    return frame;
}

std::string sendEntry(const serial::Frame& frame) {
    return "发送: \r\n" + serial::GetHEXString(frame);
}

std::string receiveEntry(const serial::Frame& frame) {
    return "接收: \r\n" + serial::GetHEXString(frame);
}

SendPlan planSend(std::string_view frameText, bool portOpen) {
    serial::Frame frame = frameWithCrc(frameText);
    if (!portOpen) {
        return {.bytes = std::nullopt,
                .monitorEntry = {},
                .notice = Notice{"串口未打开!", forms::MessageIcon::Information}};
    }
    // Made before the frame is moved into the plan, while its bytes are still there.
    std::string entry = sendEntry(frame);
    return {.bytes = std::move(frame), .monitorEntry = std::move(entry), .notice = std::nullopt};
}

}  // namespace console
