/*
 * Drives a write on a non-blocking descriptor to its end. AwaitWritable waits with ppoll for the
 * descriptor to take bytes or for the wake descriptor to be readable, bounded by the op's deadline
 * unless Unlimited. FinishWriting loops over that wait, checking the abort ticket before each one
 * and calling writeMore whenever the descriptor is writable.
 */
#include "WriteWait.h"

#include <cerrno>
#include <cstdint>
#include <poll.h>
#include <unistd.h>

timespec ToTimespec(std::chrono::nanoseconds d) {
    if (d.count() < 0)
        d = std::chrono::nanoseconds(0);
    const auto secs = std::chrono::duration_cast<std::chrono::seconds>(d);
    // Splits the span into whole seconds and leftover nanoseconds: 1.5 s gives {1, 500000000}.
    return timespec{static_cast<time_t>(secs.count()), static_cast<long>((d - secs).count())};
}

TWriteWait AwaitWritable(int fd, int wakeFd, const TCommWriteOp &op, int &error) {
    for (;;) {
        pollfd fds[2] = {{fd, POLLOUT, 0}, {wakeFd, POLLIN, 0}};
        timespec limit{};
        const timespec *timeout = nullptr;
        if (!op.Unlimited) {
            const auto left = op.Deadline - std::chrono::steady_clock::now();
            if (left <= std::chrono::nanoseconds(0))
                return TWriteWait::TimedOut;
            limit = ToTimespec(left);
            timeout = &limit;
        }
        // A null timeout waits without end; after EINTR the loop recomputes what is left before
        // the deadline.
        if (::ppoll(fds, 2, timeout, nullptr) < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            return TWriteWait::Failed;
        }
        // The wake is tested before the descriptor's error bits, so an abort wins over a hang-up
        // seen in the same poll.
        if (fds[1].revents & POLLIN) {
            std::uint64_t count = 0;
            [[maybe_unused]] const ssize_t r = ::read(wakeFd, &count, sizeof count);
            return TWriteWait::Woken;
        }
        if (fds[0].revents & (POLLERR | POLLHUP | POLLNVAL)) {
            error = EIO;
            return TWriteWait::Failed;
        }
        if (fds[0].revents & POLLOUT)
            return TWriteWait::Writable;
    }
}

int FinishWriting(int fd, int wakeFd, const std::atomic<std::uint64_t> &abortTicket,
                  TCommWriteOp &op, const std::function<int()> &writeMore,
                  const std::function<void()> &timedOut) {
    for (;;) {
        if (abortTicket.load() != op.Ticket)
            return ECANCELED;
        int err = 0;
        switch (AwaitWritable(fd, wakeFd, op, err)) {
        case TWriteWait::Woken:
            continue; // the ticket tells whether this write was aborted
        case TWriteWait::TimedOut:
            if (timedOut)
                timedOut();
            return 0; // the caller keeps what was written
        case TWriteWait::Failed:
            return err;
        case TWriteWait::Writable:
            // EINPROGRESS means writeMore wrote what it could, so the loop waits again.
            if (const int more = writeMore(); more != EINPROGRESS)
                return more;
        }
    }
}
