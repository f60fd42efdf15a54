// The transmit worker: takes blocks from its own queue and writes them to the port in order,
// switching RTS around each batch in the half-duplex modes.
#pragma once

#include "CommConstants.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

class TCustomCommX;
class TNotificationQueue;
class TCommPort;

class TCommTransThread {
public:
    TCommTransThread(TCustomCommX *owner, TNotificationQueue *notices, TCommPort *port);
    ~TCommTransThread();
    TCommTransThread(const TCommTransThread &) = delete;
    TCommTransThread &operator=(const TCommTransThread &) = delete;

    // Starts the thread; throws std::system_error when it cannot.
    void Start();

    // Queues a request; only the allocation of the queue entry can fail (std::bad_alloc).
    void Post(unsigned msg, std::size_t size, std::unique_ptr<std::uint8_t[]> block);

    // The stop request; the worker sees it once woken (`Close` posts WM_COMMSTOP after it).
    void Terminate() { FTerminated.store(true); }
    bool Terminated() const { return FTerminated.load(); }
    void WaitFor();

    void SetPurging(bool value) { FPurging.store(value); }
    bool Purging() const { return FPurging.load(); }
    void SetCharTime(int ms) { FCharTime.store(ms); }
    int CharTime() const { return FCharTime.load(); }

private:
    struct TRequest {
        unsigned msg = 0;
        std::size_t size = 0;
        std::unique_ptr<std::uint8_t[]> block;
    };

    void Execute();
    bool TakeRequest(TRequest &request);
    void WriteBlock(const std::uint8_t *data, std::size_t size);
    void ReportLineErrors();
    void BeginSend();
    void EndSend();

    TCustomCommX *FOwner;
    TCommPort *FPortHandle; // the component's open port
    TNotificationQueue *FWindow;
    std::atomic<bool> FPurging{false};
    std::atomic<int> FCharTime{0};
    std::atomic<bool> FTerminated{false};

    std::mutex FQueueMutex;
    std::condition_variable FQueueReady;
    std::deque<TRequest> FQueue;
    std::thread FThread;
};
