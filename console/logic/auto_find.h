// The auto-find front end's plain parts: what its button clears, the probe it
// hands the detector, and the monitor lines of the detector's events.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "console/logic/control_update.h"
#include "link/frame_codec.h"

namespace console {

// CH1, just1 and fhGPRSaddr get one space, bt its first entry ("不支持").
std::span<const ControlUpdate> autoFindClears();

// 00 03 00 00 00 05 and its CRC: a read of five registers from 0x0000 at the
// broadcast address. Its answer is never decoded.
serial::Frame autoFindProbe();

// The monitor lines, without the CR LF that the append adds.
// "开始检测: COM-1, 波特率 = 300"
std::string startDetectLine(std::int32_t port, std::int32_t rate);
// "完成检测: COM-1, 波特率 = 300, 通讯正常" (answered) or "..., 通讯超时".
std::string endDetectLine(std::int32_t port, std::int32_t rate, bool answered);
// "收到: ", CR LF, four spaces, the answer's frame text.
std::string recvDataLine(const std::string& frameText);
inline constexpr const char* kAllOKLine = "检测完成!";

}  // namespace console
