/*
 * Runs a worker that blocks on the port's line watch and, after each wake-up, hands the
 * notification queue the line errors, then a break, then received characters, waiting until each
 * is handled. Stopping sets the flag and then wakes; a worker whose watch wait failed parks on the
 * condition variable until that wake.
 */
#include "CommReceiveThread.h"

#include "CommLog.h"
#include "CommPort.h"
#include "NotificationQueue.h"

#include <system_error>

using namespace comm;

TCommReceiveThread::TCommReceiveThread(TCommPort *port, TNotificationQueue *notices)
    : FPortHandle(port), FWindow(notices) {
    // A nonzero error and an empty watch both fail construction, so Execute can rely on
    // FWakeEvent.
    if (const int err = FPortHandle->WatchLine(FWakeEvent); err != 0 || !FWakeEvent)
        throw std::system_error(err, std::generic_category(), "line watch");
}

TCommReceiveThread::~TCommReceiveThread() {
    if (FThread.joinable()) {
        Terminate();
        Wake();
        FThread.join();
    }
}

void TCommReceiveThread::Start() {
    FThread = std::thread([this] { Execute(); });
}

void TCommReceiveThread::Wake() {
    FWakeEvent->Wake();
    std::lock_guard lock(FWakeMutex);
    FWakeSet = true;
    FWoken.notify_all();
}

void TCommReceiveThread::WaitFor() {
    if (FThread.joinable())
        FThread.join();
}

void TCommReceiveThread::WaitForWake() {
    std::unique_lock lock(FWakeMutex);
    FWoken.wait(lock, [this] { return FWakeSet; });
    FWakeSet = false;
}

void TCommReceiveThread::Execute() {
    while (!Terminated()) {
        std::uint32_t mask = 0;
        if (NoteIgnored(lcComm(), "waiting for line events", FWakeEvent->Wait(mask),
                        *FPortHandle) != 0) {
            // The wait could not be started: nothing more is reported until the stop request.
            mask = 0;
            WaitForWake();
        }
        // Checked again after the wait, so the stop wake-up delivers nothing.
        if (Terminated())
            break;
        ReportLineErrors(*FPortHandle, *FWindow);
        if (mask & EV_BREAK)
            FWindow->DeliverAndWait(WM_COMMBREAK, 0, static_cast<std::intptr_t>(mask));
        if (mask & EV_RXCHAR)
            FWindow->DeliverAndWait(WM_COMMRECEIVE, 0, 0);
    }
}
