/*
 * Turns the text of a fault command into a Fault, a Fault into the timed writes that put a reply
 * on the line, and a Fault back into text for the log. One table of kinds serves both directions
 * of the text. Parsing checks the limits that hold for every reply; those that depend on the
 * length of a reply are applied when it is planned. Planning ignores the once flag, so ending a
 * one-time fault is up to the caller.
 */
#include "fault.h"

#include <algorithm>
#include <array>

#include "hex_text.h"
#include "text_parse.h"

namespace tq8sim {
namespace {

constexpr int kMaxPauseMs = 60000;

struct KindName {
    FaultKind kind;
    std::string_view name;
    std::size_t maxArgs;  // numeric arguments the kind takes
};

constexpr std::array kKinds{
    KindName{FaultKind::None, "none", 0},   KindName{FaultKind::Crc, "crc", 0},
    KindName{FaultKind::Split, "split", 2}, KindName{FaultKind::Garbage, "garbage", 1},
    KindName{FaultKind::Delay, "delay", 1}, KindName{FaultKind::Silence, "silence", 0},
};

// The result of the search is dereferenced without a check, so every FaultKind needs an entry in
// kKinds.
const KindName& nameOf(FaultKind kind) {
    return *std::find_if(kKinds.begin(), kKinds.end(),
                         [kind](const KindName& k) { return k.kind == kind; });
}

}  // namespace

// Takes the kind from the front and the optional once or always from the back, so that only
// numbers remain. "split 300 3 once" leaves 300 and 3, which become pauseMs 300 and splitAt 3.
// Arguments left out keep the defaults of Fault.
std::variant<Fault, std::string> parseFault(std::string_view text) {
    std::vector<std::string_view> words = splitWords(text);
    if (words.empty()) {
        return std::string("fault kind missing");
    }
    const auto kind = std::find_if(kKinds.begin(), kKinds.end(),
                                   [&](const KindName& k) { return k.name == words.front(); });
    if (kind == kKinds.end()) {
        return "unknown fault kind: " + std::string(words.front());
    }
    Fault fault;
    fault.kind = kind->kind;
    words.erase(words.begin());
    if (!words.empty() && (words.back() == "once" || words.back() == "always")) {
        fault.once = words.back() == "once";
        words.pop_back();
    }
    if (words.size() > kind->maxArgs) {
        return "too many arguments for fault " + std::string(kind->name);
    }
    std::vector<std::int64_t> args;
    for (std::string_view word : words) {
        // The same wide bounds are passed for every argument, whatever it means; the switch below
        // narrows them for each kind.
        const auto value = parseInteger(word, 0, kMaxPauseMs);
        if (!value) {
            return "not a number: " + std::string(word);
        }
        args.push_back(*value);
    }
    switch (fault.kind) {
        case FaultKind::Split:
            if (!args.empty()) {
                fault.pauseMs = static_cast<int>(args[0]);
            }
            if (args.size() > 1) {
                // 0 is refused because splitAt 0 stands for half the reply.
                if (args[1] < 1) {
                    return std::string("split point must be at least 1 byte");
                }
                fault.splitAt = static_cast<std::size_t>(args[1]);
            }
            // Also checks the default pause when none was given. A pause of 100 ms is refused,
            // while 30 and 250 pass.
            if (fault.pauseMs > kOneBurstMaxMs && fault.pauseMs < kTwoBurstsMinMs) {
                return "split pause must be at most " + std::to_string(kOneBurstMaxMs) +
                       " ms (one burst) or at least " + std::to_string(kTwoBurstsMinMs) +
                       " ms (two bursts)";
            }
            break;
        case FaultKind::Garbage:
            if (!args.empty()) {
                if (args[0] > 0xFF) {
                    return std::string("garbage byte must be 0 to 0xFF");
                }
                fault.garbage = static_cast<std::uint8_t>(args[0]);
            }
            break;
        case FaultKind::Delay:
            if (!args.empty()) {
                fault.delayMs = static_cast<int>(args[0]);
            }
            break;
        default:
            break;
    }
    return fault;
}

std::vector<Chunk> planReply(const Fault& fault, std::vector<std::uint8_t> reply) {
    switch (fault.kind) {
        case FaultKind::Crc:
            // Both CRC bytes inverted: never the right CRC by chance.
            for (std::size_t i = reply.size() >= 2 ? reply.size() - 2 : 0; i < reply.size(); ++i) {
                reply[i] = static_cast<std::uint8_t>(~reply[i]);
            }
            return {{0, std::move(reply)}};
        case FaultKind::Split: {
            // A split needs a byte on each side; with fewer than two bytes the upper bound of the
            // clamp would fall below its lower one.
            if (reply.size() < 2) {
                return {{0, std::move(reply)}};
            }
            // A reply of 7 bytes is cut after 3 by default; a split point of 10 is pulled back to
            // 6, so the second part keeps one byte.
            const std::size_t at = std::clamp<std::size_t>(
                fault.splitAt ? fault.splitAt : reply.size() / 2, 1, reply.size() - 1);
            // The tail must be copied before resize() drops it from reply.
            std::vector<std::uint8_t> rest(reply.begin() + static_cast<std::ptrdiff_t>(at),
                                           reply.end());
            reply.resize(at);
            return {{0, std::move(reply)}, {fault.pauseMs, std::move(rest)}};
        }
        case FaultKind::Garbage:
            // The CRC at the end is left alone, so it still covers only the bytes after the
            // inserted one.
            reply.insert(reply.begin(), fault.garbage);
            return {{0, std::move(reply)}};
        case FaultKind::Delay:
            return {{fault.delayMs, std::move(reply)}};
        case FaultKind::Silence:
            return {};
        case FaultKind::None:
            break;
    }
    return {{0, std::move(reply)}};
}

// Gives texts such as "split 20 ms after half once" or "garbage FF always"; "none" stands without
// a duration.
std::string describe(const Fault& fault) {
    std::string text(nameOf(fault.kind).name);
    switch (fault.kind) {
        case FaultKind::Split:
            text += " " + std::to_string(fault.pauseMs) + " ms after " +
                    (fault.splitAt ? std::to_string(fault.splitAt) + " bytes" : "half");
            break;
        case FaultKind::Garbage:
            text += " " + hexText(std::span(&fault.garbage, 1));
            break;
        case FaultKind::Delay:
            text += " " + std::to_string(fault.delayMs) + " ms";
            break;
        default:
            break;
    }
    if (fault.kind != FaultKind::None) {
        text += fault.once ? " once" : " always";
    }
    return text;
}

}  // namespace tq8sim
