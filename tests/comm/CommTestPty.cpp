/*
 * Provides the pseudo-terminal that plays the device, plus the program folder and event-loop
 * helpers. TPty opens a master and slave pair, puts the slave in raw mode and the master in
 * non-blocking mode. Write and Read act on the master as the device does, while SlaveTermios and
 * SlaveDevice report the slave side that the component opens by path. For its lifetime,
 * TCommFolder makes a temporary directory the program folder and places COM<n> links in it.
 */
#include "CommTestPty.h"

#include "ComPorts.h"
#include "ProgramFolder.h"

#include <QCoreApplication>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// grantpt and unlockpt must succeed before the slave path can be opened; any failure throws.
TPty::TPty() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0)
        throw std::runtime_error("no pseudo-terminal");
    slavePath_ = ::ptsname(master_);
    slave_ = ::open(slavePath_.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave_ < 0)
        throw std::runtime_error("cannot open " + slavePath_);
    // Raw before use, so no line discipline echoes or rewrites what the component sends.
    termios tio{};
    ::tcgetattr(slave_, &tio);
    ::cfmakeraw(&tio);
    ::tcsetattr(slave_, TCSANOW, &tio);
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
}

TPty::~TPty() {
    HangUp();
}

// Both handles are set to -1 afterwards, so the destructor's later call closes nothing twice.
void TPty::HangUp() {
    if (master_ >= 0)
        ::close(master_);
    if (slave_ >= 0)
        ::close(slave_);
    master_ = slave_ = -1;
}

// Loops over partial writes. EAGAIN, EINTR or a zero return sleeps 1 ms and retries; any other
// error throws.
void TPty::Write(const std::string &bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
        if (n > 0)
            done += static_cast<std::size_t>(n);
        else if (n < 0 && errno != EAGAIN && errno != EINTR)
            throw std::runtime_error("pty write failed");
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Returns early with fewer bytes when the deadline passes or a read fails. A poll time-out loops
// back, and the deadline check ends the loop. Each read asks only for the bytes still wanted, so
// asking for 5 never consumes a sixth.
std::string TPty::Read(std::size_t count, std::chrono::milliseconds timeout) {
    std::string got;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (got.size() < count) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd fd{master_, POLLIN, 0};
        if (::poll(&fd, 1, static_cast<int>(left.count())) <= 0)
            continue;
        char buffer[4096];
        const std::size_t want = std::min(sizeof buffer, count - got.size());
        const ssize_t n = ::read(master_, buffer, want);
        if (n > 0)
            got.append(buffer, static_cast<std::size_t>(n));
        else if (n < 0 && errno != EAGAIN && errno != EINTR)
            break;
    }
    return got;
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

TCommFolder::TCommFolder() {
    SetProgramFolder(dir_.path());
}

TCommFolder::~TCommFolder() {
    SetProgramFolder(QString());
}

std::string TCommFolder::Path(const std::string &name) const {
    return dir_.path().toStdString() + "/" + name;
}

void TCommFolder::Link(int portNo, const std::string &target) {
    // Any existing link is removed first, so a port number can be pointed at a new target.
    const std::string link = Path("COM" + std::to_string(portNo));
    ::unlink(link.c_str());
    if (::symlink(target.c_str(), link.c_str()) != 0)
        throw std::runtime_error("cannot link " + link);
}

// Runs Qt events between checks, so notifications queued for this thread reach their handlers
// while the test waits.
bool PumpUntil(const std::function<bool()> &done, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::chrono::milliseconds ElapsedSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start);
}
