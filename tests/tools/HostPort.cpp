// Host-side helpers for the simulator's tests.
#include "HostPort.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <stdexcept>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace servosim::test {

// Opens non-blocking so that no read or write here can stall a test: waiting is left to the test
// line's helpers, which all take a time limit. When open fails, fd_ stays negative, the port setup
// is skipped and IsOpen() reports false.
HostPort::HostPort(const std::string &path) {
    fd_ = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0)
        return;
    termios tio{};
    tcgetattr(fd_, &tio);
    // Raw mode turns off line editing, echo and character translation, so each byte, control
    // values included, passes exactly as written.
    cfmakeraw(&tio);
    // CLOCAL makes the port ignore modem control lines, and CREAD turns on the receiver.
    tio.c_cflag |= CLOCAL | CREAD;
    cfsetspeed(&tio, B1200);
    tcsetattr(fd_, TCSANOW, &tio);
}

HostPort::~HostPort() {
    Close();
}

// Safe to call more than once. Resetting fd_ to -1 keeps the destructor from closing a descriptor
// number that may by then belong to another file.
void HostPort::Close() {
    if (fd_ >= 0)
        close(fd_);
    fd_ = -1;
}

namespace {

Bytes AsBytes(const std::string &bytes) {
    return Bytes(bytes.begin(), bytes.end());
}

} // namespace

void HostPort::Write(const Bytes &bytes) {
    testline::WriteAll(fd_, std::string(bytes.begin(), bytes.end()));
}

Bytes HostPort::Read(std::size_t count, int timeoutMs) {
    return AsBytes(testline::ReadFor(fd_, count, std::chrono::milliseconds(timeoutMs)));
}

Bytes HostPort::ReadUntilQuiet(int quietMs, int limitMs) {
    return AsBytes(testline::ReadUntilQuiet(fd_, std::chrono::milliseconds(quietMs),
                                            std::chrono::milliseconds(limitMs)));
}

// Bytes read while waiting are appended to *seen whether or not a hang-up came.
bool HostPort::WaitHangUp(int timeoutMs, Bytes *seen) {
    std::string bytes;
    const bool hungUp = testline::WaitHangUp(fd_, std::chrono::milliseconds(timeoutMs), &bytes);
    if (seen)
        seen->insert(seen->end(), bytes.begin(), bytes.end());
    return hungUp;
}

// The old policy and priority are saved first, so the destructor can put them back. If even that
// query fails, raised_ stays false and nothing is changed.
ScopedRealTime::ScopedRealTime() {
    sched_param old{};
    if (pthread_getschedparam(pthread_self(), &policy_, &old) != 0)
        return;
    priority_ = old.sched_priority;
    const sched_param realTime{.sched_priority = 10};
    // Without the needed privilege SCHED_FIFO is refused; raised_ then stays false and the thread
    // runs on as before.
    raised_ = pthread_setschedparam(pthread_self(), SCHED_FIFO, &realTime) == 0;
}

ScopedRealTime::~ScopedRealTime() {
    if (raised_) {
        const sched_param old{.sched_priority = priority_};
        pthread_setschedparam(pthread_self(), policy_, &old);
    }
}

// Returned as a double so fractions of a millisecond are kept for timing checks.
double MsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

} // namespace servosim::test
