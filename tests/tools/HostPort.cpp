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

namespace {

int MsLeft(std::chrono::steady_clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

} // namespace

HostPort::HostPort(const std::string &path) {
    fd_ = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0)
        return;
    termios tio{};
    tcgetattr(fd_, &tio);
    cfmakeraw(&tio);
    tio.c_cflag |= CLOCAL | CREAD;
    cfsetspeed(&tio, B1200);
    tcsetattr(fd_, TCSANOW, &tio);
}

HostPort::~HostPort() {
    Close();
}

void HostPort::Close() {
    if (fd_ >= 0)
        close(fd_);
    fd_ = -1;
}

void HostPort::Write(const Bytes &bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd_, bytes.data() + done, bytes.size() - done);
        if (n > 0)
            done += static_cast<std::size_t>(n);
        else if (n < 0 && errno != EINTR && errno != EAGAIN)
            throw std::runtime_error("host write failed");
    }
}

Bytes HostPort::Read(std::size_t count, int timeoutMs) {
    Bytes bytes;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (bytes.size() < count) {
        pollfd pfd{fd_, POLLIN, 0};
        if (poll(&pfd, 1, MsLeft(deadline)) <= 0)
            break;
        std::uint8_t buf[64];
        const ssize_t n = read(fd_, buf, std::min(sizeof buf, count - bytes.size()));
        if (n <= 0 && !(n < 0 && (errno == EAGAIN || errno == EINTR)))
            break; // hung up
        if (n > 0)
            bytes.insert(bytes.end(), buf, buf + n);
    }
    return bytes;
}

Bytes HostPort::ReadUntilQuiet(int quietMs, int limitMs) {
    Bytes bytes;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    for (;;) {
        pollfd pfd{fd_, POLLIN, 0};
        if (poll(&pfd, 1, std::min(quietMs, MsLeft(deadline))) <= 0)
            return bytes;
        std::uint8_t buf[64];
        const ssize_t n = read(fd_, buf, sizeof buf);
        if (n <= 0 && !(n < 0 && (errno == EAGAIN || errno == EINTR)))
            return bytes;
        if (n > 0)
            bytes.insert(bytes.end(), buf, buf + n);
    }
}

bool HostPort::WaitHangUp(int timeoutMs, Bytes *seen) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        pollfd pfd{fd_, POLLIN, 0};
        if (poll(&pfd, 1, MsLeft(deadline)) <= 0)
            return false;
        std::uint8_t buf[64];
        const ssize_t n = read(fd_, buf, sizeof buf);
        if (n > 0) {
            if (seen)
                seen->insert(seen->end(), buf, buf + n);
            continue;
        }
        if (n == 0 || errno == EIO || (pfd.revents & (POLLHUP | POLLERR)))
            return true;
    }
}

ScopedRealTime::ScopedRealTime() {
    sched_param old{};
    if (pthread_getschedparam(pthread_self(), &policy_, &old) != 0)
        return;
    priority_ = old.sched_priority;
    const sched_param realTime{.sched_priority = 10};
    raised_ = pthread_setschedparam(pthread_self(), SCHED_FIFO, &realTime) == 0;
}

ScopedRealTime::~ScopedRealTime() {
    if (raised_) {
        const sched_param old{.sched_priority = priority_};
        pthread_setschedparam(pthread_self(), policy_, &old);
    }
}

double MsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

TempDir::TempDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "servo-sim-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

} // namespace servosim::test
