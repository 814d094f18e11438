// The receive path: a reply whose CRC is right is logged, and when it answers
// the pending request it is interpreted by the request code at fixed byte
// positions.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/logic/control_update.h"
#include "console/logic/edition_profile.h"
#include "console/logic/reply_match.h"
#include "link/frame_codec.h"

namespace console {

// The pending code while a detection owns the link: the window neither takes
// the received bytes nor decodes.
inline constexpr std::int32_t kDetectionCode = -1;

// The register's signed value from its high byte a and low byte B.
void byte_to_Integer(float& Nums, std::uint8_t a, std::uint8_t B);

// n / 10 with one decimal only when the tenths digit is not 0: 253 -> "25.3",
// 250 -> "25", 5 -> "0.5", -1 -> "-0.1", -32768 -> "-3276.8".
std::string tenthsText(int n);

// 0..65535 in decimal digits.
std::string numberText(unsigned n);

enum class StepKind {
    Temperature,  // tenths text, errorText for -2048
    Offset,       // tenths text, no error value
    Number,       // number text of the unsigned word
    ListWord,     // list position = the whole word
    ListByte,     // list position = the low byte; the high byte is not read
    ModuleBaud,   // as ListByte into bt, whose "43000" shows as "9600"
    ResetCheck,   // "复位成功" when the word equals the reset guard value
    StopTimer,    // disables the named timer; reads no bytes
};

// One step of a code's decoding; a code's steps run in table order. Every step
// reads the register value at bytes (high, high + 1).
struct DecodeStep {
    std::int32_t code;
    StepKind kind;
    std::string_view control;
    int high;
    std::string_view errorText = "错误";
};

std::span<const DecodeStep> decodeSteps();

enum class ReplyDisposition {
    StandAside,  // detection code: nothing taken, nothing done
    Dropped,     // fewer than two bytes, or a wrong CRC: nothing changes, nothing logged
    Accepted,    // RecvOK becomes true; decoded only when it answers the request
};

// Apply updates in order (a ShowNotice is modal), then, when the monitor is on,
// append monitorEntry. Bytes a step needs that the reply lacks, and list
// positions outside the list, skip that step (the reply's own CRC bytes count as
// missing: a reply cut short of its byte count fills only what it holds): its
// control keeps what it shows.
struct ReplyOutcome {
    ReplyDisposition disposition = ReplyDisposition::Dropped;
    std::vector<ControlUpdate> updates;
    std::optional<std::string> monitorEntry;  // the "接收: " entry, set when accepted
    std::optional<float> curValue;  // value of the reply's last temperature or offset step
};

// received: all bytes the serial-port object gathered since it was last asked.
// request: the header stored with pendingCode; without one, or when the reply
// does not answer it, an accepted reply is only logged.
ReplyOutcome ParseReply(std::int32_t pendingCode, const std::optional<RequestHeader>& request,
                        const serial::Frame& received, const EditionProfile& edition);

}  // namespace console
