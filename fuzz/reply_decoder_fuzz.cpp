// The reply decoder for every pending code of the decoding table (and codes
// outside it) and every edition, with a pending request frame of the input's
// choosing, on the raw bytes and on the same bytes with a valid CRC appended:
// it never reads outside the reply, a reply with a right CRC is always
// accepted and logged, only a reply that answers the pending request changes
// a control, and the detection code takes nothing.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "apps/editions/editions.h"
#include "console/logic/reply_decoder.h"
#include "console/logic/reply_match.h"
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

void decode(std::int32_t code, const std::optional<console::RequestHeader>& request,
            const serial::Frame& received, const console::EditionProfile& profile,
            bool crcAppended) {
    const console::ReplyOutcome out = console::ParseReply(code, request, received, profile);
    if (code == console::kDetectionCode) {
        TQ8_FUZZ_CHECK(out.disposition == console::ReplyDisposition::StandAside);
        TQ8_FUZZ_CHECK(out.updates.empty());
        return;
    }
    const bool accepted = out.disposition == console::ReplyDisposition::Accepted;
    TQ8_FUZZ_CHECK(accepted == out.monitorEntry.has_value());
    if (!accepted || !request || !console::answers(received, *request)) {
        TQ8_FUZZ_CHECK(out.updates.empty() && !out.curValue);
    }
    if (crcAppended && received.size() >= 3) {
        TQ8_FUZZ_CHECK(accepted);
    }
}

// Longest pending request frame an input carries: station, function, register
// address and count.
constexpr std::size_t kRequestBytes = 6;

}  // namespace

// Input: the code's index, the edition's index, the length of the pending
// request's frame (modulo 7; a frame too short for a header stands for none),
// that frame, then the received bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::int32_t> codes = pendingCodes();
    if (size < 3) {
        return 0;
    }
    const std::int32_t code = codes[data[0] % codes.size()];
    const auto editions = apps::allEditions();
    const console::EditionProfile& profile = editions[data[1] % editions.size()].profile;
    const std::size_t requestSize = std::min<std::size_t>(data[2] % (kRequestBytes + 1), size - 3);
    const std::optional<console::RequestHeader> request =
        console::requestHeader(serial::Frame(data + 3, data + 3 + requestSize));
    serial::Frame received(data + 3 + requestSize, data + size);

    decode(code, request, received, profile, false);

    if (received.size() + 2 <= static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max())) {
        const auto n = static_cast<std::int16_t>(received.size());
        received.resize(received.size() + 2);
        serial::GetCRC(received, n, received[received.size() - 2], received[received.size() - 1]);
        decode(code, request, received, profile, true);
    }
    return 0;
}
