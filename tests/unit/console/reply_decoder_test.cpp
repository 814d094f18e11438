#include "console/logic/reply_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "console/logic/send_command.h"
#include "console/logic/value_digits.h"
#include "console_test_support.h"
#include "tq8/build_settings.h"

namespace console {
namespace {

using Updates = std::vector<ControlUpdate>;

const std::string_view kEight = "01 03 10 00 FD 00 FA F8 00 FF F1 00 00 7F FF 80 00 00 64 28 AA";
const std::string_view kTypes = "01 03 10 00 00 00 01 01 02 00 07 00 08 00 03 00 FF 00 05 0B 60";
const std::string_view kException = "01 83 02 C0 F1";

std::string resetEcho() {
    return "01 06 01 09 " + wordDigits(tq8::kResetGuardValue);
}

struct DecodeCase {
    const EditionProfile& edition;
    std::int32_t code;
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

TEST(ReplyDecoder, UpdatesPerCode) {
    const auto& tc = thermocoupleEdition();
    const auto& rtd = rtdEdition();
    const auto& lg = legacyEdition();
    const ShowNotice resetDone{Notice{"复位成功", forms::MessageIcon::None}};
    const DecodeCase cases[] = {
        // temperatures and offsets
        {tc, 2, bytes("01 03 02 00 FD 79 C5"), {SetText{"CH1", "25.3"}}},
        {tc, 2, bytes("01 03 02 F8 00 FB 84"), {SetText{"CH1", "错误"}}},
        {tc, 31, bytes("01 03 02 F8 00 FB 84"), {SetText{"just1", "-204.8"}}},
        {tc, 2, bytes("01 03 02 00 FA 38 07"), {SetText{"CH1", "25"}}},
        {tc, 14, bytes("01 03 02 80 00 D9 84"), {SetText{"CH8", "-3276.8"}}},
        {tc, 11, bytes("01 03 02 7F FF D8 34"), {SetText{"CH5", "3276.7"}}},
        {tc, 38, bytes("01 03 02 FF FF B9 F4"), {SetText{"just8", "-0.1"}}},
        {tc, 8, bytes("01 03 02 00 FD 79 C5"), {SetText{"NtcTemp", "25.3"}}},
        {tc, 6, bytes(kEight),
         texts("CH", {"25.3", "25", "错误", "-1.5", "0", "3276.7", "-3276.8", "10"})},
        {tc, 39, bytes(kEight),
         texts("just", {"25.3", "25", "-204.8", "-1.5", "0", "3276.7", "-3276.8", "10"})},
        // an exception reply carries no value: its CRC bytes are never read as one
        {tc, 2, bytes(kException), {}},
        {tc, 39, bytes(kException), {}},
        // a block code over a one-register reply fills the first box only
        {tc, 6, bytes("01 03 02 00 FD 79 C5"), {SetText{"CH1", "25.3"}}},
        {tc, 28, frameWithCrc("01 03 02 00 01"), {SelectEntry{"Array_type_CH1", 1}}},
        // numbers
        {tc, 9, frameWithCrc("01 03 02 00 01"), {SetText{"fhGPRSaddr", "1"}}},
        {tc, 9, frameWithCrc("01 03 02 FF FF"), {SetText{"fhGPRSaddr", "65535"}}},
        {tc, 15, frameWithCrc("01 03 02 12 34"), {SetText{"random_ID", "4660"}}},
        {tc, 9, bytes(kException), {}},
        {tc, 9, frameWithCrc("01 03"), {}},  // no byte 4
        // module baud: byte 4 only, 43000 shows as 9600
        {tc, 10, bytes("01 03 02 00 08 B9 82"), {SelectEntry{"bt", 5}}},
        {tc, 10, bytes("01 03 02 01 05 79 D7"), {SelectEntry{"bt", 5}}},
        {tc, 10, frameWithCrc("01 03 02 00 0B"), {SelectEntry{"bt", 11}}},
        {tc, 10, bytes("01 03 02 00 0C B8 41"), {}},
        // stop bits and parity
        {tc, 50, frameWithCrc("01 03 02 00 02"), {SelectEntry{"usart_stop", 2}}},
        {tc, 51, frameWithCrc("01 03 02 00 02"), {SelectEntry{"usart_PS", 2}}},
        {tc, 51, frameWithCrc("01 03 02 00 03"), {}},
        // sensor types: word form for one, byte form for all eight
        {tc, 20, frameWithCrc("01 03 02 00 07"), {SelectEntry{"Array_type_CH1", 7}}},
        {tc, 27, frameWithCrc("01 03 02 01 00"), {}},
        {lg, 20, frameWithCrc("01 03 02 00 07"), {}},
        {rtd, 21, frameWithCrc("01 03 02 00 01"), {SelectEntry{"Array_type_CH2", 1}}},
        {tc,
         28,
         bytes(kTypes),
         {SelectEntry{"Array_type_CH1", 0}, SelectEntry{"Array_type_CH2", 1},
          SelectEntry{"Array_type_CH3", 2}, SelectEntry{"Array_type_CH4", 7},
          SelectEntry{"Array_type_CH6", 3}, SelectEntry{"Array_type_CH8", 5}}},
        {rtd,
         28,
         bytes(kTypes),
         {SelectEntry{"Array_type_CH1", 0}, SelectEntry{"Array_type_CH2", 1}}},
        // reset check
        {tc, 7, frameWithCrc(resetEcho()), {resetDone}},
        {rtd, 7, frameWithCrc(resetEcho()), {resetDone}},
        {lg, 7, frameWithCrc(resetEcho()), {}},
        {tc, 7, frameWithCrc("01 06 01 09 00 00"), {}},
        {tc, 7, bytes(kException), {}},
        // writes, and codes nobody stores, only log
        {tc, 0, bytes("01 06 00 1E 00 05 29 CF"), {}},
        {tc, 99, bytes("01 03 02 00 FD 79 C5"), {}},
        // block read from register 0
        {tc,
         1,
         frameWithCrc("01 03 0A 00 FD 00 11 00 00 00 08 FF F1"),
         {SetText{"CH1", "25.3"}, SetText{"fhGPRSaddr", "17"}, SelectEntry{"bt", 5},
          SetText{"just1", "-1.5"}, DisableTimer{"Timer2"}}},
        {tc,
         1,
         frameWithCrc("01 03 0A F8 00 00 11 00 00 00 08 FF F1"),
         {SetText{"CH1", " 错误"}, SetText{"fhGPRSaddr", "17"}, SelectEntry{"bt", 5},
          SetText{"just1", "-1.5"}, DisableTimer{"Timer2"}}},
        // a short reply: its CRC bytes are not read as the station; the rest is skipped
        {tc, 1, frameWithCrc("01 03 02 00 FD"), {SetText{"CH1", "25.3"}, DisableTimer{"Timer2"}}},
    };
    for (const DecodeCase& c : cases) {
        const ReplyOutcome out = ParseReply(c.code, c.reply, c.edition);
        const std::string reply = serial::GetHEXString(c.reply);
        EXPECT_EQ(out.disposition, ReplyDisposition::Accepted) << c.code << ": " << reply;
        EXPECT_EQ(out.updates, c.updates) << c.code << ": " << reply;
        EXPECT_EQ(out.monitorEntry, "接收: \r\n" + reply) << c.code << ": " << reply;
    }
}

TEST(ReplyDecoder, DropsWhatFailsTheCrc) {
    for (std::string_view burst :
         {"00", "01 03", "01 03 02 00 FD 79 C6", "00 01 03 02 00 FD 79 C5"}) {
        const ReplyOutcome out = ParseReply(2, bytes(burst), thermocoupleEdition());
        EXPECT_EQ(out.disposition, ReplyDisposition::Dropped) << burst;
        EXPECT_TRUE(out.updates.empty()) << burst;
        EXPECT_FALSE(out.monitorEntry.has_value()) << burst;
    }
}

TEST(ReplyDecoder, NothingGatheredIsDropped) {
    EXPECT_EQ(ParseReply(2, serial::Frame{}, thermocoupleEdition()).disposition,
              ReplyDisposition::Dropped);
}

TEST(ReplyDecoder, StandsAsideDuringDetection) {
    const ReplyOutcome out =
        ParseReply(kDetectionCode, bytes("01 03 02 00 FD 79 C5"), thermocoupleEdition());
    EXPECT_EQ(out.disposition, ReplyDisposition::StandAside);
    EXPECT_TRUE(out.updates.empty());
    EXPECT_FALSE(out.monitorEntry.has_value());
}

TEST(ReplyDecoder, CurValueIsTheLastDecodedValue) {
    EXPECT_EQ(ParseReply(6, bytes(kEight), thermocoupleEdition()).curValue, 100.0f);
    EXPECT_EQ(ParseReply(39, frameWithCrc("01 03 02 FF F1"), thermocoupleEdition()).curValue,
              -15.0f);
    EXPECT_EQ(ParseReply(39, bytes(kException), thermocoupleEdition()).curValue, std::nullopt);
    EXPECT_EQ(ParseReply(9, bytes(kEight), thermocoupleEdition()).curValue, std::nullopt);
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
