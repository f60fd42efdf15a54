#include "PortLink.h"

#include "CommConstants.h"
#include "CommDcb.h"
#include "CommLog.h"
#include "CommPort.h"

#include <algorithm>
#include <cerrno>
#include <chrono>

using namespace comm;

namespace {
constexpr int BitRate = 1200;
constexpr std::uint32_t WriteTimeOutMs = 3000;
} // namespace

int TPortLink::Open(const std::string &path, std::unique_ptr<TPortLink> &link, std::string *refusal,
                    const std::shared_ptr<TOpenAbort> &abort) {
    std::unique_ptr<TCommPort> port;
    if (const int err = PosixCommPlatform()->Open(path, port, abort); err != 0 || !port) {
        NoteOpenFailed(lcLink(), err != 0 ? err : ENODEV, path);
        return err != 0 ? err : ENODEV;
    }
    TCommDcb record;
    if (const int err = port->ReadLineSettings(record); err != 0)
        return err;
    record.BaudRate = BitRate;
    record.ByteSize = 8;
    record.Parity = dcb::NOPARITY;
    record.StopBits = dcb::ONESTOPBIT;
    ApplyFlowCtrl(record, TCommFlowCtrls::cfcNone, 2048);
    if (const int err = port->WriteLineSettings(record); err != 0) {
        if (refusal)
            *refusal = port->Refusal();
        return err;
    }
    TCommTimeouts timeouts;
    timeouts.WriteTotalTimeoutConstant = WriteTimeOutMs;
    if (const int err = port->SetTimeouts(timeouts); err != 0)
        return err;
    // As the window leaves the line: RTS on (no handshake), DTR off.
    NoteIgnored(lcLink(), "raising RTS", port->SwitchModemLine(TModemLineSwitch::SETRTS), *port);
    NoteIgnored(lcLink(), "lowering DTR", port->SwitchModemLine(TModemLineSwitch::CLRDTR), *port);
    NoteIgnored(lcLink(), "purging both ways",
                port->Purge(PURGE_TXABORT | PURGE_TXCLEAR | PURGE_RXABORT | PURGE_RXCLEAR), *port);
    link.reset(new TPortLink(std::move(port)));
    return 0;
}

TPortLink::TPortLink(std::unique_ptr<TCommPort> port) : FPort(std::move(port)) {}

TPortLink::~TPortLink() {
    NoteIgnored(lcLink(), "closing", FPort->Close(), *FPort);
}

void TPortLink::PurgeReceive() {
    FLastInput = std::chrono::steady_clock::now(); // what it drops may have come just now
    FHeard = true;
    NoteIgnored(lcLink(), "purging the input", FPort->Purge(PURGE_RXABORT | PURGE_RXCLEAR), *FPort);
}
void TPortLink::PurgeTransmit() {
    NoteIgnored(lcLink(), "purging the output", FPort->Purge(PURGE_TXABORT | PURGE_TXCLEAR),
                *FPort);
}

bool TPortLink::Send(const std::string &bytes) {
    if (FGone || Stopping())
        return false;
    TCommWriteOp op;
    op.Data = reinterpret_cast<const std::uint8_t *>(bytes.data());
    op.Size = bytes.size();
    int err = FPort->StartWrite(op);
    if (err == EINPROGRESS)
        err = FPort->FinishWrite(op);
    if (err != 0 && err != EAGAIN) {
        NoteIgnored(lcLink(), "writing", err, *FPort);
        FGone = true; // what could not be written leaves the answer short: Receive tells
    }
    return !FGone;
}

int TPortLink::Receive(std::uint8_t *buffer, int size, int timeoutMs) {
    if (FGone || size < 0)
        return -1;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(0, timeoutMs));
    int got = 0;
    while (got < size) {
        const TCommReadResult read =
            FPort->Read(buffer + got, static_cast<std::size_t>(size - got));
        got += static_cast<int>(read.Count);
        if (read.Count > 0) {
            FLastInput = std::chrono::steady_clock::now();
            FHeard = true;
        }
        if (read.Gone || (read.Count == 0 && read.Error != 0 && read.Error != EAGAIN)) {
            NoteIgnored(lcLink(), "reading", read.Error, *FPort);
            FGone = true;
            return -1;
        }
        if (got == size)
            break;
        auto left = std::chrono::duration_cast<std::chrono::microseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || Stopping())
            break;
        // A signal usually ends the wait itself; one that comes just before it is seen here.
        if (FStop)
            left =
                std::min<std::chrono::microseconds>(left, std::chrono::milliseconds(StopLatencyMs));
        if (!AwaitInput(left, "waiting for input"))
            return -1;
    }
    return got;
}

bool TPortLink::AwaitInput(std::chrono::microseconds left, const char *what) {
    bool readable = false;
    bool gone = false;
    NoteIgnored(lcLink(), what, FPort->WaitReadable(left, readable, gone), *FPort);
    if (gone && !readable)
        FGone = true;
    return !FGone;
}

int TPortLink::LostErrno() const {
    return FGone ? FPort->LostErrno() : 0;
}

int TPortLink::DrainUntilQuiet(int quietMs, int limitMs) {
    using Clock = std::chrono::steady_clock;
    if (FGone)
        return -1;
    const auto deadline = Clock::now() + std::chrono::milliseconds(limitMs);
    const auto quiet = std::chrono::milliseconds(quietMs);
    int dropped = 0;
    for (;;) {
        std::uint8_t scrap[64];
        const TCommReadResult read = FPort->Read(scrap, sizeof scrap);
        if (read.Gone || (read.Count == 0 && read.Error != 0 && read.Error != EAGAIN)) {
            NoteIgnored(lcLink(), "reading", read.Error, *FPort);
            FGone = true;
            return -1;
        }
        if (read.Count > 0) {
            dropped += static_cast<int>(read.Count);
            FLastInput = Clock::now();
            FHeard = true;
            if (FLastInput < deadline)
                continue; // more may wait unread
        }
        const auto now = Clock::now();
        if (now - FLastInput >= quiet || now >= deadline || Stopping())
            return dropped;
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(
            std::min(
                {FLastInput + quiet, deadline, now + std::chrono::milliseconds(StopLatencyMs)}) -
            now);
        if (!AwaitInput(left, "waiting for a quiet line"))
            return -1;
    }
}
