// A TCP connection to a port server, bounded in time: name look-up, then a non-blocking connect
// to each address the name has until one answers.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

// Connects to `host`:`port` within `limit`; `fd` is a non-blocking socket with TCP_NODELAY on
// success. Returns 0 or the errno of the fault: EADDRNOTAVAIL for a name that no name server
// knows, ECONNREFUSED, EHOSTUNREACH or ENETUNREACH, ETIMEDOUT for no answer within `limit`,
// ECANCELED once `abortFd` (-1: none) is readable. The name look-up itself cannot be ended
// early: it is bounded by the resolver's own time-out.
int ConnectTcp(const std::string &host, std::uint16_t port, std::chrono::milliseconds limit,
               int &fd, int abortFd = -1);
