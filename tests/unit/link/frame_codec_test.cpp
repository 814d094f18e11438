/*
 * Runs the frame helpers over tables of input and expected result: the Modbus CRC and its check,
 * hex text in both directions, and comma-separated number lists. GetCRC() delivers the two bytes
 * that CheckCRC() expects at the end of a frame, low byte first. The two text parsers return an
 * empty optional for input they refuse, which keeps a refusal apart from a value. GetHEXString()
 * is tested here and also labels the failures of the CRC tests.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "link/frame_codec.h"

namespace {

using serial::Frame;

TEST(FrameCodec, GetCRCGivesTheModbusCrcLowByteFirst) {
    struct Case {
        Frame message;
        std::uint8_t crcL, crcH;
    };
    // The low byte comes first: the nine digits "123456789" have the CRC 0x4B37, delivered as 0x37
    // then 0x4B. An empty message leaves the starting value 0xFFFF.
    const std::vector<Case> cases = {
        {{0x01, 0x03, 0x00, 0x00, 0x00, 0x01}, 0x84, 0x0A},
        {{0x01, 0x03, 0x00, 0x28, 0x00, 0x01}, 0x04, 0x02},
        {{0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39}, 0x37, 0x4B},  // check value
        {{0x01}, 0x7E, 0x80},
        {{}, 0xFF, 0xFF},
    };
    for (const auto& c : cases) {
        // No row expects a zero byte, so an output that GetCRC() left unwritten would show.
        std::uint8_t crcL = 0;
        std::uint8_t crcH = 0;
        serial::GetCRC(c.message, static_cast<std::int16_t>(c.message.size()), crcL, crcH);
        EXPECT_EQ(crcL, c.crcL) << serial::GetHEXString(c.message);
        EXPECT_EQ(crcH, c.crcH) << serial::GetHEXString(c.message);
    }
}

TEST(FrameCodec, GetCRCWritesIntoTheFrameAndNeverReadsPastIt) {
    Frame frame = {0x01, 0x03, 0x00, 0x28, 0x00, 0x01, 0x00, 0x00};
    // Both outputs refer to bytes 6 and 7 of the frame being summed. The count of 6 keeps them out
    // of the sum, so writing them can't change the result.
    serial::GetCRC(frame, 6, frame[6], frame[7]);
    EXPECT_EQ(frame, (Frame{0x01, 0x03, 0x00, 0x28, 0x00, 0x01, 0x04, 0x02}));

    // A count beyond the frame covers the frame; a negative count covers nothing.
    std::uint8_t crcL = 0;
    std::uint8_t crcH = 0;
    // Only 6 bytes exist, so the count of 300 gives the same 84 0A as the first row of the table
    // above.
    serial::GetCRC(Frame{0x01, 0x03, 0x00, 0x00, 0x00, 0x01}, 300, crcL, crcH);
    EXPECT_EQ(crcL, 0x84);
    EXPECT_EQ(crcH, 0x0A);
    serial::GetCRC(Frame{0x01}, -4, crcL, crcH);
    EXPECT_EQ(crcL, 0xFF);
    EXPECT_EQ(crcH, 0xFF);
}

TEST(FrameCodec, CheckCRCAcceptsOnlyFramesEndingInTheirCrc) {
    struct Case {
        Frame frame;
        std::int16_t nums;
        bool ok;
    };
    // Nums includes the two CRC bytes: with 8, the sum runs over bytes 0 to 5 and is compared with
    // bytes 6 and 7. FF FF would match the CRC of an empty message, yet it is refused for its
    // length. Nums past the end is refused too, where GetCRC() would cut the count to the frame.
    const std::vector<Case> cases = {
        {{0x01, 0x03, 0x00, 0x00, 0x00, 0x01, 0x84, 0x0A}, 8, true},
        {{0x01, 0x03, 0x00, 0x00, 0x00, 0x01, 0x0A, 0x84}, 8, false},  // CRC bytes swapped
        {{0x01, 0x03, 0x02, 0x00, 0xFA, 0x38, 0x07}, 7, true},
        {{0x01, 0x03, 0x02, 0x00, 0xFB, 0x38, 0x07}, 7, false},  // a data byte changed
        {{0x01, 0x7E, 0x80}, 3, true},
        {{0xFF, 0xFF}, 2, false},  // too short, whatever it holds
        {{}, 0, false},
        {{0x01, 0x03, 0x00, 0x00, 0x00, 0x01, 0x84, 0x0A, 0x55}, 8, true},  // only Nums counted
        {{0x01, 0x7E, 0x80}, 9, false},                                     // Nums past the end
    };
    for (const auto& c : cases) {
        EXPECT_EQ(serial::CheckCRC(c.frame, c.nums), c.ok)
            << serial::GetHEXString(c.frame) << " / " << c.nums;
    }
}

TEST(FrameCodec, HexTextBothWays) {
    struct Case {
        Frame bytes;
        std::string text;
    };
    const std::vector<Case> cases = {
        {{0x00, 0x0A, 0xFF}, "00 0A FF"},
        {{0x05}, "05"},
        {{}, ""},
        {{0x01, 0x03, 0x00, 0x28, 0x00, 0x01, 0x04, 0x02}, "01 03 00 28 00 01 04 02"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(serial::GetHEXString(c.bytes), c.text);
        // An empty frame can't make the round trip, since the parser refuses empty text. The call
        // with one argument also shows that the default delimiter splits at spaces.
        if (!c.bytes.empty()) {
            EXPECT_EQ(serial::GetByteArrForHexString(c.text), c.bytes) << c.text;
        }
    }
}

TEST(FrameCodec, GetByteArrForHexStringReadsFrameText) {
    struct Case {
        std::string text;
        std::string delimiter;
        std::optional<Frame> bytes;
    };
    // Spaces around the text are dropped, but between bytes exactly one delimiter is allowed. A
    // token may have one or two digits in either case. With an empty delimiter the text is a
    // single token, so "7f" parses while "0103" is 0x103 and exceeds a byte.
    const std::vector<Case> cases = {
        {"01 03 00 28 00 01", " ", Frame{0x01, 0x03, 0x00, 0x28, 0x00, 0x01}},
        {" 1e 0a ", " ", Frame{0x1E, 0x0A}},
        {"5", " ", Frame{0x05}},
        {"01 03 00 1e 00 01", " ", Frame{0x01, 0x03, 0x00, 0x1E, 0x00, 0x01}},
        {"01 03 00 1E 00 01", " ", Frame{0x01, 0x03, 0x00, 0x1E, 0x00, 0x01}},
        {"aB,Cd", ",", Frame{0xAB, 0xCD}},
        {"  7f", "", Frame{0x7F}},  // no delimiter: one token
        // Text no frame can come from.
        {"", " ", std::nullopt},
        {"   ", " ", std::nullopt},
        {"01  03", " ", std::nullopt},  // two delimiters in a row
        {"01,", ",", std::nullopt},     // delimiter at an end
        {"01 0G", " ", std::nullopt},
        {"01 100", " ", std::nullopt},  // above 0xFF
        {"01 -1", " ", std::nullopt},
        {"01\t03", " ", std::nullopt},
        {"0103", "", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(serial::GetByteArrForHexString(c.text, c.delimiter), c.bytes)
            << "'" << c.text << "' split at '" << c.delimiter << "'";
    }
}

TEST(FrameCodec, InitArrLongReadsCommaSeparatedNumbers) {
    using List = std::vector<std::int32_t>;
    struct Case {
        std::string text;
        std::optional<List> values;
    };
    // One bad item refuses the whole list, and each item must be a number to its last character.
    // 2147483648 is one above the largest 32-bit value and is refused, not wrapped.
    const std::vector<Case> cases = {
        {"300,600", List{300, 600}},
        {"300,600,1200,2400,4800,9600,19200,38400,56000,57600,115200",
         List{300, 600, 1200, 2400, 4800, 9600, 19200, 38400, 56000, 57600, 115200}},
        {"-2147483648,2147483647", List{INT32_MIN, INT32_MAX}},
        {"7", List{7}},
        {"", std::nullopt},
        {"300,,600", std::nullopt},
        {"300,", std::nullopt},
        {"2147483648", std::nullopt},
        {"12a", std::nullopt},
        {"1.5", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(serial::initArr_Long(c.text), c.values) << "'" << c.text << "'";
    }
}

}  // namespace
