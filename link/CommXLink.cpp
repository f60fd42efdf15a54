#include "CommXLink.h"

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
    } catch (const ECommError &) {
        return -1; // the driver refused the time-out: this line cannot wait as asked
    }
    return FComm.Receive(buffer, size);
}
