// A byte link straight on a serial device, for a program that has nothing else to do while it
// waits (the command line): no worker threads and none of their start and stop pauses, the
// same platform layer and line settings as the window's serial component (1200 bit/s, 8 data
// bits, no parity, one stop bit, no handshake; RTS on, DTR off).
#pragma once

#include "ByteLink.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

class TCommPort;
class TOpenAbort;

class TPortLink : public TByteLink {
public:
    // Opens `path` for exclusive use with the line settings above (OpenConfiguredPort); none or
    // the failure: PortOpen with its errno (ENOTTY for a device that is not a serial line), or
    // PortSetting, whose Detail says what a remote port's server did instead of the settings
    // asked for. `path` may be a remote port's address; `abort`, fired, ends the remote open's
    // waits with ECANCELED.
    static TFailure Open(const std::string &path, std::unique_ptr<TPortLink> &link,
                         const std::shared_ptr<TOpenAbort> &abort = nullptr);
    ~TPortLink() override;

    void PurgeReceive() override;
    void PurgeTransmit() override;
    // Writes the bytes before it returns (at most 3 s): there is no worker to hand them to.
    // Once told to stop it sends nothing more: a request is never started after the stop.
    bool Send(const std::string &bytes) override;
    int Receive(std::uint8_t *buffer, int size, int timeoutMs) override;
    // Counts the quiet from the last byte this link took in (or the open, or a purge), so a
    // line quiet for long costs no wait at all.
    int DrainUntilQuiet(int quietMs, int limitMs) override;
    std::chrono::steady_clock::time_point LastHeard() const override { return FLastInput; }
    bool SilentSinceOpen() const override { return !FHeard; }
    TFailure LineLost() const override;
    std::string TakeNote() override;

    // Asked between the waits of Receive: once it says stop, Receive returns what it has within
    // StopLatencyMs whatever its time-out, and every later one at once.
    void StopWhen(std::function<bool()> stop) { FStop = std::move(stop); }
    static constexpr int StopLatencyMs = 50;

private:
    explicit TPortLink(std::unique_ptr<TCommPort> port);
    std::unique_ptr<TCommPort> FPort;
    bool Stopping() const { return FStop && FStop(); }
    // Waits at most `left` for input; false, with the line marked gone, when it went away.
    bool AwaitInput(std::chrono::microseconds left, const char *what);
    bool FGone = false;
    // When input last came in (or was dropped by a purge, or the port opened): the line has been
    // quiet since, as long as nothing waits unread.
    std::chrono::steady_clock::time_point FLastInput = std::chrono::steady_clock::now();
    bool FHeard = false; // a byte taken in or an input purged since the open
    std::function<bool()> FStop;
};
