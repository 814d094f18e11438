// The one send step of every request button, and the monitor's entry texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "console/logic/control_update.h"
#include "link/frame_codec.h"

namespace console {

// The frame of a frame text: its bytes with the CRC-16 appended, low byte
// first. Frame texts come only from the request tables, which are always well
// formed; a malformed one throws std::invalid_argument.
serial::Frame frameWithCrc(std::string_view frameText);

// Monitor entries, handed to the append step, which adds the closing CR LF:
// "发送: " CR LF and the frame's hexadecimal text; "接收: " likewise.
std::string sendEntry(const serial::Frame& frame);
std::string receiveEntry(const serial::Frame& frame);

// What sending a frame text does. With the port open: write bytes, then (when
// the monitor is on) append monitorEntry. With the port closed: show notice
// ("串口未打开!") and write nothing. The bytes are built before the port is
// looked at.
struct SendPlan {
    std::optional<serial::Frame> bytes;  // set when the port is open
    std::string monitorEntry;            // set with bytes
    std::optional<Notice> notice;        // set when the port is closed
    bool operator==(const SendPlan&) const = default;
};

SendPlan planSend(std::string_view frameText, bool portOpen);

}  // namespace console
