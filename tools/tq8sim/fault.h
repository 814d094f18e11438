// Faults the module can put on its replies, and how a reply goes on the line
// under each of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tq8sim {

enum class FaultKind { None, Crc, Split, Garbage, Delay, Silence };

// Pauses inside a reply stay clear of the console's 100 ms end-of-burst gap:
// up to this long the parts arrive as one burst ...
inline constexpr int kOneBurstMaxMs = 30;
// ... and from this long on as two.
inline constexpr int kTwoBurstsMinMs = 250;

struct Fault {
    FaultKind kind = FaultKind::None;
    bool once = false;            // only the next reply, then none again
    int pauseMs = 20;             // split: pause between the parts
    std::size_t splitAt = 0;      // split: bytes in the first part; 0 means half the reply
    std::uint8_t garbage = 0x00;  // garbage: the byte sent in front
    int delayMs = 500;            // delay: wait before the reply
};

// "crc", "split 300 3 once", "garbage 0xFF", "delay 800", "silence once", "none".
// Returns the fault or an error text.
std::variant<Fault, std::string> parseFault(std::string_view text);

// One write to the line: wait delayMs after the previous part (or after the
// request), then send the bytes.
struct Chunk {
    int delayMs;
    std::vector<std::uint8_t> bytes;
};

// The writes that put this reply (CRC included) on the line under the fault;
// none for silence.
std::vector<Chunk> planReply(const Fault& fault, std::vector<std::uint8_t> reply);

// "split 20 ms after 4 bytes" and the like, for the log.
std::string describe(const Fault& fault);

}  // namespace tq8sim
