// A TCP connection to a port server, bounded in time: the name's look-up, then a non-blocking
// connect to each address the name has until one answers.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

// Connects to `host`:`port` within `limit`, the name's look-up included; `fd` is a non-blocking
// socket with TCP_NODELAY on success. Returns 0 or the errno of the fault: those of LookUpName
// (EADDRNOTAVAIL for a name that no name server knows, EAGAIN for a name server that did not
// answer, ...), ECONNREFUSED, EHOSTUNREACH or ENETUNREACH, ETIMEDOUT for no answer within
// `limit`, ECANCELED once `abortFd` (-1: none) is readable, in the look-up as in the connection.
int ConnectTcp(const std::string &host, std::uint16_t port, std::chrono::milliseconds limit,
               int &fd, int abortFd = -1);

// Acknowledges what has arrived on `fd` at once rather than up to 40 ms later. A server that
// keeps Nagle's algorithm on holds its next small segment until that acknowledgement, which on
// a line of requests and short answers stalls an exchange; the kernel drops the setting again by
// itself, so it is renewed after each receive. Returns 0 or the errno.
int AckAtOnce(int fd);
