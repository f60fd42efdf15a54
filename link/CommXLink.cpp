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
    // The component's worker sends them; a line that fails shows in the Receive that follows.
    FComm.SendString(bytes);
    return true;
}

int TCommXLink::Receive(std::uint8_t *buffer, int size, int timeoutMs) {
    try {
        if (FComm.TimeOutReceive() != timeoutMs)
            FComm.SetTimeOutReceive(timeoutMs);
    } catch (const ECommError &error) {
        // The line is still there: it waits with the time-out it had, and the cause is kept.
        NoteIgnored(lcLink(), "setting the receive time-out", error.Errno(), error.Path());
    }
    return FComm.Receive(buffer, size);
}
