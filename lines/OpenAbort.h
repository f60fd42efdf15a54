// Lets one thread end another's open under way: the wait for a connection, for a server's
// answer to the telnet offers, for its report of the line settings. Its descriptor becomes
// readable once aborted, so a wait polls it beside the socket and ends at once.
#pragma once

#include <memory>

class TOpenAbort {
public:
    // 0 with `abort` made, else the errno (no descriptor to be had).
    static int Create(std::shared_ptr<TOpenAbort> &abort);
    // The abort that whatever makes `fd` readable fires: a termination signal, through
    // TTerminationSignals::CaughtFd. `fd` stays the caller's and must outlive the abort.
    static std::shared_ptr<TOpenAbort> Watching(int fd);
    ~TOpenAbort();
    TOpenAbort(const TOpenAbort &) = delete;
    TOpenAbort &operator=(const TOpenAbort &) = delete;

    // From any thread; the waits of the open end with ECANCELED.
    void Abort();
    // Readable once aborted.
    int Fd() const { return FFd; }

private:
    TOpenAbort(int fd, bool owned) : FFd(fd), FOwned(owned) {}
    int FFd;
    bool FOwned;
};
