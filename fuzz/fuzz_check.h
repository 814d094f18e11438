// What a fuzz target calls when a property of the code under test fails: the
// process aborts, and libFuzzer keeps the input that did it.
#pragma once

#include <cstdio>
#include <cstdlib>

#define TQ8_FUZZ_CHECK(condition)                                                                 \
    do {                                                                                          \
        if (!(condition)) {                                                                       \
            std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                         \
        }                                                                                         \
    } while (false)
