// A host name's addresses, looked up on a thread of its own: getaddrinfo cannot be cut short,
// and a name server that never answers would hold an open for the resolver's own time-outs (10 s
// and more) where the open allows 3 s, deaf to the close that gives it up. The caller waits at
// most until its deadline or its abort; a look-up left behind ends when the resolver gives up
// and drops what it found.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <netdb.h>
#include <string>

struct TAddressesFree {
    void operator()(addrinfo *a) const { ::freeaddrinfo(a); }
};
using TAddresses = std::unique_ptr<addrinfo, TAddressesFree>;

// The TCP addresses of `host`:`port`. Returns 0 with `found`, or the errno: EADDRNOTAVAIL for a
// name that no name server knows, EAGAIN when the name server did not answer before `deadline`
// (or said to ask again later), EREMOTEIO when it failed for good, ENODEV for an IPv6 address
// whose interface (%eth0) this machine does not have, ECANCELED once `abortFd` (-1: none) is
// readable, ENOMEM, or the errno of a system call that failed.
int LookUpName(const std::string &host, std::uint16_t port,
               std::chrono::steady_clock::time_point deadline, int abortFd, TAddresses &found);

// The blocking look-up the thread runs, getaddrinfo's own shape: a test puts one in place that
// never answers, since a real name server that never answers cannot be had without a network.
using TBlockingLookUp = int (*)(const char *host, const char *service, const addrinfo *hints,
                                addrinfo **found);
// Puts `lookUp` in place of getaddrinfo (nullptr: getaddrinfo again); returns the one before.
TBlockingLookUp ReplaceBlockingLookUp(TBlockingLookUp lookUp);
