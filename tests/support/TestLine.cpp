/*
 * Drives the test's end of a serial line: the testline functions write, read and wait on
 * non-blocking descriptors, each against a deadline on the steady clock. TPty opens a
 * pseudo-terminal pair, sets the slave raw and sends its Write and Read through the master with
 * those functions. TTempFolder makes a unique folder and removes it with its contents when it
 * goes. TOpenWatch counts open events on one path through inotify, adding to a total across calls.
 */
#include "TestLine.h"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <stdexcept>
#include <stdlib.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace testline {

namespace {

using Clock = std::chrono::steady_clock;

// Clamped at zero: a passed deadline makes poll return at once, where a negative timeout would
// make it wait forever.
int MsLeft(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// EAGAIN and EINTR mean try again; a return of 0 is not counted here, so a write of 0 throws and a
// read of 0 ends as a hang-up.
bool WouldBlock(ssize_t n) {
    return n < 0 && (errno == EAGAIN || errno == EINTR);
}

} // namespace

// There is no deadline: while the line stays full this retries every millisecond.
void WriteAll(int fd, const std::string &bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n > 0)
            done += static_cast<std::size_t>(n);
        else if (!WouldBlock(n))
            throw std::runtime_error("the test's end of the line refused a write");
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

std::string ReadFor(int fd, std::size_t count, std::chrono::milliseconds timeout) {
    std::string got;
    const auto deadline = Clock::now() + timeout;
    // Ends at `count` bytes, at the deadline, on a poll error other than EINTR, or on a read of 0
    // or a hard error.
    while (got.size() < count) {
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, MsLeft(deadline));
        if (ready == 0 || (ready < 0 && errno != EINTR))
            break;
        if (ready < 0)
            continue;
        char buffer[4096];
        // Asks only for what is still missing, so no byte beyond `count` is taken off the line:
        // with 10 wanted and 4 got, at most 6 are read.
        const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, count - got.size()));
        if (n > 0)
            got.append(buffer, static_cast<std::size_t>(n));
        else if (!WouldBlock(n))
            break; // hung up
    }
    return got;
}

std::string ReadUntilQuiet(int fd, std::chrono::milliseconds quiet,
                           std::chrono::milliseconds limit) {
    std::string got;
    const auto deadline = Clock::now() + limit;
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        // Each wait is the shorter of `quiet` and the time left: with quiet 50 ms and 20 ms of the
        // limit left, it waits 20 ms.
        if (::poll(&p, 1, std::min(static_cast<int>(quiet.count()), MsLeft(deadline))) <= 0)
            return got;
        char buffer[256];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0)
            got.append(buffer, static_cast<std::size_t>(n));
        else if (!WouldBlock(n))
            return got;
    }
}

bool WaitHangUp(int fd, std::chrono::milliseconds timeout, std::string *seen) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, MsLeft(deadline)) <= 0)
            return false;
        char buffer[256];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            if (seen)
                seen->append(buffer, static_cast<std::size_t>(n));
            continue;
        }
        // A hang-up shows as end of file, EIO, or POLLHUP/POLLERR; any other failed read, such as
        // EAGAIN, polls again.
        if (n == 0 || errno == EIO || (p.revents & (POLLHUP | POLLERR)))
            return true;
    }
}

} // namespace testline

// The master is made non-blocking at the end, which the testline reads and writes rely on.
TPty::TPty() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0)
        throw std::runtime_error("no pseudo-terminal");
    slavePath_ = ::ptsname(master_);
    // O_NOCTTY keeps the slave from becoming the test process's controlling terminal.
    slave_ = ::open(slavePath_.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave_ < 0)
        throw std::runtime_error("cannot open " + slavePath_);
    // Raw before use, so no line discipline echoes or rewrites what the program sends.
    termios tio{};
    ::tcgetattr(slave_, &tio);
    ::cfmakeraw(&tio);
    ::tcsetattr(slave_, TCSANOW, &tio);
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
}

TPty::~TPty() {
    HangUp();
}

// Both handles are set to -1, so a second call, as from the destructor, closes nothing.
void TPty::HangUp() {
    if (master_ >= 0)
        ::close(master_);
    if (slave_ >= 0)
        ::close(slave_);
    master_ = slave_ = -1;
}

void TPty::Write(const std::string &bytes) {
    testline::WriteAll(master_, bytes);
}

std::string TPty::Read(std::size_t count, std::chrono::milliseconds timeout) {
    return testline::ReadFor(master_, count, timeout);
}

termios TPty::SlaveTermios() const {
    termios tio{};
    ::tcgetattr(slave_, &tio);
    return tio;
}

dev_t TPty::SlaveDevice() const {
    struct stat info {};
    ::fstat(slave_, &info);
    return info.st_rdev;
}

TTempFolder::TTempFolder() {
    // mkdtemp fills in the XXXXXX in place, so `pattern` becomes the folder's path.
    std::string pattern = (std::filesystem::temp_directory_path() / "dravin-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TTempFolder::~TTempFolder() {
    // Errors are ignored, so a failed removal never throws from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TTempFolder::Path(const std::string &name) const {
    return (path_ / name).string();
}

void TTempFolder::Link(const std::string &name, const std::string &target) const {
    const std::string link = Path(name);
    ::unlink(link.c_str());
    if (::symlink(target.c_str(), link.c_str()) != 0)
        throw std::runtime_error("cannot link " + link);
}

void TTempFolder::Write(const std::string &name, const std::string &text) const {
    const std::filesystem::path file = path_ / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

TOpenWatch::TOpenWatch(const std::string &path) {
    // Non-blocking, so Opens returns as soon as no events are queued.
    fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ < 0 || ::inotify_add_watch(fd_, path.c_str(), IN_OPEN) < 0)
        throw std::runtime_error("cannot watch " + path);
}

TOpenWatch::~TOpenWatch() {
    ::close(fd_);
}

int TOpenWatch::Opens() {
    alignas(inotify_event) char buffer[4096];
    ssize_t n;
    while ((n = ::read(fd_, buffer, sizeof buffer)) > 0) {
        // Each event is its header followed by `len` bytes of name, so the next one starts after
        // both.
        for (char *at = buffer; at < buffer + n;) {
            const auto *event = reinterpret_cast<const inotify_event *>(at);
            opens_ += (event->mask & IN_OPEN) != 0;
            at += sizeof(inotify_event) + event->len;
        }
    }
    return opens_;
}
