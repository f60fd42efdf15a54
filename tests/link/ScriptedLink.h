// A byte link that plays a script: each Receive hands back the next scripted answer (cut to the
// size asked for, or its count when it is -1 or shorter), each wait for a quiet line the next
// scripted count of bytes dropped (0 when none is left), and every call is recorded. A line that
// never falls quiet takes every wait whole instead, with noise in it.
#pragma once

#include "ByteLink.h"

#include <algorithm>
#include <deque>
#include <string>
#include <thread>
#include <vector>

class TScriptedLink : public TByteLink {
public:
    struct Answer {
        std::vector<std::uint8_t> Bytes;
        int Count; // what Receive returns; -1 for a closed line
    };

    void PurgeReceive() override { Calls.push_back("purge receive"); }
    void PurgeTransmit() override { Calls.push_back("purge transmit"); }
    bool Send(const std::string &bytes) override {
        Calls.push_back("send");
        Sent.emplace_back(bytes.begin(), bytes.end());
        return SendWorks;
    }
    int Receive(std::uint8_t *buffer, int size, int timeoutMs) override {
        Calls.push_back("receive " + std::to_string(size) + " in " + std::to_string(timeoutMs));
        if (NeverQuiet)
            return Noise(buffer, size, timeoutMs);
        if (Answers.empty())
            return 0;
        const Answer a = Answers.front();
        Answers.pop_front();
        const int n = std::min(a.Count, size);
        for (int i = 0; i < n && i < static_cast<int>(a.Bytes.size()); ++i)
            buffer[i] = a.Bytes[static_cast<std::size_t>(i)];
        return n;
    }

    int DrainUntilQuiet(int quietMs, int limitMs) override {
        Calls.push_back("quiet " + std::to_string(quietMs) + " within " + std::to_string(limitMs));
        if (NeverQuiet) {
            std::vector<std::uint8_t> scrap(static_cast<std::size_t>(limitMs) + 1);
            return Noise(scrap.data(), static_cast<int>(scrap.size()), limitMs);
        }
        if (QuietAfterMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(std::min(limitMs, QuietAfterMs)));
        if (Drops.empty())
            return 0;
        const int dropped = Drops.front();
        Drops.pop_front();
        return dropped;
    }

    std::chrono::steady_clock::time_point LastHeard() const override {
        // A byte just now, or none for far longer than any answer's bytes are apart.
        return std::chrono::steady_clock::now() - std::chrono::hours(StillComingIn ? 0 : 1);
    }

    bool SilentSinceOpen() const override { return JustOpened; }

    std::deque<Answer> Answers;
    bool StillComingIn = false; // the last byte came at the end of the wait
    bool JustOpened = false;    // nothing heard since the open
    std::deque<int> Drops;
    bool SendWorks = true;   // false: a line that refuses every write
    bool NeverQuiet = false; // a byte of noise every NoiseMs, never a gap of three characters
    int QuietAfterMs = 0;    // how long each wait for a quiet line takes (noise that stops)
    std::vector<std::string> Calls;
    std::vector<std::vector<std::uint8_t>> Sent;
    static constexpr int NoiseMs = 20;

private:
    // Waits until `size` bytes of noise have come, or all of `ms`, and hands back the noise.
    static int Noise(std::uint8_t *buffer, int size, int ms) {
        const int n = std::min(size, ms / NoiseMs);
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(ms, size * NoiseMs)));
        std::fill(buffer, buffer + n, std::uint8_t{0x55});
        return n;
    }
};
