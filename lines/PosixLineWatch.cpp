/*
 * Builds an epoll set over the serial descriptor (edge-triggered), a private wake eventfd and
 * optionally the port's data eventfd; Wait blocks on it and turns what fired into an event mask.
 * The watch owns only the epoll and wake descriptors, which the destructor closes. Break and error
 * bits come from comparing the driver's interrupt counters with a baseline that advances on each
 * look.
 */
#include "PosixLineWatch.h"
#include "WakeFd.h"

#include "PosixCommPort.h"

#include <cerrno>
#include <cstdint>
#include <sys/epoll.h>
#include <unistd.h>

using namespace comm;

int TPosixLineWatch::Create(int portFd, std::unique_ptr<TCommLineWatch> &watch, int dataFd) {
    const int epollFd = ::epoll_create1(EPOLL_CLOEXEC);
    if (epollFd < 0)
        return errno;
    const int wakeFd = NewWakeFd();
    if (wakeFd < 0) {
        // errno is saved before close, which may overwrite it.
        const int err = errno;
        ::close(epollFd);
        return err;
    }
    epoll_event portEvent{};
    portEvent.events = EPOLLIN | EPOLLET;
    portEvent.data.fd = portFd;
    epoll_event wakeEvent{};
    wakeEvent.events = EPOLLIN;
    wakeEvent.data.fd = wakeFd;
    epoll_event dataEvent{};
    dataEvent.events = EPOLLIN;
    dataEvent.data.fd = dataFd;
    // Each arrival wakes the edge-triggered port entry once, so its bytes need not be read here; a
    // negative dataFd is simply not added.
    if (::epoll_ctl(epollFd, EPOLL_CTL_ADD, portFd, &portEvent) != 0 ||
        ::epoll_ctl(epollFd, EPOLL_CTL_ADD, wakeFd, &wakeEvent) != 0 ||
        (dataFd >= 0 && ::epoll_ctl(epollFd, EPOLL_CTL_ADD, dataFd, &dataEvent) != 0)) {
        const int err = errno;
        ::close(wakeFd);
        ::close(epollFd);
        return err;
    }
    watch.reset(new TPosixLineWatch(portFd, epollFd, wakeFd, dataFd));
    return 0;
}

TPosixLineWatch::TPosixLineWatch(int portFd, int epollFd, int wakeFd, int dataFd)
    : portFd_(portFd), epollFd_(epollFd), wakeFd_(wakeFd), dataFd_(dataFd) {
    // Taking the baseline now keeps counts from before the watch from showing up as events.
    haveCounters_ = ReadLineCounters(portFd_, base_);
}

TPosixLineWatch::~TPosixLineWatch() {
    ::close(wakeFd_);
    ::close(epollFd_);
}

void TPosixLineWatch::Wake() {
    SignalWakeFd(wakeFd_);
}

// Any change since the last look sets the bit: brk going from 3 to 4 gives EV_BREAK. The baseline
// then moves to now, so each change is reported once.
std::uint32_t TPosixLineWatch::counterEvents() {
    if (!haveCounters_)
        return 0;
    serial_icounter_struct now{};
    if (!ReadLineCounters(portFd_, now))
        return 0;
    std::uint32_t mask = 0;
    if (now.brk != base_.brk)
        mask |= EV_BREAK;
    if (now.frame != base_.frame || now.parity != base_.parity || now.overrun != base_.overrun)
        mask |= EV_ERR;
    base_ = now;
    return mask;
}

int TPosixLineWatch::Wait(std::uint32_t &mask) {
    mask = 0;
    for (;;) {
        epoll_event events[3];
        const int n = ::epoll_wait(epollFd_, events, 3, -1);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        bool woken = false;
        bool received = false;
        for (int i = 0; i < n; ++i) {
            if (events[i].data.fd == wakeFd_) {
                std::uint64_t count = 0;
                // Draining the eventfd stops the level-triggered entry from firing again; the
                // count is not needed.
                [[maybe_unused]] const ssize_t r = ::read(wakeFd_, &count, sizeof count);
                woken = true;
            } else if (dataFd_ >= 0 && events[i].data.fd == dataFd_) {
                std::uint64_t count = 0;
                [[maybe_unused]] const ssize_t r = ::read(dataFd_, &count, sizeof count);
                received = true;
            } else if (events[i].events & (EPOLLHUP | EPOLLERR)) {
                // The device went away: its bytes are gone and it will report nothing more, so
                // stop watching it rather than wake up for it again.
                ::epoll_ctl(epollFd_, EPOLL_CTL_DEL, portFd_, nullptr);
                portGone_ = true;
            } else if (events[i].events & EPOLLIN) {
                received = true;
            }
        }
        if (received)
            mask |= EV_RXCHAR;
        // Counters are read only after input or a wake, and not once the device is gone.
        if (!portGone_ && (received || woken))
            mask |= counterEvents();
        // A wake returns even with an empty mask; a hangup alone sets no bit and waits on.
        if (mask != 0 || woken)
            return 0;
    }
}
