#include "ByteLink.h"

#include <chrono>

int TByteLink::DrainUntilQuiet(int quietMs, int limitMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    std::uint8_t scrap[64];
    int dropped = 0;
    for (;;) {
        // Asking for more than can come in `quietMs` makes each round wait all of it.
        const int n = Receive(scrap, static_cast<int>(sizeof scrap), quietMs);
        if (n < 0)
            return -1;
        dropped += n;
        if (n == 0 || std::chrono::steady_clock::now() >= deadline)
            return dropped;
    }
}
