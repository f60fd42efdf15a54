/*
 * Opens a serial device with one fixed setup sequence and keeps the opened port for exchanges on
 * the calling thread, with no worker threads. Send writes before it returns, Receive alternates
 * reads with waits until it has its bytes, the time runs out or the stop callback says so, and
 * DrainUntilQuiet throws input away until the line has been quiet long enough. A failed write or
 * read sets FGone, which is never cleared: every later Send, Receive and DrainUntilQuiet refuses
 * at once, and LineLost turns it into a failure. FLastInput and FHeard are shared by the reads and
 * purges so that the quiet can be counted across calls.
 */
#include "PortLink.h"

#include "CommConstants.h"
#include "CommDcb.h"
#include "CommLog.h"
#include "CommPort.h"
#include "OpenConfiguredPort.h"

#include <algorithm>
#include <cerrno>
#include <chrono>

using namespace comm;

namespace {
constexpr int BitRate = 1200;
constexpr std::uint32_t WriteTimeOutMs = 3000;

// 1200 8N1 without handshake, then the lines as the window leaves them: RTS on, DTR off.
const TPortSetup &LinkSetup() {
    // Built once, on the first call, and shared by every open; a function-local static is
    // initialised exactly once, even when several threads call at the same time.
    static const TPortSetup setup = [] {
        using TAction = TPortSetupStep::TAction;
        TPortSetupStep write{TAction::WriteLineSettings, "writing the line settings"};
        // Edits the record read by the step before it, so any setting not named here keeps the
        // device's current value.
        write.Edit = [](TCommDcb &record) {
            record.BaudRate = BitRate;
            record.ByteSize = 8;
            record.Parity = dcb::NOPARITY;
            record.StopBits = dcb::ONESTOPBIT;
            ApplyFlowCtrl(record, TCommFlowCtrls::cfcNone, 2048);
        };
        TPortSetupStep timeouts{TAction::SetTimeouts, "setting the time-outs"};
        // This bounds a single write, which is why Send comment promises at most 3 s.
        timeouts.Timeouts.WriteTotalTimeoutConstant = WriteTimeOutMs;
        TPortSetup made;
        // The order matters: the settings are read before they are edited and written, and the
        // purge comes last, after the lines have switched, so nothing already queued is mistaken
        // for part of an answer.
        made.Steps = {TPortSetupStep(TAction::ReadLineSettings, "reading the line settings"),
                      write,
                      timeouts,
                      ModemLineStep("raising RTS", TModemLineSwitch::SETRTS),
                      ModemLineStep("lowering DTR", TModemLineSwitch::CLRDTR),
                      PurgeStep("purging both ways",
                                PURGE_TXABORT | PURGE_TXCLEAR | PURGE_RXABORT | PURGE_RXCLEAR)};
        made.Log = &lcLink();
        return made;
    }();
    return setup;
}
} // namespace

TFailure TPortLink::Open(const std::string &path, std::unique_ptr<TPortLink> &link,
                         const std::shared_ptr<TOpenAbort> &abort) {
    TCommDcb record;
    TConfiguredPort opened =
        OpenConfiguredPort(*PosixCommPlatform(), path, abort, LinkSetup(), record);
    // On failure `link` is left as it was.
    if (opened.Failure)
        return std::move(opened.Failure);
    // The constructor is private, so std::make_unique cannot reach it.
    link.reset(new TPortLink(std::move(opened.Port)));
    return {};
}

TPortLink::TPortLink(std::unique_ptr<TCommPort> port) : FPort(std::move(port)) {}

TPortLink::~TPortLink() {
    // A destructor cannot report a failed close, so the close is only noted in the log.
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

std::string TPortLink::TakeNote() {
    return FPort->TakeNote();
}

bool TPortLink::Send(const std::string &bytes) {
    // Checking the stop before the write means no request is started once a stop has been asked
    // for.
    if (FGone || Stopping())
        return false;
    TCommWriteOp op;
    op.Data = reinterpret_cast<const std::uint8_t *>(bytes.data());
    op.Size = bytes.size();
    int err = FPort->StartWrite(op);
    // EINPROGRESS means the write is still under way; FinishWrite waits for it to end.
    if (err == EINPROGRESS)
        err = FPort->FinishWrite(op);
    // EAGAIN does not mark the line as gone.
    if (err != 0 && err != EAGAIN) {
        NoteIgnored(lcLink(), "writing", err, *FPort);
        FGone = true; // what could not be written leaves the answer short: Receive tells
    }
    return !FGone;
}

int TPortLink::Receive(std::uint8_t *buffer, int size, int timeoutMs) {
    // Once FGone is set, this refuses at once, and so does every later call.
    if (FGone || size < 0)
        return -1;
    // A negative time-out is clamped to 0, which gives one pass of reads and no wait.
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
        // A read that brought bytes keeps them even if it also carries an error. Only a gone port,
        // or no bytes together with an error other than EAGAIN, ends the line.
        if (read.Gone || (read.Count == 0 && read.Error != 0 && read.Error != EAGAIN)) {
            NoteIgnored(lcLink(), "reading", read.Error, *FPort);
            FGone = true;
            return -1;
        }
        if (got == size)
            break;
        auto left = std::chrono::duration_cast<std::chrono::microseconds>(
            deadline - std::chrono::steady_clock::now());
        // Returns a short count when time runs out or a stop is asked for. For example, asking for
        // 13 bytes and getting 5 returns 5.
        if (left.count() <= 0 || Stopping())
            break;
        // A signal usually ends the wait itself; one that comes just before it is seen here.
        if (FStop)
            left =
                std::min<std::chrono::microseconds>(left, std::chrono::milliseconds(StopLatencyMs));
        // AwaitInput returns false only when the line went away, not on a time-out.
        if (!AwaitInput(left, "waiting for input"))
            return -1;
    }
    return got;
}

bool TPortLink::AwaitInput(std::chrono::microseconds left, const char *what) {
    bool readable = false;
    bool gone = false;
    NoteIgnored(lcLink(), what, FPort->WaitReadable(left, readable, gone), *FPort);
    // A port that is gone but still readable is kept up, so the bytes still waiting can be read
    // first.
    if (gone && !readable)
        FGone = true;
    return !FGone;
}

TFailure TPortLink::LineLost() const {
    if (!FGone)
        return {};
    return {TFailureKind::LineLost, FPort->LostErrno(), FPort->Path()};
}

// Returns the number of bytes thrown away, or -1 once the line is gone.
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
            // While bytes keep arriving before the deadline, read again without waiting.
            if (FLastInput < deadline)
                continue; // more may wait unread
        }
        const auto now = Clock::now();
        // The quiet is counted from FLastInput, which can be earlier than this call. For example,
        // with quietMs 100 and the last input 500 ms ago, an empty first read gives 500 ≥ 100, so
        // the call returns 0 without waiting.
        if (now - FLastInput >= quiet || now >= deadline || Stopping())
            return dropped;
        // The wait ends at the earliest of three times: the end of the quiet, the deadline, or
        // StopLatencyMs from now, so that Stopping is checked at least every 50 ms.
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(
            std::min(
                {FLastInput + quiet, deadline, now + std::chrono::milliseconds(StopLatencyMs)}) -
            now);
        if (!AwaitInput(left, "waiting for a quiet line"))
            return -1;
    }
}
