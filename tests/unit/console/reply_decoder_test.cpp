#include "console/logic/reply_decoder.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "console/logic/send_command.h"
#include "console/logic/value_digits.h"
#include "console_test_support.h"
#include "tq8/build_settings.h"

namespace console {

void PrintTo(const RequestHeader& h, std::ostream* os) {
    *os << "station " << int{h.station} << ", function " << int{h.function} << ", registers "
        << h.registers;
}

namespace {

using Updates = std::vector<ControlUpdate>;

const std::string_view kEight = "01 03 10 00 FD 00 FA F8 00 FF F1 00 00 7F FF 80 00 00 64 28 AA";
const std::string_view kTypes = "01 03 10 00 00 00 01 01 02 00 07 00 08 00 03 00 FF 00 05 0B 60";
const std::string_view kException = "01 83 02 C0 F1";

std::string resetEcho() {
    return "01 06 01 09 " + wordDigits(tq8::kResetGuardValue);
}

// Pending requests as frame texts without CRC: only the station, the function
// and a read's register count matter to the decoder.
const std::string_view kOne = "01 03 00 28 00 01";
const std::string_view kEightRead = "01 03 00 28 00 08";
const std::string_view kBlock = "00 03 00 00 00 05";  // broadcast
const std::string_view kWrite = "01 06 00 1E 00 05";

std::optional<RequestHeader> header(std::string_view request) {
    return request.empty() ? std::nullopt : requestHeader(bytes(request));
}

struct DecodeCase {
    const EditionProfile& edition;
    std::int32_t code;
    std::string request;  // the pending request's frame text; "" for none
    serial::Frame reply;  // as received, CRC included
    Updates updates;
};

Updates texts(std::string_view base, std::vector<std::string> shown) {
    Updates out;
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (std::string_view b : {"CH", "just"}) {
            for (int i = 1; i <= 8; ++i) {
                n.push_back(std::string(b) + std::to_string(i));
            }
        }
        return n;
    }();
    const std::size_t first = base == "CH" ? 0 : 8;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        out.push_back(SetText{names[first + i], shown[i]});
    }
    return out;
}

void expectDecodes(const DecodeCase& c) {
    const ReplyOutcome out = ParseReply(c.code, header(c.request), c.reply, c.edition);
    const std::string reply = serial::GetHEXString(c.reply);
    const std::string trace = std::to_string(c.code) + ", " + c.request + ": " + reply;
    EXPECT_EQ(out.disposition, ReplyDisposition::Accepted) << trace;
    EXPECT_EQ(out.updates, c.updates) << trace;
    EXPECT_EQ(out.monitorEntry, "接收: \r\n" + reply) << trace;
}

TEST(ReplyDecoder, UpdatesPerCode) {
    const auto& tc = thermocoupleEdition();
    const auto& rtd = rtdEdition();
    const auto& lg = legacyEdition();
    const ShowNotice resetDone{Notice{"复位成功", forms::MessageIcon::None}};
    const std::string one(kOne);
    const std::string eight(kEightRead);
    const DecodeCase cases[] = {
        // temperatures and offsets
        {tc, 2, one, bytes("01 03 02 00 FD 79 C5"), {SetText{"CH1", "25.3"}}},
        {tc, 2, one, bytes("01 03 02 F8 00 FB 84"), {SetText{"CH1", "错误"}}},
        {tc, 31, one, bytes("01 03 02 F8 00 FB 84"), {SetText{"just1", "-204.8"}}},
        {tc, 2, one, bytes("01 03 02 00 FA 38 07"), {SetText{"CH1", "25"}}},
        {tc, 14, one, bytes("01 03 02 80 00 D9 84"), {SetText{"CH8", "-3276.8"}}},
        {tc, 11, one, bytes("01 03 02 7F FF D8 34"), {SetText{"CH5", "3276.7"}}},
        {tc, 38, one, bytes("01 03 02 FF FF B9 F4"), {SetText{"just8", "-0.1"}}},
        {tc, 8, one, bytes("01 03 02 00 FD 79 C5"), {SetText{"NtcTemp", "25.3"}}},
        {tc, 6, eight, bytes(kEight),
         texts("CH", {"25.3", "25", "错误", "-1.5", "0", "3276.7", "-3276.8", "10"})},
        {tc, 39, eight, bytes(kEight),
         texts("just", {"25.3", "25", "-204.8", "-1.5", "0", "3276.7", "-3276.8", "10"})},
        // a broadcast read is answered by the module's own station
        {tc, 3, "00 03 00 29 00 01", bytes("01 03 02 00 FD 79 C5"), {SetText{"CH2", "25.3"}}},
        {tc, 3, "00 03 00 29 00 01", frameWithCrc("07 03 02 00 FA"), {SetText{"CH2", "25"}}},
        // a reply cut short of its byte count fills what it holds; its CRC
        // bytes are never read as a value
        {tc, 6, eight, frameWithCrc("01 03 10 00 FD"), {SetText{"CH1", "25.3"}}},
        {tc, 28, eight, frameWithCrc("01 03 10 00 01"), {SelectEntry{"Array_type_CH1", 1}}},
        {tc, 9, one, frameWithCrc("01 03 02 00"), {}},
        // numbers
        {tc, 9, one, frameWithCrc("01 03 02 00 01"), {SetText{"fhGPRSaddr", "1"}}},
        {tc, 9, one, frameWithCrc("01 03 02 FF FF"), {SetText{"fhGPRSaddr", "65535"}}},
        {tc, 15, one, frameWithCrc("01 03 02 12 34"), {SetText{"random_ID", "4660"}}},
        // module baud: byte 4 only, 43000 shows as 9600
        {tc, 10, one, bytes("01 03 02 00 08 B9 82"), {SelectEntry{"bt", 5}}},
        {tc, 10, one, bytes("01 03 02 01 05 79 D7"), {SelectEntry{"bt", 5}}},
        {tc, 10, one, frameWithCrc("01 03 02 00 0B"), {SelectEntry{"bt", 11}}},
        {tc, 10, one, bytes("01 03 02 00 0C B8 41"), {}},
        // stop bits and parity
        {tc, 50, one, frameWithCrc("01 03 02 00 02"), {SelectEntry{"usart_stop", 2}}},
        {tc, 51, one, frameWithCrc("01 03 02 00 02"), {SelectEntry{"usart_PS", 2}}},
        {tc, 51, one, frameWithCrc("01 03 02 00 03"), {}},
        // sensor types: word form for one, byte form for all eight
        {tc, 20, one, frameWithCrc("01 03 02 00 07"), {SelectEntry{"Array_type_CH1", 7}}},
        {tc, 27, one, frameWithCrc("01 03 02 01 00"), {}},
        {lg, 20, one, frameWithCrc("01 03 02 00 07"), {}},
        {rtd, 21, one, frameWithCrc("01 03 02 00 01"), {SelectEntry{"Array_type_CH2", 1}}},
        {tc,
         28,
         eight,
         bytes(kTypes),
         {SelectEntry{"Array_type_CH1", 0}, SelectEntry{"Array_type_CH2", 1},
          SelectEntry{"Array_type_CH3", 2}, SelectEntry{"Array_type_CH4", 7},
          SelectEntry{"Array_type_CH6", 3}, SelectEntry{"Array_type_CH8", 5}}},
        {rtd,
         28,
         eight,
         bytes(kTypes),
         {SelectEntry{"Array_type_CH1", 0}, SelectEntry{"Array_type_CH2", 1}}},
        // reset check: the echo of the reset write from the station it went to
        {tc, 7, resetEcho(), frameWithCrc(resetEcho()), {resetDone}},
        {rtd, 7, resetEcho(), frameWithCrc(resetEcho()), {resetDone}},
        {lg, 7, resetEcho(), frameWithCrc(resetEcho()), {}},
        {tc, 7, resetEcho(), frameWithCrc("01 06 01 09 00 00"), {}},
        {tc, 7, "00" + resetEcho().substr(2), frameWithCrc(resetEcho()), {resetDone}},
        // writes, and codes nobody stores, only log
        {tc, 0, std::string(kWrite), bytes("01 06 00 1E 00 05 29 CF"), {}},
        {tc, 99, one, bytes("01 03 02 00 FD 79 C5"), {}},
        // block read from register 0
        {tc,
         1,
         std::string(kBlock),
         frameWithCrc("01 03 0A 00 FD 00 11 00 00 00 08 FF F1"),
         {SetText{"CH1", "25.3"}, SetText{"fhGPRSaddr", "17"}, SelectEntry{"bt", 5},
          SetText{"just1", "-1.5"}, DisableTimer{"Timer2"}}},
        {tc,
         1,
         std::string(kBlock),
         frameWithCrc("01 03 0A F8 00 00 11 00 00 00 08 FF F1"),
         {SetText{"CH1", " 错误"}, SetText{"fhGPRSaddr", "17"}, SelectEntry{"bt", 5},
          SetText{"just1", "-1.5"}, DisableTimer{"Timer2"}}},
        // a short reply: its CRC bytes are not read as the station; the rest is skipped
        {tc,
         1,
         std::string(kBlock),
         frameWithCrc("01 03 0A 00 FD"),
         {SetText{"CH1", "25.3"}, DisableTimer{"Timer2"}}},
    };
    for (const DecodeCase& c : cases) {
        expectDecodes(c);
    }
}

// A reply whose CRC is right but which does not answer the pending request
// is logged and changes nothing: it may be another station's, or the late
// reply to an earlier request.
TEST(ReplyDecoder, RepliesToAnotherRequestAreOnlyLogged) {
    const auto& tc = thermocoupleEdition();
    const std::string one(kOne);
    const std::string eight(kEightRead);
    const std::string otherStationEcho = "02" + resetEcho().substr(2);
    const DecodeCase cases[] = {
        // station 5 was asked, station 1 answered
        {tc, 3, "05 03 00 29 00 01", bytes("01 03 02 00 FD 79 C5"), {}},
        // no frame went with the code
        {tc, 3, "", bytes("01 03 02 00 FD 79 C5"), {}},
        // another function code: a set-all's echo, a write's echo, exceptions
        {tc, 2, one, frameWithCrc("01 10 02 58 00 08"), {}},
        {tc, 31, one, frameWithCrc("01 06 01 F4 00 05"), {}},
        {tc, 2, one, bytes(kException), {}},
        {tc, 39, eight, bytes(kException), {}},
        {tc, 9, one, bytes(kException), {}},
        // byte counts other than twice the registers asked
        {tc, 6, "00 03 00 28 00 08", bytes("01 03 02 00 FD 79 C5"), {}},
        {tc, 2, one, bytes(kEight), {}},
        {tc, 1, std::string(kBlock), frameWithCrc("01 03 02 00 FD"), {}},
        // 256 registers would be 512 bytes, which no byte count holds
        {tc, 2, "01 03 00 28 01 00", frameWithCrc("01 03 00 00 FD"), {}},
        // no byte count in front of the CRC: in the second, byte 2 is the
        // CRC's low byte 0A, which is no count of the block's ten bytes
        {tc, 9, one, frameWithCrc("01 03"), {}},
        {tc, 1, std::string(kBlock), frameWithCrc("E4 03"), {}},
        // reset: another station's echo, or the guard value under another function
        {tc, 7, resetEcho(), frameWithCrc(otherStationEcho), {}},
        {tc, 7, resetEcho(), frameWithCrc("01 10 01 09 " + wordDigits(tq8::kResetGuardValue)), {}},
        {tc, 7, resetEcho(), bytes(kException), {}},
    };
    for (const DecodeCase& c : cases) {
        expectDecodes(c);
        EXPECT_EQ(ParseReply(c.code, header(c.request), c.reply, c.edition).curValue, std::nullopt);
    }
}

TEST(ReplyDecoder, RequestHeaderComesFromTheRequestFrame) {
    const struct {
        std::string_view request;
        std::optional<RequestHeader> header;
    } cases[] = {
        {"01 03 00 28 00 01", RequestHeader{1, 0x03, 1}},
        {"00 03 00 28 00 08 C5 D5", RequestHeader{0, 0x03, 8}},  // CRC not looked at
        {"11 03 01 F4 01 02", RequestHeader{0x11, 0x03, 0x0102}},
        {"01 06 01 09 A5 5A", RequestHeader{1, 0x06, 0}},
        {"01 10 02 58 00 08 10 00 FF", RequestHeader{1, 0x10, 0}},
        {"01 03 00 28 00", std::nullopt},  // a read without its count
        {"01", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(requestHeader(bytes(c.request)), c.header) << c.request;
    }
    EXPECT_EQ(requestHeader(serial::Frame{}), std::nullopt);
}

TEST(ReplyDecoder, DropsWhatFailsTheCrc) {
    for (std::string_view burst :
         {"00", "01 03", "01 03 02 00 FD 79 C6", "00 01 03 02 00 FD 79 C5"}) {
        const ReplyOutcome out = ParseReply(2, header(kOne), bytes(burst), thermocoupleEdition());
        EXPECT_EQ(out.disposition, ReplyDisposition::Dropped) << burst;
        EXPECT_TRUE(out.updates.empty()) << burst;
        EXPECT_FALSE(out.monitorEntry.has_value()) << burst;
    }
}

TEST(ReplyDecoder, NothingGatheredIsDropped) {
    EXPECT_EQ(ParseReply(2, header(kOne), serial::Frame{}, thermocoupleEdition()).disposition,
              ReplyDisposition::Dropped);
}

TEST(ReplyDecoder, StandsAsideDuringDetection) {
    const ReplyOutcome out = ParseReply(kDetectionCode, header(kOne), bytes("01 03 02 00 FD 79 C5"),
                                        thermocoupleEdition());
    EXPECT_EQ(out.disposition, ReplyDisposition::StandAside);
    EXPECT_TRUE(out.updates.empty());
    EXPECT_FALSE(out.monitorEntry.has_value());
}

TEST(ReplyDecoder, CurValueIsTheLastDecodedValue) {
    const auto& tc = thermocoupleEdition();
    EXPECT_EQ(ParseReply(6, header(kEightRead), bytes(kEight), tc).curValue, 100.0f);
    EXPECT_EQ(ParseReply(39, header(kOne), frameWithCrc("01 03 02 FF F1"), tc).curValue, -15.0f);
    EXPECT_EQ(ParseReply(39, header(kEightRead), frameWithCrc("01 03 10"), tc).curValue,
              std::nullopt);
    EXPECT_EQ(ParseReply(9, header(kEightRead), bytes(kEight), tc).curValue, std::nullopt);
}

TEST(ReplyDecoder, WordsAndTheirTexts) {
    const struct {
        std::uint8_t high, low;
        float value;
        std::string_view tenths;
    } cases[] = {
        {0x00, 0xFD, 253, "25.3"},     {0x00, 0xFA, 250, "25"},
        {0x00, 0x00, 0, "0"},          {0x00, 0x05, 5, "0.5"},
        {0xFF, 0xFF, -1, "-0.1"},      {0xFF, 0xF1, -15, "-1.5"},
        {0x7F, 0xFF, 32767, "3276.7"}, {0x80, 0x00, -32768, "-3276.8"},
        {0xF8, 0x00, -2048, "-204.8"},
    };
    for (const auto& c : cases) {
        float value = 99;
        byte_to_Integer(value, c.high, c.low);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(tenthsText(static_cast<int>(value)), c.tenths);
    }
    EXPECT_EQ(numberText(65535), "65535");
    EXPECT_EQ(numberText(0), "0");
}

}  // namespace
}  // namespace console
