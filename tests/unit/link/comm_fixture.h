// A port object over the recording routines, with its poll timer lent and a
// clock that moves only when a test moves it.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "fake_pcomm.h"
#include "forms/manual_timer.h"
#include "link/ccomm.h"

namespace serial::testing {

using Calls = std::vector<PcommCall>;

struct CommFixture : ::testing::Test {
    FakePcomm pcomm;
    win::ManualClock clock;
    forms::ManualTimer timer;
    std::optional<cComm> comm;

    void SetUp() override {
        comm.emplace(pcomm, clock.source());
        comm->InitObject(timer);
    }
    void TearDown() override { comm.reset(); }  // before the timer and routines it uses
};

}  // namespace serial::testing
