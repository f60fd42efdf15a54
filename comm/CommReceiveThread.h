// The receive worker: waits for line events and reports each wake-up to the user-interface thread,
// errors first, then a break, then received characters.
#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

class TNotificationQueue;
class TCommPort;
class TCommLineWatch;

class TCommReceiveThread {
public:
    // Prepares the wait for line events; throws std::system_error when it cannot.
    TCommReceiveThread(TCommPort *port, TNotificationQueue *notices);
    ~TCommReceiveThread();
    TCommReceiveThread(const TCommReceiveThread &) = delete;
    TCommReceiveThread &operator=(const TCommReceiveThread &) = delete;

    void Start();
    void Terminate() { FTerminated.store(true); }
    bool Terminated() const { return FTerminated.load(); }
    // Ends the worker's current or next wait (the stop request's wake-up).
    void Wake();
    void WaitFor();

private:
    void Execute();
    void WaitForWake();

    TCommPort *FPortHandle; // the component's open port
    TNotificationQueue *FWindow;
    std::unique_ptr<TCommLineWatch> FWakeEvent; // the line watch; its wake ends the wait
    std::atomic<bool> FTerminated{false};
    std::mutex FWakeMutex; // for a worker whose line watch failed: it waits for the wake alone
    std::condition_variable FWoken;
    bool FWakeSet = false;
    std::thread FThread;
};
