// The reply decoder for every pending code of the decoding table (and codes
// outside it) and every edition, on the raw bytes and on the same bytes with
// a valid CRC appended: it never reads outside the reply, a reply with a right
// CRC is always accepted and logged, and the detection code takes nothing.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "apps/editions/editions.h"
#include "console/logic/reply_decoder.h"
#include "fuzz_check.h"
#include "link/frame_codec.h"

namespace {

// Every code the table decodes, and some it does not.
std::vector<std::int32_t> pendingCodes() {
    std::vector<std::int32_t> codes = {console::kDetectionCode, 0, 9999,
                                       std::numeric_limits<std::int32_t>::min()};
    for (const console::DecodeStep& step : console::decodeSteps()) {
        if (std::find(codes.begin(), codes.end(), step.code) == codes.end()) {
            codes.push_back(step.code);
        }
    }
    return codes;
}

void decode(std::int32_t code, const serial::Frame& received,
            const console::EditionProfile& profile, bool crcAppended) {
    const console::ReplyOutcome out = console::ParseReply(code, received, profile);
    if (code == console::kDetectionCode) {
        TQ8_FUZZ_CHECK(out.disposition == console::ReplyDisposition::StandAside);
        TQ8_FUZZ_CHECK(out.updates.empty());
        return;
    }
    const bool accepted = out.disposition == console::ReplyDisposition::Accepted;
    TQ8_FUZZ_CHECK(accepted == out.monitorEntry.has_value());
    if (!accepted) {
        TQ8_FUZZ_CHECK(out.updates.empty() && !out.curValue);
    }
    if (crcAppended && received.size() >= 3) {
        TQ8_FUZZ_CHECK(accepted);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::int32_t> codes = pendingCodes();
    if (size < 2) {
        return 0;
    }
    const std::int32_t code = codes[data[0] % codes.size()];
    const auto editions = apps::allEditions();
    const console::EditionProfile& profile = editions[data[1] % editions.size()].profile;
    serial::Frame received(data + 2, data + size);

    decode(code, received, profile, false);

    if (received.size() + 2 <= static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max())) {
        const auto n = static_cast<std::int16_t>(received.size());
        received.resize(received.size() + 2);
        serial::GetCRC(received, n, received[received.size() - 2], received[received.size() - 1]);
        decode(code, received, profile, true);
    }
    return 0;
}
