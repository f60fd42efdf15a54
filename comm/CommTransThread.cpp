/*
 * Runs a worker that drains a mutex-guarded queue of posted requests, writing each WM_COMMSEND
 * block in arrival order and calling the owner's FinishBlock for every one, written or skipped.
 * Blocks taken in one wake-up form a batch: in the half-duplex modes RTS is switched before the
 * first write and back after the last, with pauses of one character time. Purging and the stop
 * flag are atomics set from the owner's thread; while purging, blocks are skipped. Posting
 * WM_COMMSTOP after Terminate is what wakes the worker to see the stop.
 */
#include "CommTransThread.h"

#include "CommLog.h"
#include "CommPort.h"
#include "CommX.h"
#include "NotificationQueue.h"

#include <cerrno>
#include <chrono>

using namespace comm;

namespace {
void sleepMs(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
} // namespace

TCommTransThread::TCommTransThread(TCustomCommX *owner, TNotificationQueue *notices,
                                   TCommPort *port)
    : FOwner(owner), FPortHandle(port), FWindow(notices) {}

TCommTransThread::~TCommTransThread() {
    if (FThread.joinable()) {
        Terminate();
        // The stop is only seen once the condition wait ends, which needs a non-empty queue.
        Post(WM_COMMSTOP, 0, nullptr);
        FThread.join();
    }
}

void TCommTransThread::Start() {
    FThread = std::thread([this] { Execute(); });
}

void TCommTransThread::WaitFor() {
    if (FThread.joinable())
        FThread.join();
}

void TCommTransThread::Post(unsigned msg, std::size_t size, std::unique_ptr<std::uint8_t[]> block) {
    {
        std::lock_guard lock(FQueueMutex);
        FQueue.push_back(TRequest{msg, size, std::move(block)});
    }
    FQueueReady.notify_one();
}

bool TCommTransThread::TakeRequest(TRequest &request) {
    std::lock_guard lock(FQueueMutex);
    if (FQueue.empty())
        return false;
    request = std::move(FQueue.front());
    FQueue.pop_front();
    return true;
}

void TCommTransThread::Execute() {
    while (!Terminated()) {
        bool batch = false;
        {
            std::unique_lock lock(FQueueMutex);
            // The predicate is checked before waiting, so a request posted earlier is not missed.
            FQueueReady.wait(lock, [this] { return !FQueue.empty(); });
        }
        TRequest request;
        while (TakeRequest(request)) {
            // WM_COMMSTOP and any other message are dropped; they only serve to end the wait.
            if (request.msg != WM_COMMSEND)
                continue;
            if (!Purging() && !Terminated()) {
                if (!batch) {
                    batch = true;
                    BeginSend();
                }
                WriteBlock(request.block.get(), request.size);
            }
            request.block.reset();
            // Called for skipped blocks too, so the owner hears of every send block it posted.
            FOwner->FinishBlock(request.size);
        }
        if (batch)
            EndSend();
    }
}

void TCommTransThread::WriteBlock(const std::uint8_t *data, std::size_t size) {
    while (!Purging() && !Terminated()) {
        TCommWriteOp op;
        op.Data = data;
        op.Size = size;
        int err = 0;
        {
            // A purge never falls inside the start of a write; the wait below is outside the
            // lock, so a purge can abort it.
            std::lock_guard lock(FOwner->FPortLock);
            err = FPortHandle->StartWrite(op);
        }
        if (err == 0)
            return;
        if (err != EINPROGRESS) {
            NoteIgnored(lcComm(), "writing", err, *FPortHandle);
            ReportLineErrors();
            return;
        }
        err = FPortHandle->FinishWrite(op);
        if (err == 0)
            return; // also after the write time-out: the rest of the block is dropped
        if (err != ECANCELED)
            NoteIgnored(lcComm(), "writing", err, *FPortHandle);
        ReportLineErrors();
        // Only an aborted write is worth resuming (and the loop test stops that while a purge
        // runs); a device that failed would fail the same way again forever.
        if (err != ECANCELED || op.Written >= size)
            return;
        // Example: a 13-byte block aborted after 5 bytes resumes with the last 8.
        data += op.Written;
        size -= op.Written;
    }
}

void TCommTransThread::ReportLineErrors() {
    ::ReportLineErrors(*FPortHandle, *FWindow);
}

void TCommTransThread::BeginSend() {
    switch (FOwner->FlowCtrl()) {
    case TCommFlowCtrls::cfcHalfHigh:
        // Waits 50 ms before switching RTS, then one character time before the first write.
        sleepMs(50);
        NoteIgnored(lcComm(), "raising RTS", FPortHandle->SwitchModemLine(TModemLineSwitch::SETRTS),
                    *FPortHandle);
        sleepMs(CharTime());
        break;
    case TCommFlowCtrls::cfcHalfLow:
        sleepMs(50);
        NoteIgnored(lcComm(), "lowering RTS",
                    FPortHandle->SwitchModemLine(TModemLineSwitch::CLRRTS), *FPortHandle);
        sleepMs(CharTime());
        break;
    default:
        break;
    }
}

// Runs only when a batch began, so RTS is switched back once for each BeginSend.
void TCommTransThread::EndSend() {
    switch (FOwner->FlowCtrl()) {
    case TCommFlowCtrls::cfcHalfHigh:
        sleepMs(CharTime());
        NoteIgnored(lcComm(), "lowering RTS",
                    FPortHandle->SwitchModemLine(TModemLineSwitch::CLRRTS), *FPortHandle);
        break;
    case TCommFlowCtrls::cfcHalfLow:
        sleepMs(CharTime());
        NoteIgnored(lcComm(), "raising RTS", FPortHandle->SwitchModemLine(TModemLineSwitch::SETRTS),
                    *FPortHandle);
        break;
    default:
        break;
    }
}
