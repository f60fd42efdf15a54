#include "CommXLink.h"

#include "CommLog.h"
#include "CommX.h"

void TCommXLink::PurgeReceive() {
    FComm.PurgeReceive();
}
void TCommXLink::PurgeTransmit() {
    FComm.PurgeTransmit();
}
bool TCommXLink::Send(const std::string &bytes) {
    // The component's worker sends them; a line that fails while they go shows in the Receive
    // that follows. A line closed, or gone already, takes nothing.
    return !FComm.LineGone() && FComm.SendString(bytes);
}

TFailure TCommXLink::LineLost() const {
    return FComm.LineLoss();
}

std::chrono::steady_clock::time_point TCommXLink::LastHeard() const {
    return FComm.LastInputAt();
}

int TCommXLink::DrainUntilQuiet(int quietMs, int limitMs) {
    // A closed or lost line takes the long way, which tells it as it always has.
    if (FComm.IsOpen() && !FComm.LineGone() &&
        std::chrono::steady_clock::now() - FComm.LastInputAt() >=
            std::chrono::milliseconds(quietMs) &&
        FComm.ReceiveCount() == 0)
        return 0;
    return TByteLink::DrainUntilQuiet(quietMs, limitMs);
}

namespace {
void SetTimeOut(TCustomCommX &comm, int timeoutMs) {
    try {
        comm.SetTimeOutReceive(timeoutMs);
    } catch (const ECommError &error) {
        // The line is still there: it waits with the time-out it had, and the cause is kept.
        NoteIgnored(lcLink(), "setting the receive time-out", error.Errno(), error.Path());
    }
}
} // namespace

int TCommXLink::Receive(std::uint8_t *buffer, int size, int timeoutMs) {
    // The component's time-out is the window's setting, which its next command waits with and
    // names: a shorter wait of the link's own (a quiet line) leaves it as it was.
    const int own = FComm.TimeOutReceive();
    if (own == timeoutMs)
        return FComm.Receive(buffer, size);
    SetTimeOut(FComm, timeoutMs);
    const int n = FComm.Receive(buffer, size);
    SetTimeOut(FComm, own);
    return n;
}
