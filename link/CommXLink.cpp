#include "CommXLink.h"

#include "CommX.h"

void TCommXLink::PurgeReceive() {
    FComm.PurgeReceive();
}
void TCommXLink::PurgeTransmit() {
    FComm.PurgeTransmit();
}
void TCommXLink::Send(const std::string &bytes) {
    FComm.SendString(bytes);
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
