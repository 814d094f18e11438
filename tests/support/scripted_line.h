// Modules behind the recording serial routines: each answers a frame written
// to its port at its rate with a fixed reply, at once. Nothing else answers.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "fake_pcomm.h"

namespace serial::testing {

struct ScriptedAnswer {
    std::int32_t port;
    std::int32_t rate;                // bit/s; 0 answers at every rate
    std::vector<std::uint8_t> reply;  // empty: the written frame comes back (an echo)
};

// Installs itself as pcomm's write hook for as long as it lives.
class ScriptedLine {
  public:
    ScriptedLine(FakePcomm& pcomm, std::vector<ScriptedAnswer> answers)
        : pcomm_(pcomm), answers_(std::move(answers)) {
        pcomm_.duringWrite = [this] { answer(); };
    }
    ~ScriptedLine() { pcomm_.duringWrite = nullptr; }
    ScriptedLine(const ScriptedLine&) = delete;
    ScriptedLine& operator=(const ScriptedLine&) = delete;

  private:
    void answer() {
        const PcommCall& write = pcomm_.calls.back();  // sio_write(port, count)
        const std::int32_t rate = FakePcomm::rateOfCode(pcomm_.lastBaudCode);
        for (const ScriptedAnswer& a : answers_) {
            if (a.port == write.args.at(0) && (a.rate == 0 || a.rate == rate)) {
                pcomm_.queueRead(a.reply.empty() ? pcomm_.written.back() : a.reply);
            }
        }
    }

    FakePcomm& pcomm_;
    std::vector<ScriptedAnswer> answers_;
};

}  // namespace serial::testing
