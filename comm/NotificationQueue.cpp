#include "NotificationQueue.h"
#include "WakeFd.h"

#include "CommLog.h"
#include "CommPort.h"

#include <QSocketNotifier>
#include <cstdint>
#include <system_error>
#include <unistd.h>
#include <utility>

TNotificationQueue::TNotificationQueue(THandler handler, QObject *parent)
    : QObject(parent), handler_(std::move(handler)), owner_(std::this_thread::get_id()) {
    wakeFd_ = NewWakeFd();
    if (wakeFd_ < 0)
        throw std::system_error(errno, std::generic_category(), "eventfd");
    notifier_ = new QSocketNotifier(wakeFd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        std::uint64_t count = 0;
        [[maybe_unused]] const ssize_t n = ::read(wakeFd_, &count, sizeof count);
        RunPending();
    });
}

TNotificationQueue::~TNotificationQueue() {
    Accept(false);
    delete notifier_;
    ::close(wakeFd_);
}

bool TNotificationQueue::DeliverAndWait(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) {
    if (std::this_thread::get_id() == owner_) {
        TCommNotification message{msg, wParam, lParam};
        handler_(message);
        return true;
    }
    auto entry = std::make_shared<TEntry>();
    entry->message = TCommNotification{msg, wParam, lParam};
    std::unique_lock lock(mutex_);
    if (!accepting_)
        return false;
    entry->epoch = epoch_;
    queue_.push_back(entry);
    SignalWakeFd(wakeFd_);
    finished_.wait(lock, [&] { return entry->done || entry->epoch != epoch_; });
    return entry->done;
}

void TNotificationQueue::RunPending() {
    // No system call here: callers poll this every millisecond. The notifier drains the eventfd.
    std::unique_lock lock(mutex_);
    // Called from inside a handler, this is the handler waiting (a purge, a send into a full
    // queue, a close): the worker that sent its notice may be what it waits for, so that notice
    // counts as handled now and its sender goes on.
    if (running_ && !running_->done) {
        running_->done = true;
        finished_.notify_all();
    }
    while (!queue_.empty()) {
        // The entry is shared: a handler that closes the port lets its sender go before the
        // handler returns, and the entry must outlive both.
        std::shared_ptr<TEntry> entry = queue_.front();
        queue_.pop_front();
        std::shared_ptr<TEntry> outer = std::exchange(running_, entry);
        lock.unlock();
        handler_(entry->message);
        lock.lock();
        running_ = std::move(outer);
        entry->done = true;
        finished_.notify_all();
    }
}

void TNotificationQueue::Accept(bool accepting) {
    std::lock_guard lock(mutex_);
    accepting_ = accepting;
    if (!accepting) {
        ++epoch_;
        queue_.clear();
        finished_.notify_all();
    }
}

void ReportLineErrors(TCommPort &port, TNotificationQueue &notices) {
    std::uint32_t errors = 0;
    int waiting = 0;
    NoteIgnored(lcComm(), "reading the line errors", port.TakeLineErrors(errors, waiting), port);
    errors &= comm::kReportedErrors;
    if (errors != 0)
        notices.DeliverAndWait(comm::WM_COMMERROR, 0, static_cast<std::intptr_t>(errors));
}
