// A poll tick must not allocate: it runs every 50 ms for the program's life.
// This program counts every allocation made through operator new.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "fake_pcomm.h"
#include "forms/manual_timer.h"
#include "link/ccomm.h"

namespace {
// Replaces the global operator new and delete for the whole test program, with new adding to a
// counter only while a flag is up. The test prepares an open port with a queued backlog first,
// then raises the flag around 40 poll ticks alone.
bool counting = false;
int allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
    if (counting) {
        ++allocations;
    }
    // malloc(0) may return null, which would look like exhaustion here, so a request for zero
    // bytes asks for one.
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

TEST(PollAllocation, TicksThatReadAndEndABurstAllocateNothing) {
    serial::testing::FakePcomm pcomm;
    pcomm.record = false;
    win::ManualClock clock;
    forms::ManualTimer timer;
    serial::cComm comm(pcomm, clock.source());
    comm.InitObject(timer);
    int onComm = 0;
    comm.OnComm().attach([&onComm] { ++onComm; });
    ASSERT_EQ(comm.OpenComm(1, 9600, 0, 0), 0);
    for (int i = 0; i < 30; ++i) {
        pcomm.queueRead(std::vector<std::uint8_t>(1024, 0x55));
    }

    counting = true;
    for (int i = 0; i < 40; ++i) {
        clock.advance(50);
        timer.fire();
    }
    // Lowered before the checks, so nothing the test framework allocates is counted.
    counting = false;

    EXPECT_EQ(onComm, 1);
    EXPECT_EQ(comm.DataLen(), serial::cComm::kDataBuffSize);
    EXPECT_EQ(allocations, 0);
}

}  // namespace
