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
