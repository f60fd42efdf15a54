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
    // The window opened its port long before: it waits for a quiet line as it always has.
    bool SilentSinceOpen() const override { return false; }

private:
    TCustomCommX &FComm;
};
