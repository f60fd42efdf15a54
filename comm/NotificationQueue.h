// Carries the workers' notifications onto the thread that created the component and lets each
// worker wait until its notification has been handled. The owner thread handles them from its
// event loop (an eventfd watched by a socket notifier) and wherever it calls `RunPending`; once
// notifications are refused, waiting workers are let go and later ones return at once, so a
// worker can never block a thread that is waiting for it to end.
#pragma once

#include "CommConstants.h"

#include <QObject>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class QSocketNotifier;

class TNotificationQueue : public QObject {
    Q_OBJECT
public:
    using THandler = std::function<void(TCommNotification &)>;

    TNotificationQueue(THandler handler, QObject *parent);
    ~TNotificationQueue() override;

    // Runs the handler on the owner thread and returns once it has run (true) or the
    // notification was dropped (false). On the owner thread itself the handler runs at once.
    bool DeliverAndWait(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam);

    // Owner thread: handles every queued notification. Called by a handler that waits, it first
    // lets the sender of that handler's notification go on, as if the handler had returned.
    void RunPending();

    // While refused, queued and new notifications are dropped unhandled.
    void Accept(bool accepting);

private:
    struct TEntry {
        TCommNotification message;
        unsigned epoch = 0;
        bool done = false;
    };

    THandler handler_;
    std::thread::id owner_;
    int wakeFd_ = -1;
    QSocketNotifier *notifier_ = nullptr;
    std::mutex mutex_;
    std::condition_variable finished_;
    std::deque<std::shared_ptr<TEntry>> queue_;
    std::shared_ptr<TEntry> running_; // the notification whose handler runs now, if any
    bool accepting_ = false;
    unsigned epoch_ = 0; // advances each time notifications are refused
};

class TCommPort;

// Clears the port's error state and sends the line errors worth reporting (overrun, parity,
// framing) to the user-interface thread as WM_COMMERROR; nothing when there are none.
void ReportLineErrors(TCommPort &port, TNotificationQueue &notices);
