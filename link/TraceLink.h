// A byte link that writes what passes through another one, one line per chunk on the line:
//
//   <ms since start> sent: C5
//   <ms since start> received echo: C5
//   <ms since start> received answer: 5A 01 01 05 01 01 05 00 07 D0 03 E8 2A
//   <ms since start> received nothing within 3000 ms
//   <ms since start> dropped 3 bytes before the request (the line fell quiet)
//   <ms since start> verdict: only the echo came back: check the servo's power supply and ...
//
// Received bytes that repeat what was sent since the last input purge are the echo of the shared
// signal line; the rest is the device's answer.
#pragma once

#include "ByteLink.h"

#include <chrono>
#include <ostream>
#include <string>

class TTraceLink : public TByteLink {
public:
    // `start` is the instant the times count from.
    TTraceLink(TByteLink &inner, std::ostream &out,
               std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now());
    void PurgeReceive() override;
    void PurgeTransmit() override;
    bool Send(const std::string &bytes) override;
    int Receive(std::uint8_t *buffer, int size, int timeoutMs) override;
    // Writes a line only when bytes were dropped or the line did not fall quiet.
    int DrainUntilQuiet(int quietMs, int limitMs) override;
    std::chrono::steady_clock::time_point LastHeard() const override { return FInner.LastHeard(); }
    bool SilentSinceOpen() const override { return FInner.SilentSinceOpen(); }
    TFailure LineLost() const override { return FInner.LineLost(); }
    // "verdict: only the echo came back: ..."
    void Judged(TVerdictKind kind) override;

private:
    void Line(const std::string &what);

    TByteLink &FInner;
    std::ostream &FOut;
    std::chrono::steady_clock::time_point FStart;
    std::string FEchoDue; // sent since the last input purge and not yet seen back
};

// "C5 5A 01"
std::string HexBytes(const std::uint8_t *bytes, std::size_t size);
