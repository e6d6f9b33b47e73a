#pragma once

#include <cstdio>
#include <cstdlib>

// A broken property stops the fuzzer as a crash would, so the input that
// showed it is kept as an artifact.
#define FUZZ_CHECK(condition)                                                        \
    do {                                                                             \
        if (!(condition)) {                                                          \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__,    \
                         #condition);                                                \
            std::abort();                                                            \
        }                                                                            \
    } while (0)
