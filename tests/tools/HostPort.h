// The host's end of the simulator's line, opened as a program would open it; the reads and writes
// are the shared test line's.
#pragma once

#include "Protocol.h"
#include "TestLine.h"

#include <chrono>
#include <initializer_list>
#include <string>

namespace servosim::test {

// The Read request as the host sends it, and the bytes of a stretch of line traffic joined.
inline const Bytes kRead{kCmdRead};
inline Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes &p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

using namespace std::chrono_literals;

class HostPort {
public:
    // Opens path O_RDWR|O_NOCTTY, raw 8N1; IsOpen() tells whether it worked.
    explicit HostPort(const std::string &path);
    ~HostPort();
    HostPort(const HostPort &) = delete;
    HostPort &operator=(const HostPort &) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    int Fd() const { return fd_; }
    void Close();

    void Write(const Bytes &bytes);
    // Reads until `count` bytes arrived or timeoutMs passed.
    Bytes Read(std::size_t count, int timeoutMs = 2000);
    // Reads until the line has been quiet for quietMs (or limitMs passed in all).
    Bytes ReadUntilQuiet(int quietMs = 200, int limitMs = 5000);
    // True when the line reports a hang-up within timeoutMs: POLLHUP/POLLERR, a read of 0 bytes
    // or EIO. Bytes read meanwhile are appended to *seen when given.
    bool WaitHangUp(int timeoutMs, Bytes *seen = nullptr);

private:
    int fd_ = -1;
};

// Raises the calling thread ahead of ordinary threads for its lifetime where the system allows
// it, so a timing measurement measures the simulator rather than the machine's other load.
class ScopedRealTime {
public:
    ScopedRealTime();
    ~ScopedRealTime();
    ScopedRealTime(const ScopedRealTime &) = delete;
    ScopedRealTime &operator=(const ScopedRealTime &) = delete;

private:
    int policy_ = 0;
    int priority_ = 0;
    bool raised_ = false;
};

// Milliseconds since `start` on the steady clock.
double MsSince(std::chrono::steady_clock::time_point start);

} // namespace servosim::test
