#include "RemoteConnect.h"
#include "NameLookUp.h"

#include <cerrno>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
using Clock = std::chrono::steady_clock;

// One address: 0 with `fd` connected, else the errno (ETIMEDOUT when `deadline` passed).
int ConnectOne(const addrinfo &a, Clock::time_point deadline, int abortFd, int &fd) {
    fd = ::socket(a.ai_family, a.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a.ai_protocol);
    if (fd < 0)
        return errno;
    int err = ::connect(fd, a.ai_addr, a.ai_addrlen) == 0 ? 0 : errno;
    while (err == EINPROGRESS || err == EINTR) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            err = ETIMEDOUT;
            break;
        }
        pollfd p[2] = {{fd, POLLOUT, 0}, {abortFd, POLLIN, 0}};
        const int n = ::poll(p, abortFd >= 0 ? 2 : 1, static_cast<int>(left.count()) + 1);
        if (n < 0) {
            err = errno == EINTR ? EINPROGRESS : errno;
            continue;
        }
        if (p[1].revents != 0) {
            err = ECANCELED;
            break;
        }
        if (n == 0)
            continue;
        socklen_t size = sizeof err;
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &size) != 0)
            err = errno;
    }
    // No local address of that family (IPv6 switched off, say): the network has no way there,
    // which must not read as an unknown name.
    if (err == EADDRNOTAVAIL)
        err = ENETUNREACH;
    if (err == 0) {
        // Every request is a few bytes that wait for an answer: none may sit in Nagle's queue.
        const int on = 1;
        if (::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) != 0)
            err = errno;
    }
    if (err != 0) {
        ::close(fd);
        fd = -1;
    }
    return err;
}
} // namespace

int ConnectTcp(const std::string &host, std::uint16_t port, std::chrono::milliseconds limit,
               int &fd, int abortFd) {
    fd = -1;
    // One limit for the look-up and the connection: the user waits for both.
    const auto deadline = Clock::now() + limit;
    TAddresses found;
    if (const int err = LookUpName(host, port, deadline, abortFd, found); err != 0)
        return err;
    int err = EADDRNOTAVAIL;
    for (const addrinfo *a = found.get(); a; a = a->ai_next) {
        // A refusal on one address says nothing of the next, a time-out ends the whole try.
        err = ConnectOne(*a, deadline, abortFd, fd);
        if (err == 0 || err == ETIMEDOUT || err == ECANCELED)
            break;
    }
    return err;
}

int AckAtOnce(int fd) {
    const int on = 1;
    return ::setsockopt(fd, IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on) == 0 ? 0 : errno;
}
