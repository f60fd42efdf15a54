// A failed check in a fuzz target: say what broke, then abort so libFuzzer keeps the input.
#pragma once

#include <cstdio>
#include <cstdlib>

// Evaluates the condition once. On failure it prints the file, the line and the condition's text,
// then the caller's printf-style message, which needs at least a format string, and then aborts.
// The do/while(0) wrapper makes it one statement that is safe inside an unbraced if/else.
#define FUZZ_CHECK(condition, ...)                                                                 \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "FUZZ_CHECK failed at %s:%d: %s\n  ", __FILE__, __LINE__,         \
                         #condition);                                                              \
            std::fprintf(stderr, __VA_ARGS__);                                                     \
            std::fputc('\n', stderr);                                                              \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)
