#include "console/logic/auto_find.h"

#include <array>

#include "console/logic/send_command.h"

namespace console {

namespace {

const std::array<ControlUpdate, 4> kClears = {
    SetText{"CH1", " "},
    SelectEntry{"bt", 0},
    SetText{"just1", " "},
    SetText{"fhGPRSaddr", " "},
};

std::string probeLine(const char* heading, std::int32_t port, std::int32_t rate) {
    return std::string(heading) + std::to_string(port) + ", 波特率 = " + std::to_string(rate);
}

}  // namespace

std::span<const ControlUpdate> autoFindClears() {
    return kClears;
}

serial::Frame autoFindProbe() {
    return frameWithCrc("00 03 00 00 00 05");
}

std::string startDetectLine(std::int32_t port, std::int32_t rate) {
    return probeLine("开始检测: COM-", port, rate);
}

std::string endDetectLine(std::int32_t port, std::int32_t rate, bool answered) {
    return probeLine("完成检测: COM-", port, rate) + (answered ? ", 通讯正常" : ", 通讯超时");
}

std::string recvDataLine(const std::string& frameText) {
    return "收到: \r\n    " + frameText;
}

}  // namespace console
