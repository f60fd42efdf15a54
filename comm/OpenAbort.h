// Lets one thread end another's open under way: the wait for a connection, for a server's
// answer to the telnet offers, for its report of the line settings. Its descriptor becomes
// readable once aborted, so a wait polls it beside the socket and ends at once.
#pragma once

#include <atomic>
#include <memory>

class TOpenAbort {
public:
    // 0 with `abort` made, else the errno (no descriptor to be had).
    static int Create(std::shared_ptr<TOpenAbort> &abort);
    ~TOpenAbort();
    TOpenAbort(const TOpenAbort &) = delete;
    TOpenAbort &operator=(const TOpenAbort &) = delete;

    // From any thread; the waits of the open end with ECANCELED.
    void Abort();
    bool Aborted() const { return FAborted.load(); }
    // Readable once aborted.
    int Fd() const { return FFd; }

private:
    explicit TOpenAbort(int fd) : FFd(fd) {}
    int FFd;
    std::atomic<bool> FAborted{false};
};
