// A platform layer for tests: opens the real device through the POSIX layer, records the calls
// the component makes, and lets a test hold writes back, make them fail, add line errors, or
// script the receive worker's line events.
#pragma once

#include "CommPort.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

class TPortScript {
public:
    // The calls made so far, e.g. "SwitchModemLine CLRDTR", "Purge 0x5", "StartWrite 2048".
    std::vector<std::string> Calls();
    void ClearCalls();
    void Record(std::string call);

    // While held, a write does not start until released or aborted by a transmit purge.
    void HoldWrites(bool hold);
    // Every write fails with `err` (0: writes work again).
    void FailWrites(int err);
    // Error bits the next TakeLineErrors adds.
    void AddErrors(std::uint32_t errors);
    int TakeLineErrorsCalls();
    // Any WriteLineSettings fails with `err` while set; SetTimeouts likewise.
    void FailWriteLineSettings(int err);
    void FailSetTimeouts(int err);
    // Every purge fails with `err` after it ran (0: purges succeed again).
    void FailPurges(int err);
    // Reads after the first `after` fail with `err`, the device still there (0: reads work).
    void FailReads(int err, int after = 0);
    // The next wait of the scripted line watch fails with `err`.
    void FailLineWait(int err);
    // Accepts every record without touching the device.
    void AcceptAnyLineSettings(bool accept);

    // Scripted line events: when on, the worker's wait returns only these (and wake-ups).
    void ScriptLineEvents(bool scripted);
    void RaiseLineEvent(std::uint32_t mask);

    // Used by the port and the watch.
    std::mutex mutex;
    std::condition_variable changed;
    bool hold = false;
    int writeError = 0;
    std::uint32_t errors = 0;
    int lineErrorTakes = 0;
    int lineSettingsError = 0;
    int setTimeoutsError = 0;
    int purgeError = 0;
    int readError = 0;
    int readsBeforeError = 0;
    int lineWaitError = 0;
    bool acceptAnyLineSettings = false;
    bool scripted = false;
    std::deque<std::uint32_t> lineEvents;
    std::uint64_t txAborts = 0;

private:
    std::vector<std::string> calls_;
};

class TTestPlatform : public TCommPlatform {
public:
    explicit TTestPlatform(std::shared_ptr<TPortScript> script) : script_(std::move(script)) {}
    std::string PortPath(int portNo) override;
    using TCommPlatform::Open;
    int Open(const std::string &path, std::unique_ptr<TCommPort> &port,
             const std::shared_ptr<TOpenAbort> &abort) override;

private:
    std::shared_ptr<TPortScript> script_;
};
