// The component's receive side: the blocking read, the input purge and count, and the
// notifications from the workers turned into events.
#include "CommLog.h"
#include "CommPort.h"
#include "CommReceiveThread.h"
#include "CommX.h"
#include "NotificationQueue.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <chrono>

using namespace comm;

namespace {
constexpr std::chrono::microseconds kPollSlice{1000};

bool OnUserInterfaceThread() {
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}
} // namespace

// Sleeps in the toolkit's own event loop until the port has input (or hangs up), a worker's
// notification or a toolkit event arrives, or the deadline passes, and handles what came. Input
// and events are taken the moment they come, and the wait costs no polling.
void TCustomCommX::WaitForInputOrEvents(std::chrono::steady_clock::time_point deadline) {
    QSocketNotifier input(FPort->Fd(), QSocketNotifier::Read);
    QTimer timeOut;
    timeOut.setSingleShot(true);
    timeOut.setTimerType(Qt::PreciseTimer);
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    timeOut.start(std::max<std::chrono::milliseconds::rep>(0, left.count()));
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    FWindow->RunPending();
}

int TCustomCommX::Receive(void *Buffer, int Size) {
    if (!IsOpen() || !FReceiveThread || Buffer == nullptr || Size < 0)
        return -1;
    if (Size == 0)
        return 0;
    auto *out = static_cast<std::uint8_t *>(Buffer);
    const auto size = static_cast<std::size_t>(Size);

    TCommTimeouts timeouts;
    NoteIgnored(lcComm(), "reading the time-outs", FPort->GetTimeouts(timeouts), *FPort);
    const auto limit = std::chrono::milliseconds(
        static_cast<std::uint64_t>(timeouts.ReadTotalTimeoutConstant) +
        static_cast<std::uint64_t>(timeouts.ReadTotalTimeoutMultiplier) * size);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    const std::uint64_t generation = FReadGeneration;

    // Bytes already waiting count towards the answer; the read still waits for the rest. (Handing
    // them back at once would cut an answer short whenever the device's first bytes, such as
    // the echo of the request, came before the read started.)
    TCommReadResult read = FPort->Read(out, size);
    NoteReadFailure(read);
    NoteInput(read);
    if (read.Gone || (read.Count == 0 && read.Error != EAGAIN)) {
        FLineGone = FLineGone || read.Gone;
        ReportLineErrors();
        return -1;
    }
    if (read.Count == size)
        return Size;
    std::size_t got = read.Count;
    const bool inEventLoop = OnUserInterfaceThread();
    for (;;) {
        if (inEventLoop)
            WaitForInputOrEvents(deadline);
        else
            PumpEvents();
        // A handler run above may have closed the port or purged the input: the read is over.
        if (!IsOpen() || !FReceiveThread || FReadGeneration != generation)
            return -1;
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(
            deadline - std::chrono::steady_clock::now());
        bool readable = false;
        bool gone = false;
        const auto slice = inEventLoop ? std::chrono::microseconds(0) : kPollSlice;
        NoteIgnored(lcComm(), "waiting for input",
                    FPort->WaitReadable(std::clamp(left, std::chrono::microseconds(0), slice),
                                        readable, gone),
                    *FPort);
        if (readable) {
            read = FPort->Read(out + got, size - got);
            NoteReadFailure(read);
            NoteInput(read);
            got += read.Count;
            if (got == size)
                return Size;
            if (read.Gone || (read.Count == 0 && read.Error != EAGAIN))
                gone = true;
        }
        if (gone) {
            FLineGone = true;
            // Hung up or failed for good: asking again would fail again.
            ReportLineErrors();
            return -1;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            return static_cast<int>(got);
    }
}

void TCustomCommX::NoteReadFailure(const TCommReadResult &read) const {
    // EAGAIN only says that nothing has come yet.
    if (read.Error != EAGAIN)
        NoteIgnored(lcComm(), "reading", read.Error, *FPort);
}

void TCustomCommX::NoteInput(const TCommReadResult &read) {
    if (read.Count > 0)
        FLastInputAt = std::chrono::steady_clock::now();
}

bool TCustomCommX::LineGone() {
    if (!IsOpen())
        return false;
    if (!FLineGone) {
        // The hang-up may have come while nothing was read: it stays on the port, so ask it.
        bool readable = false;
        bool gone = false;
        NoteIgnored(lcComm(), "asking for a hang-up",
                    FPort->WaitReadable(std::chrono::microseconds(0), readable, gone), *FPort);
        FLineGone = gone;
    }
    return FLineGone;
}

TFailure TCustomCommX::LineLoss() const {
    if (!IsOpen() || !FLineGone)
        return {};
    return {TFailureKind::LineLost, FPort->LostErrno(), FOpenPath};
}

void TCustomCommX::PurgeReceive() {
    if (!IsOpen())
        return;
    NoteIgnored(lcComm(), "purging the input", FPort->Purge(PURGE_RXABORT | PURGE_RXCLEAR), *FPort);
    FLastInputAt = std::chrono::steady_clock::now(); // what it drops may have come just now
    ++FReadGeneration;
}

int TCustomCommX::ReceiveCount() {
    if (!IsOpen())
        return 0;
    std::uint32_t errors = 0;
    int waiting = 0;
    NoteIgnored(lcComm(), "counting the input", FPort->TakeLineErrors(errors, waiting), *FPort);
    return waiting;
}

void TCustomCommX::ReportLineErrors() {
    ::ReportLineErrors(*FPort, *FWindow);
}

void TCustomCommX::WndProc(TCommNotification &Message) {
    switch (Message.Msg) {
    case WM_COMMRECEIVE:
        DoReceive();
        break;
    case WM_COMMBREAK:
        DoBreak();
        break;
    case WM_COMMERROR:
        DoError(static_cast<int>(Message.LParam));
        break;
    default:
        break;
    }
}

void TCustomCommX::DoReceive() {
    if (!IsOpen() || FClosing || !OnReceive)
        return;
    const int waiting = ReceiveCount();
    if (waiting != 0)
        OnReceive(this, waiting);
}

void TCustomCommX::DoBreak() {
    if (IsOpen() && !FClosing && OnBreak)
        OnBreak(this);
}

void TCustomCommX::DoError(int ErrorState) {
    if (IsOpen() && !FClosing && OnError)
        OnError(this, ErrorState);
}
