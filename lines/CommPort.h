// The narrow platform layer under the component: one open serial device, a watcher for its line
// events, and the platform that maps port numbers to devices and opens them. Every call answers
// with 0 or an errno value, but for the line settings, whose refusal a remote port's server can
// explain (TFailure's Detail); the component decides what the user sees. Tests replace or wrap
// these to observe the calls the component makes.
#pragma once

#include "CommConstants.h"
#include "CommDcb.h"
#include "Failure.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// Waits for line events of one port; `Wake` ends a wait from another thread.
class TCommLineWatch {
public:
    virtual ~TCommLineWatch() = default;
    // Blocks until a line event (EV_* bits in `mask`) or a `Wake`; a wake that comes before the
    // wait is kept for it. A line that went away stops producing events: from then on only
    // `Wake` ends a wait. Returns 0 or an errno value.
    virtual int Wait(std::uint32_t &mask) = 0;
    virtual void Wake() = 0;
};

// One write in progress, started under the component's port lock and finished outside it, so
// that a transmit purge can abort it while it waits.
struct TCommWriteOp {
    const std::uint8_t *Data = nullptr;
    std::size_t Size = 0;
    std::size_t Written = 0;
    std::uint64_t Ticket = 0;
    std::chrono::steady_clock::time_point Deadline{};
    bool Unlimited = true;
};

// Outcome of a non-blocking read.
struct TCommReadResult {
    int Error = 0;         // 0, EAGAIN (nothing yet) or the error of a failed read
    std::size_t Count = 0; // bytes read
    bool Gone = false;     // the device has gone away (end of file, EIO, hang-up)
};

class TCommPort {
public:
    virtual ~TCommPort() = default;

    virtual int Fd() const = 0;
    // The device path it was opened by, for what is logged about it.
    virtual const std::string &Path() const = 0;

    // Line settings and queues.
    virtual int ReadLineSettings(TCommDcb &record) = 0;
    // A refusal is a PortSetting failure with the errno, the port's path and, from a remote
    // port's server, what it applied instead.
    virtual TFailure WriteLineSettings(const TCommDcb &record) = 0;
    virtual int SizeQueues(int inQueue, int outQueue) = 0;
    virtual int GetTimeouts(TCommTimeouts &timeouts) = 0;
    virtual int SetTimeouts(const TCommTimeouts &timeouts) = 0;

    // DTR and RTS.
    virtual int SwitchModemLine(comm::TModemLineSwitch function) = 0;

    // PURGE_* flags; a transmit abort also ends a write waiting in `FinishWrite`.
    virtual int Purge(unsigned flags) = 0;

    // Line-error bits (CE_*) since the last call, and the number of bytes waiting to be read.
    virtual int TakeLineErrors(std::uint32_t &errors, int &inQueue) = 0;

    // Writes. `StartWrite` returns 0 when everything went at once, EINPROGRESS when the rest has
    // to wait, or the error. `FinishWrite` waits for the rest until done (0), the write time-out
    // (0 with fewer bytes written), a transmit abort (ECANCELED) or an error.
    virtual int StartWrite(TCommWriteOp &op) = 0;
    virtual int FinishWrite(TCommWriteOp &op) = 0;

    // Reads what is waiting, without blocking.
    virtual TCommReadResult Read(void *buffer, std::size_t size) = 0;
    // Waits up to `timeout` for input; `readable` tells whether reading would not block, `gone`
    // whether the device has hung up or failed.
    virtual int WaitReadable(std::chrono::microseconds timeout, bool &readable, bool &gone) = 0;

    virtual int WatchLine(std::unique_ptr<TCommLineWatch> &watch) = 0;

    // Releases exclusivity and the device: 0, or the errno of the first close that failed (the
    // device is released all the same).
    virtual int Close() = 0;

    // Once a read found the line gone: why, when the far end told more than a hang-up (a server
    // that closed the connection before a word: ECONNABORTED); 0 otherwise.
    virtual int LostErrno() const { return 0; }
    // Once: what the port noticed of its far end that a trace should say (a port server that
    // never acknowledged a purge), in words; empty when nothing.
    virtual std::string TakeNote() { return {}; }
};

// The failure of a line setting that answered `err` (none for 0) on the port at `path`.
inline TFailure LineSettingFailure(int err, const std::string &path, std::string detail = {}) {
    if (err == 0)
        return {};
    return {TFailureKind::PortSetting, err, path, std::move(detail)};
}

class TOpenAbort;

class TCommPlatform {
public:
    virtual ~TCommPlatform() = default;
    // The device path that stands for port number `portNo`.
    virtual std::string PortPath(int portNo) = 0;
    // Opens the device for exclusive use, or connects to a remote port's address (rfc2217://,
    // socket://); on failure `port` stays empty. `abort` (may be null), fired from another
    // thread, ends the open's waits with ECANCELED, and later the waits of the remote port's
    // line settings.
    virtual int Open(const std::string &path, std::unique_ptr<TCommPort> &port,
                     const std::shared_ptr<TOpenAbort> &abort) = 0;
    int Open(const std::string &path, std::unique_ptr<TCommPort> &port) {
        return Open(path, port, nullptr);
    }
};

// The platform layer over POSIX termios and ioctl.
std::shared_ptr<TCommPlatform> PosixCommPlatform();
