// An eventfd through which one thread wakes another out of its wait (poll, epoll): a purge that
// ends a write's wait, a close that ends a line watch, an open given up.
#pragma once

#include <cstdint>
#include <sys/eventfd.h>
#include <unistd.h>

// Non-blocking and closed on exec; -1 with errno set when the system has none to give.
inline int NewWakeFd() {
    return ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
}

// Makes `fd` readable. A counter already non-zero stays readable: a failed write changes nothing.
inline void SignalWakeFd(int fd) {
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = ::write(fd, &one, sizeof one);
}
