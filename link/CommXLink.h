// The byte link over the serial component.
#pragma once

#include "ByteLink.h"

class TCustomCommX;

class TCommXLink : public TByteLink {
public:
    explicit TCommXLink(TCustomCommX &Comm) : FComm(Comm) {}
    void PurgeReceive() override;
    void PurgeTransmit() override;
    bool Send(const std::string &bytes) override;
    // Sets the component's receive time-out to `timeoutMs` for this wait when it differs, and
    // back afterwards.
    int Receive(std::uint8_t *buffer, int size, int timeoutMs) override;
    std::chrono::steady_clock::time_point LastHeard() const override;
    // Counts the quiet from the last byte the component took in (or the open, or a purge): a line
    // quiet that long with nothing waiting unread costs no wait.
    int DrainUntilQuiet(int quietMs, int limitMs) override;
    // The window opened its port long before: its reads wait for a quiet line as the others do.
    bool SilentSinceOpen() const override { return false; }
    TFailure LineLost() const override;

private:
    TCustomCommX &FComm;
};
