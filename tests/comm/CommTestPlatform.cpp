/*
 * Wraps the real POSIX port in a recording decorator so that tests can see and steer each platform
 * call the component makes. TTestPlatform::Open opens the device through PosixCommPlatform and
 * returns a TRecordingPort that shares one TPortScript with the test. Each overridden call records
 * a line of text, or checks script fields under the script mutex to fail, hold or accept, before
 * passing the call to the inner port. When scripting is on, TScriptedWatch replaces the device's
 * line watch and takes its events from the script's queue. The script's `changed` condition
 * variable is the one signal for hold releases, transmit aborts, line events and wake-ups.
 */
#include "CommTestPlatform.h"

#include "ComPorts.h"

#include <cerrno>
#include <cstdio>
#include <utility>

using namespace comm;

namespace {
// Upper-case hexadecimal with a 0x prefix: flags 5 give "0x5", the form the tests expect in "Purge
// 0x5".
std::string hex(unsigned value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", value);
    return text;
}

// Gives the text used in the recorded "SwitchModemLine" call; a value outside the four cases
// records "?".
const char *switchName(TModemLineSwitch function) {
    switch (function) {
    case TModemLineSwitch::SETRTS:
        return "SETRTS";
    case TModemLineSwitch::CLRRTS:
        return "CLRRTS";
    case TModemLineSwitch::SETDTR:
        return "SETDTR";
    case TModemLineSwitch::CLRDTR:
        return "CLRDTR";
    }
    return "?";
}

class TScriptedWatch : public TCommLineWatch {
public:
    explicit TScriptedWatch(std::shared_ptr<TPortScript> script) : script_(std::move(script)) {}
    // Blocks until a wake-up, a queued event or a set error. The error is checked first and
    // cleared by the exchange, so only this wait fails with it. Otherwise one queued mask is
    // handed out, or mask 0 on a bare wake-up. Resetting woken_ makes the next wait block again.
    int Wait(std::uint32_t &mask) override {
        std::unique_lock lock(script_->mutex);
        script_->changed.wait(lock, [&] {
            return woken_ || !script_->lineEvents.empty() || script_->lineWaitError != 0;
        });
        mask = 0;
        if (const int err = std::exchange(script_->lineWaitError, 0); err != 0)
            return err;
        if (!script_->lineEvents.empty()) {
            mask = script_->lineEvents.front();
            script_->lineEvents.pop_front();
        }
        woken_ = false;
        return 0;
    }
    // Sets the flag under the same mutex the wait's predicate reads, so a wake given between the
    // check and the sleep is not lost.
    void Wake() override {
        std::lock_guard lock(script_->mutex);
        woken_ = true;
        script_->changed.notify_all();
    }

private:
    std::shared_ptr<TPortScript> script_;
    bool woken_ = false; // guarded by script_->mutex
};

class TRecordingPort : public TCommPort {
public:
    TRecordingPort(std::unique_ptr<TCommPort> inner, std::shared_ptr<TPortScript> script)
        : inner_(std::move(inner)), script_(std::move(script)) {}

    int Fd() const override { return inner_->Fd(); }
    const std::string &Path() const override { return inner_->Path(); }
    int ReadLineSettings(TCommDcb &record) override {
        script_->Record("ReadLineSettings");
        return inner_->ReadLineSettings(record);
    }
    // The call is recorded before any check, so a refused write still shows in Calls(). A set
    // lineSettingsError fails before the device is touched, and acceptAnyLineSettings reports
    // success without passing the call on.
    TFailure WriteLineSettings(const TCommDcb &record) override {
        script_->Record("WriteLineSettings");
        {
            std::lock_guard lock(script_->mutex);
            if (script_->lineSettingsError != 0)
                return LineSettingFailure(script_->lineSettingsError, Path());
            if (script_->acceptAnyLineSettings)
                return {};
        }
        return inner_->WriteLineSettings(record);
    }
    int SizeQueues(int in, int out) override {
        script_->Record("SizeQueues " + std::to_string(in) + " " + std::to_string(out));
        return inner_->SizeQueues(in, out);
    }
    int GetTimeouts(TCommTimeouts &t) override { return inner_->GetTimeouts(t); }
    // Recorded as the read constant first and the write constant second, so a receive time-out of
    // 800 and a transmit time-out of 700 read "SetTimeouts 800 700".
    int SetTimeouts(const TCommTimeouts &t) override {
        script_->Record("SetTimeouts " + std::to_string(t.ReadTotalTimeoutConstant) + " " +
                        std::to_string(t.WriteTotalTimeoutConstant));
        {
            std::lock_guard lock(script_->mutex);
            if (script_->setTimeoutsError != 0)
                return script_->setTimeoutsError;
        }
        return inner_->SetTimeouts(t);
    }
    int SwitchModemLine(TModemLineSwitch function) override {
        script_->Record(std::string("SwitchModemLine ") + switchName(function));
        return inner_->SwitchModemLine(function);
    }
    // A purge with PURGE_TXABORT bumps txAborts and notifies, which releases a held FinishWrite
    // with ECANCELED. The inner purge still runs, and a scripted purgeError replaces its result
    // afterwards.
    int Purge(unsigned flags) override {
        script_->Record("Purge " + hex(flags));
        if (flags & PURGE_TXABORT) {
            std::lock_guard lock(script_->mutex);
            ++script_->txAborts;
            script_->changed.notify_all();
        }
        const int result = inner_->Purge(flags);
        std::lock_guard lock(script_->mutex);
        return script_->purgeError != 0 ? script_->purgeError : result;
    }
    // Scripted error bits are added to what the device reported and then cleared, so each bit is
    // reported once. Each call is counted for TakeLineErrorsCalls, and waiters are notified.
    int TakeLineErrors(std::uint32_t &errors, int &inQueue) override {
        const int result = inner_->TakeLineErrors(errors, inQueue);
        std::lock_guard lock(script_->mutex);
        errors |= script_->errors;
        script_->errors = 0;
        ++script_->lineErrorTakes;
        script_->changed.notify_all();
        return result;
    }
    // writeError is checked before hold, so a failing write is never held. A held write notes the
    // current txAborts as its ticket and reports EINPROGRESS with nothing written; the real start
    // waits for FinishWrite.
    int StartWrite(TCommWriteOp &op) override {
        script_->Record("StartWrite " + std::to_string(op.Size));
        std::lock_guard lock(script_->mutex);
        if (script_->writeError != 0)
            return script_->writeError;
        if (script_->hold) {
            // Held back like a write waiting for the line; FinishWrite waits for the release.
            heldTicket_ = script_->txAborts;
            held_ = true;
            op.Written = 0;
            return EINPROGRESS;
        }
        return inner_->StartWrite(op);
    }
    // For a held write, waits until the hold is lifted or a transmit purge has run since
    // StartWrite. A purge returns ECANCELED without touching the device. Otherwise the real write
    // starts only now, and any result other than EINPROGRESS is returned at once.
    int FinishWrite(TCommWriteOp &op) override {
        if (held_) {
            held_ = false;
            {
                std::unique_lock lock(script_->mutex);
                script_->changed.wait(
                    lock, [&] { return !script_->hold || script_->txAborts != heldTicket_; });
                if (script_->txAborts != heldTicket_)
                    return ECANCELED;
            }
            const int err = inner_->StartWrite(op);
            if (err != EINPROGRESS)
                return err;
        }
        return inner_->FinishWrite(op);
    }
    TCommReadResult Read(void *buffer, std::size_t size) override {
        {
            std::lock_guard lock(script_->mutex);
            // readsBeforeError counts down on every read while an error is set. With after = 2,
            // reads one and two pass (2 to 1, then 1 to 0), and from the third on each read fails,
            // because the counter only falls further.
            if (script_->readError != 0 && script_->readsBeforeError-- <= 0)
                return {script_->readError, 0, false};
        }
        return inner_->Read(buffer, size);
    }
    int WaitReadable(std::chrono::microseconds timeout, bool &readable, bool &gone) override {
        return inner_->WaitReadable(timeout, readable, gone);
    }
    // With scripting on, the worker gets a watch fed by RaiseLineEvent and FailLineWait instead of
    // the device's watch.
    int WatchLine(std::unique_ptr<TCommLineWatch> &watch) override {
        {
            std::lock_guard lock(script_->mutex);
            if (script_->scripted) {
                watch = std::make_unique<TScriptedWatch>(script_);
                return 0;
            }
        }
        return inner_->WatchLine(watch);
    }
    int Close() override {
        script_->Record("Close");
        return inner_->Close();
    }

private:
    std::unique_ptr<TCommPort> inner_;
    std::shared_ptr<TPortScript> script_;
    // Used by the transmit worker only.
    bool held_ = false;
    // txAborts as it was when the write was held; any later change means a transmit purge ended
    // it.
    std::uint64_t heldTicket_ = 0;
};
} // namespace

// Returns a copy taken under the lock, so a test can inspect it while workers keep recording.
std::vector<std::string> TPortScript::Calls() {
    std::lock_guard lock(mutex);
    return calls_;
}

void TPortScript::ClearCalls() {
    std::lock_guard lock(mutex);
    calls_.clear();
}

void TPortScript::Record(std::string call) {
    std::lock_guard lock(mutex);
    calls_.push_back(std::move(call));
}

// Notifies so that a FinishWrite blocked on the hold wakes when it is lifted.
void TPortScript::HoldWrites(bool value) {
    std::lock_guard lock(mutex);
    hold = value;
    changed.notify_all();
}

void TPortScript::FailWrites(int err) {
    std::lock_guard lock(mutex);
    writeError = err;
}

void TPortScript::AddErrors(std::uint32_t bits) {
    std::lock_guard lock(mutex);
    errors |= bits;
}

int TPortScript::TakeLineErrorsCalls() {
    std::lock_guard lock(mutex);
    return lineErrorTakes;
}

void TPortScript::FailWriteLineSettings(int err) {
    std::lock_guard lock(mutex);
    lineSettingsError = err;
}

void TPortScript::FailSetTimeouts(int err) {
    std::lock_guard lock(mutex);
    setTimeoutsError = err;
}

// The error and the count are set together under the lock, so a read never sees one without the
// other.
void TPortScript::FailReads(int err, int after) {
    std::lock_guard lock(mutex);
    readError = err;
    readsBeforeError = after;
}

// Notifies so that a scripted Wait already blocked sees the error at once.
void TPortScript::FailLineWait(int err) {
    std::lock_guard lock(mutex);
    lineWaitError = err;
    changed.notify_all();
}

void TPortScript::FailPurges(int err) {
    std::lock_guard lock(mutex);
    purgeError = err;
}

void TPortScript::AcceptAnyLineSettings(bool accept) {
    std::lock_guard lock(mutex);
    acceptAnyLineSettings = accept;
}

void TPortScript::ScriptLineEvents(bool value) {
    std::lock_guard lock(mutex);
    scripted = value;
}

// Masks are queued in order, and each Wait takes the oldest one.
void TPortScript::RaiseLineEvent(std::uint32_t mask) {
    std::lock_guard lock(mutex);
    lineEvents.push_back(mask);
    changed.notify_all();
}

std::string TTestPlatform::PortPath(int portNo) {
    return ComPortPath(portNo);
}

// An open error from the POSIX layer is returned unchanged and `port` is left as it was. Only a
// successful open is wrapped in the recorder.
int TTestPlatform::Open(const std::string &path, std::unique_ptr<TCommPort> &port,
                        const std::shared_ptr<TOpenAbort> &abort) {
    std::unique_ptr<TCommPort> inner;
    // Opens the real device first; the wrapper below adds recording and scripted failures around
    // it.
    if (const int err = PosixCommPlatform()->Open(path, inner, abort); err != 0)
        return err;
    port = std::make_unique<TRecordingPort>(std::move(inner), script_);
    return 0;
}
