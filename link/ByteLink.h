// The few things a device exchange does with a serial line. The serial component stands behind
// it in the window and the command line (CommXLink.h), a scripted line in the tests, and a
// recording wrapper for traces (TraceLink.h).
#pragma once

#include "DeviceAnswers.h"
#include "Failure.h"

#include <chrono>
#include <cstdint>
#include <string>

class TByteLink {
public:
    virtual ~TByteLink() = default;
    // Discards every received byte not yet read.
    virtual void PurgeReceive() = 0;
    // Discards every byte queued and not yet sent.
    virtual void PurgeTransmit() = 0;
    // Queues the bytes for sending and returns at once; false when they could not be handed on
    // (the line is closed or gone). Whether they then reached the device shows in what follows.
    virtual bool Send(const std::string &bytes) = 0;
    // Waits until `size` bytes have come or `timeoutMs` has run out, and returns how many were
    // placed in `buffer`; -1 when the line is closed or has gone away.
    virtual int Receive(std::uint8_t *buffer, int size, int timeoutMs) = 0;
    // Reads and drops what comes in until nothing has come for `quietMs`, or `limitMs` has run
    // out (a line that never falls quiet); the bytes dropped, or -1 when the line is closed or
    // gone. This one waits a whole `quietMs` at least; a link that knows when input last came
    // waits only for what is left of it.
    virtual int DrainUntilQuiet(int quietMs, int limitMs);
    // When a byte last came in (taken by Receive or dropped), or the input was last purged or
    // the line opened: the line has been quiet since, as long as nothing waits unread.
    virtual std::chrono::steady_clock::time_point LastHeard() const = 0;
    // Whether nothing has been heard since the line was opened: no byte taken in, no input
    // purged. What such a line says next is the first it has said to us.
    virtual bool SilentSinceOpen() const = 0;
    // Once the line is gone: a LineLost failure with its path and the errno its port told
    // (0 for a plain hang-up); none while the line is there.
    virtual TFailure LineLost() const { return {}; }
    // What the exchange made of what came back; a trace writes it down.
    virtual void Judged(TVerdictKind) {}
    // Once: what the line's port noticed of its far end, for a trace; empty when nothing.
    virtual std::string TakeNote() { return {}; }
};
