/*
 * Interprets the bytes received after a request. ParseReply first checks the length and the CRC,
 * then whether the reply answers the stored request header, and only then walks the step table for
 * the rows of the pending code. runStep turns two bytes into a control update for each such row.
 * Nothing here touches a control: everything to be shown is collected in the ReplyOutcome, in
 * table order.
 */
#include "console/logic/reply_decoder.h"

#include <array>
#include <cstdlib>
#include <limits>

#include "console/logic/list_entries.h"
#include "console/logic/module_baud_rule.h"
#include "console/logic/send_command.h"
#include "tq8/build_settings.h"

namespace console {

namespace {

using enum StepKind;

// The value a temperature register holds when the sensor is faulty.
constexpr int kSensorError = -2048;

// In a read reply bytes 0 to 2 are station, function and byte count, so the register at index i of
// the block starts at byte 3 + 2 * i. For code 6 the eighth channel is index 7, hence byte 17.
// Rows of one code run from top to bottom, and the last temperature or offset among them leaves
// its value in curValue.
constexpr std::array kDecodeSteps{
    // block read from register 0x0000; no request stores code 1
    DecodeStep{1, Temperature, "CH1", 3, " 错误"},
    DecodeStep{1, Number, "fhGPRSaddr", 5},
    DecodeStep{1, ModuleBaud, "bt", 9},
    DecodeStep{1, Offset, "just1", 11},
    DecodeStep{1, StopTimer, "Timer2", 0},
    // live temperatures
    DecodeStep{2, Temperature, "CH1", 3},
    DecodeStep{3, Temperature, "CH2", 3},
    DecodeStep{4, Temperature, "CH3", 3},
    DecodeStep{5, Temperature, "CH4", 3},
    DecodeStep{11, Temperature, "CH5", 3},
    DecodeStep{12, Temperature, "CH6", 3},
    DecodeStep{13, Temperature, "CH7", 3},
    DecodeStep{14, Temperature, "CH8", 3},
    DecodeStep{6, Temperature, "CH1", 3},
    DecodeStep{6, Temperature, "CH2", 5},
    DecodeStep{6, Temperature, "CH3", 7},
    DecodeStep{6, Temperature, "CH4", 9},
    DecodeStep{6, Temperature, "CH5", 11},
    DecodeStep{6, Temperature, "CH6", 13},
    DecodeStep{6, Temperature, "CH7", 15},
    DecodeStep{6, Temperature, "CH8", 17},
    // echo of the reset write: bytes 4 and 5 hold the value written
    DecodeStep{7, ResetCheck, {}, 4},
    // module settings
    DecodeStep{8, Temperature, "NtcTemp", 3},
    DecodeStep{9, Number, "fhGPRSaddr", 3},
    DecodeStep{10, ModuleBaud, "bt", 3},
    DecodeStep{15, Number, "random_ID", 3},
    DecodeStep{50, ListByte, "usart_stop", 3},
    DecodeStep{51, ListByte, "usart_PS", 3},
    // sensor types
    DecodeStep{20, ListWord, "Array_type_CH1", 3},
    DecodeStep{21, ListWord, "Array_type_CH2", 3},
    DecodeStep{22, ListWord, "Array_type_CH3", 3},
    DecodeStep{23, ListWord, "Array_type_CH4", 3},
    DecodeStep{24, ListWord, "Array_type_CH5", 3},
    DecodeStep{25, ListWord, "Array_type_CH6", 3},
    DecodeStep{26, ListWord, "Array_type_CH7", 3},
    DecodeStep{27, ListWord, "Array_type_CH8", 3},
    DecodeStep{28, ListByte, "Array_type_CH1", 3},
    DecodeStep{28, ListByte, "Array_type_CH2", 5},
    DecodeStep{28, ListByte, "Array_type_CH3", 7},
    DecodeStep{28, ListByte, "Array_type_CH4", 9},
    DecodeStep{28, ListByte, "Array_type_CH5", 11},
    DecodeStep{28, ListByte, "Array_type_CH6", 13},
    DecodeStep{28, ListByte, "Array_type_CH7", 15},
    DecodeStep{28, ListByte, "Array_type_CH8", 17},
    // offsets
    DecodeStep{31, Offset, "just1", 3},
    DecodeStep{32, Offset, "just2", 3},
    DecodeStep{33, Offset, "just3", 3},
    DecodeStep{34, Offset, "just4", 3},
    DecodeStep{35, Offset, "just5", 3},
    DecodeStep{36, Offset, "just6", 3},
    DecodeStep{37, Offset, "just7", 3},
    DecodeStep{38, Offset, "just8", 3},
    DecodeStep{39, Offset, "just1", 3},
    DecodeStep{39, Offset, "just2", 5},
    DecodeStep{39, Offset, "just3", 7},
    DecodeStep{39, Offset, "just4", 9},
    DecodeStep{39, Offset, "just5", 11},
    DecodeStep{39, Offset, "just6", 13},
    DecodeStep{39, Offset, "just7", 15},
    DecodeStep{39, Offset, "just8", 17},
};

struct ListSize {
    std::string_view control;
    std::size_t entries;
};

// Sizes come from the entry tables themselves, so the range check in runStep follows when a list
// gains or loses an entry. A new list that is not a sensor-type list needs a row here, or it is
// measured against the sensor types.
constexpr std::array kListSizes{
    ListSize{"bt", kModuleBaudEntries.size()},
    ListSize{"usart_stop", kModuleStopBitEntries.size()},
    ListSize{"usart_PS", kModuleParityEntries.size()},
};

// Any other list is a sensor-type list, whose entries are the edition's.
std::size_t listEntries(std::string_view control, const EditionProfile& edition) {
    for (const ListSize& list : kListSizes) {
        if (list.control == control) {
            return list.entries;
        }
    }
    return edition.sensorTypes.size();
}

// Runs one step on a reply that holds both of its bytes.
void runStep(const DecodeStep& step, std::uint8_t high, std::uint8_t low,
             const EditionProfile& edition, ReplyOutcome& out) {
    // Unsigned reading of the register, high byte first: 0x01 and 0xF4 give 500. Temperatures and
    // offsets do not use it, because they need the sign.
    const int word = high * 256 + low;
    switch (step.kind) {
        case Temperature:
        case Offset: {
            float value = 0;
            byte_to_Integer(value, high, low);
            // Set before the error check, so a faulty sensor leaves -2048 here while its box shows
            // the error text.
            out.curValue = value;
            // A float holds every 16-bit integer exactly, so the cast loses nothing and the
            // comparison with the error value is reliable.
            const int tenths = static_cast<int>(value);
            // Only a temperature has an error value; an offset of -2048 is shown as "-204.8".
            const bool error = step.kind == Temperature && tenths == kSensorError;
            out.updates.push_back(
                SetText{step.control, error ? std::string(step.errorText) : tenthsText(tenths)});
            return;
        }
        case Number:
            out.updates.push_back(SetText{step.control, numberText(static_cast<unsigned>(word))});
            return;
        case ListWord:
        case ListByte:
        case ModuleBaud: {
            const int position = step.kind == ListWord ? word : low;
            // The position is built from unsigned bytes and cannot be negative, so the upper bound
            // is the only check needed. For a baud rate it is the raw position that is checked,
            // before moduleBaudPosition translates it.
            if (static_cast<std::size_t>(position) >= listEntries(step.control, edition)) {
                return;
            }
            const int shown = step.kind == ModuleBaud ? moduleBaudPosition(position) : position;
            out.updates.push_back(SelectEntry{step.control, shown});
            return;
        }
        case ResetCheck:
            if (edition.hasReset && word == tq8::kResetGuardValue) {
                out.updates.push_back(ShowNotice{Notice{"复位成功", forms::MessageIcon::None}});
            }
            return;
        // ParseReply handles this kind itself before it calls runStep; the case keeps the switch
        // complete.
        case StopTimer:
            return;
    }
}

}  // namespace

// Two's complement by hand: 0xFF and 0x9C give 65436, which is above 32767 and becomes -100.
// Values up to 32767 stay as they are.
void byte_to_Integer(float& Nums, std::uint8_t a, std::uint8_t B) {
    std::int32_t TempLong = a * 256 + B;
    if (TempLong > 32767) {
        TempLong -= 65536;
    }
    Nums = static_cast<float>(TempLong);
}

std::string tenthsText(int n) {
    const int magnitude = std::abs(n);
    // The sign is written separately because integer division drops it for small values: -5 / 10
    // is 0, yet the text has to be "-0.5".
    std::string text = n < 0 ? "-" : "";
    text += std::to_string(magnitude / 10);
    if (magnitude % 10 != 0) {
        text += '.';
        text += static_cast<char>('0' + magnitude % 10);
    }
    return text;
}

std::string numberText(unsigned n) {
    return std::to_string(n);
}

std::span<const DecodeStep> decodeSteps() {
    return kDecodeSteps;
}

ReplyOutcome ParseReply(std::int32_t pendingCode, const std::optional<RequestHeader>& request,
                        const serial::Frame& received, const EditionProfile& edition) {
    ReplyOutcome out;
    // Comes before any look at the bytes, so during a detection even a faultless reply is neither
    // logged nor decoded.
    if (pendingCode == kDetectionCode) {
        out.disposition = ReplyDisposition::StandAside;
        return out;
    }
    // CheckCRC counts in 16 bits; a burst beyond that is no reply of the module.
    if (received.size() < 2 ||
        received.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()) ||
        !serial::CheckCRC(received, static_cast<std::int16_t>(received.size()))) {
        // The outcome still has its default disposition, Dropped, with no updates and no monitor
        // entry.
        return out;
    }
    out.disposition = ReplyDisposition::Accepted;
    out.monitorEntry = receiveEntry(received);
    // A reply to another request (another station, an earlier request, an
    // exception) must not fill the boxes of this one.
    if (!request || !answers(received, *request)) {
        return out;
    }
    for (const DecodeStep& step : kDecodeSteps) {
        if (step.code != pendingCode) {
            continue;
        }
        // Handled before the length check because this kind reads no bytes.
        if (step.kind == StopTimer) {
            out.updates.push_back(DisableTimer{step.control});
            continue;
        }
        // The last two bytes are the reply's CRC, never a register value: a step
        // that would reach them is skipped like one whose bytes are missing.
        const auto low = static_cast<std::size_t>(step.high) + 1;
        // The low byte must lie before the two CRC bytes. A reply with one register has 7 bytes: a
        // step at byte 3 has its low byte at 4, and 4 + 2 < 7 lets it run, while a step at byte 5
        // fails with 6 + 2.
        if (low + 2 < received.size()) {
            runStep(step, received[low - 1], received[low], edition, out);
        }
    }
    return out;
}

}  // namespace console
