// Counts every allocation made through operator new in this program. The
// program that includes allocation_counter.cpp among its own sources gets the
// counting operator new in place of the library's.
#pragma once

#include <cstdint>

namespace bench {

// Allocations since the program started, on every thread.
std::uint64_t allocationCount();

}  // namespace bench
