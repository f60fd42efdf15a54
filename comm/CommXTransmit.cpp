// The component's transmit side: queued sends and the transmit purge.
#include "CommLog.h"
#include "CommPort.h"
#include "CommTransThread.h"
#include "CommX.h"
#include "NotificationQueue.h"
#include "ProcessMessages.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <new>
#include <thread>

using namespace comm;

bool TCustomCommX::Send(const void *Buffer, int Size) {
    if (Size == 0)
        return true;
    if (Buffer == nullptr)
        return false;
    const auto *next = static_cast<const std::uint8_t *>(Buffer);
    int remaining = Size;
    while (remaining > 0) {
        if (!IsOpen() || !FTransThread)
            return false;
        // A chunk size below 1 could never make progress.
        if (FBufLenTrans < 1)
            return false;
        int blocks = 0;
        {
            std::lock_guard lock(FQueueLock);
            blocks = FPendingBlocks;
        }
        if (blocks >= kMaxPendingBlocks) {
            PumpEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        const int chunk = std::min(remaining, FBufLenTrans);
        // Without memory for a block the rest is not sent: the device would take what came after
        // the gap for what was meant.
        std::unique_ptr<std::uint8_t[]> block(new (std::nothrow) std::uint8_t[chunk]);
        if (!block) {
            NoteIgnored(lcComm(), "queuing bytes to send", ENOMEM, *FPort);
            return false;
        }
        std::memcpy(block.get(), next, static_cast<std::size_t>(chunk));
        {
            // Counted before posting: the worker may finish the block at once.
            std::lock_guard lock(FQueueLock);
            FPendingBytes += chunk;
            ++FPendingBlocks;
        }
        try {
            FTransThread->Post(WM_COMMSEND, static_cast<std::size_t>(chunk), std::move(block));
        } catch (const std::bad_alloc &) {
            {
                std::lock_guard lock(FQueueLock);
                FPendingBytes -= chunk;
                --FPendingBlocks;
            }
            NoteIgnored(lcComm(), "queuing bytes to send", ENOMEM, *FPort);
            return false;
        }
        next += chunk;
        remaining -= chunk;
    }
    return true;
}

bool TCustomCommX::SendChar(char Value) {
    const char copy = Value;
    return Send(&copy, 1);
}

bool TCustomCommX::SendString(const std::string &Value) {
    if (Value.empty())
        return true;
    return Send(Value.data(), static_cast<int>(Value.size()));
}

void TCustomCommX::PurgeTransmit() {
    if (!IsOpen())
        return;
    if (!FTransThread) {
        NoteIgnored(lcComm(), "purging the output", FPort->Purge(PURGE_TXABORT | PURGE_TXCLEAR),
                    *FPort);
        return;
    }
    const std::uint64_t session = FSession;
    TCommTransThread *worker = FTransThread.get();
    worker->SetPurging(true);
    for (;;) {
        {
            std::lock_guard lock(FPortLock);
            NoteIgnored(lcComm(), "purging the output", FPort->Purge(PURGE_TXABORT | PURGE_TXCLEAR),
                        *FPort);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // A worker may be waiting for its notification; run it (or, while closing, drop it)
        // so that it can go on and finish its blocks.
        FWindow->RunPending();
        if (!IsOpen() || FSession != session)
            return; // a handler closed the port: its worker is gone
        std::lock_guard lock(FQueueLock);
        if (FPendingBytes == 0)
            break;
    }
    worker->SetPurging(false);
}

void TCustomCommX::FinishBlock(std::size_t size) {
    std::lock_guard lock(FQueueLock);
    const int bytes = static_cast<int>(size);
    FPendingBytes = FPendingBytes - bytes > 0 ? FPendingBytes - bytes : 0;
    if (FPendingBlocks > 0)
        --FPendingBlocks;
}

void TCustomCommX::PumpEvents() {
    ProcessMessages();
    FWindow->RunPending();
}
