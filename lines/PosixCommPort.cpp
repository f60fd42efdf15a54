#include "PosixCommPort.h"
#include "WakeFd.h"

#include "CloseDescriptors.h"
#include "ComPorts.h"
#include "CommLog.h"
#include "LowLatency.h"
#include "PortHolders.h"
#include "PosixLineWatch.h"
#include "RemoteAddress.h"
#include "RemoteCommPort.h"
#include "TermiosMap.h"
#include "WriteWait.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

using namespace comm;

namespace {
bool isGoneError(int err) {
    return err == EIO || err == ENXIO || err == ENODEV || err == EBADF || err == EPIPE;
}

void setModemLine(int fd, int line, bool on) {
    // Results are ignored: pseudo-terminals answer ENOTTY, older kernels EINVAL.
    ::ioctl(fd, on ? TIOCMBIS : TIOCMBIC, &line);
}

} // namespace

int OpenSerialDevice(const char *path, int &fd) {
    fd = -1;
    const int handle = ::open(path, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return errno;
    if (!::isatty(handle)) {
        ::close(handle);
        return ENOTTY;
    }
    // flock works for root too, which TIOCEXCL does not stop; together they keep every other
    // opener, in this process or another, off the device.
    if (::flock(handle, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(handle);
        return err;
    }
    // A program (this one too, through another descriptor) that holds the device open without a
    // lock would take the answers meant for this one: refused, its name left to the diagnosis of
    // the failed open. The lock just taken says nobody else holds one. Before the exclusive mode,
    // which would stay on the device after this close and lock its holder out.
    struct stat node {};
    if (::fstat(handle, &node) == 0 &&
        TPortHolders(TPortHolders::TLocks::Skipped, {}, handle).Of(path, node).Held) {
        ::close(handle);
        return EBUSY;
    }
    // The lock above already keeps other openers out; the exclusive mode only adds the driver's.
    NoteIgnored(lcComm(), "taking the device for exclusive use",
                ::ioctl(handle, TIOCEXCL) == 0 ? 0 : errno, path);
    // A driver without it (a pseudo-terminal, a built-in UART) works as before.
    int err = 0;
    if (RequestLowLatency(handle, err) == TLowLatency::Ignored)
        qCDebug(lcComm, "asking for low latency on %s: the driver keeps its latency timer", path);
    NoteIgnored(lcComm(), "asking for low latency", err, path);
    fd = handle;
    return 0;
}

bool ReadLineCounters(int fd, serial_icounter_struct &counters) {
    return ::ioctl(fd, TIOCGICOUNT, &counters) == 0;
}

TPosixCommPort::TPosixCommPort(int fd, int txWakeFd, std::string path)
    : fd_(fd), txWakeFd_(txWakeFd), path_(std::move(path)) {
    haveCounters_ = ReadLineCounters(fd_, errorBase_);
}

TPosixCommPort::~TPosixCommPort() {
    Close();
}

int TPosixCommPort::Close() {
    if (fd_ < 0)
        return 0;
    // The exclusive mode and the lock go with the last close anyway; these only hurry them.
    ::ioctl(fd_, TIOCNXCL);
    ::flock(fd_, LOCK_UN);
    return CloseDescriptors({&fd_, &txWakeFd_});
}

int TPosixCommPort::ReadLineSettings(TCommDcb &record) {
    termios tio{};
    if (::tcgetattr(fd_, &tio) != 0)
        return errno;
    LineRecordFromTermios(tio, record);
    return 0;
}

TFailure TPosixCommPort::WriteLineSettings(const TCommDcb &record) {
    return LineSettingFailure(writeLineSettings(record), path_);
}

int TPosixCommPort::writeLineSettings(const TCommDcb &record) {
    termios before{};
    if (::tcgetattr(fd_, &before) != 0)
        return errno;
    termios tio = before;
    if (const int err = LineRecordToTermios(record, tio); err != 0)
        return err;
    if (::tcsetattr(fd_, TCSANOW, &tio) != 0)
        return errno;
    // tcsetattr succeeds when any part was taken; a driver that dropped the speed, the frame or
    // the handshake has refused the record, and the line goes back to what it was.
    termios taken{};
    if (::tcgetattr(fd_, &taken) != 0)
        return errno;
    constexpr tcflag_t kFrame = CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS;
    if ((taken.c_cflag & kFrame) != (tio.c_cflag & kFrame) ||
        cfgetospeed(&taken) != cfgetospeed(&tio)) {
        ::tcsetattr(fd_, TCSANOW, &before);
        return EINVAL;
    }
    // DTR and RTS follow their control fields; under handshake the driver drives them.
    const std::uint32_t dtr = dcb::DtrControl(record.Flags);
    const std::uint32_t rts = dcb::RtsControl(record.Flags);
    if (dtr != dcb::DTR_CONTROL_HANDSHAKE)
        setModemLine(fd_, TIOCM_DTR, dtr == dcb::DTR_CONTROL_ENABLE);
    if (rts != dcb::RTS_CONTROL_HANDSHAKE)
        setModemLine(fd_, TIOCM_RTS, rts == dcb::RTS_CONTROL_ENABLE);
    return 0;
}

int TPosixCommPort::SizeQueues(int inQueue, int outQueue) {
    // The kernel sizes its own queues; what is left to check is that the sizes make sense.
    if (inQueue < 1 || outQueue < 1)
        return EINVAL;
    return ::fcntl(fd_, F_GETFD) < 0 ? errno : 0;
}

int TPosixCommPort::GetTimeouts(TCommTimeouts &timeouts) {
    std::lock_guard lock(mutex_);
    timeouts = timeouts_;
    return 0;
}

int TPosixCommPort::SetTimeouts(const TCommTimeouts &timeouts) {
    if (::fcntl(fd_, F_GETFD) < 0)
        return errno;
    std::lock_guard lock(mutex_);
    timeouts_ = timeouts;
    return 0;
}

int TPosixCommPort::SwitchModemLine(TModemLineSwitch function) {
    int line = 0;
    unsigned long request = 0;
    switch (function) {
    case TModemLineSwitch::SETRTS:
        line = TIOCM_RTS;
        request = TIOCMBIS;
        break;
    case TModemLineSwitch::CLRRTS:
        line = TIOCM_RTS;
        request = TIOCMBIC;
        break;
    case TModemLineSwitch::SETDTR:
        line = TIOCM_DTR;
        request = TIOCMBIS;
        break;
    case TModemLineSwitch::CLRDTR:
        line = TIOCM_DTR;
        request = TIOCMBIC;
        break;
    default:
        return EINVAL;
    }
    return ::ioctl(fd_, request, &line) == 0 ? 0 : errno;
}

int TPosixCommPort::Purge(unsigned flags) {
    int result = 0;
    if (flags & PURGE_TXABORT) {
        txAbort_.fetch_add(1);
        SignalWakeFd(txWakeFd_);
    }
    const bool tx = flags & PURGE_TXCLEAR;
    const bool rx = flags & PURGE_RXCLEAR;
    if (tx || rx) {
        if (::tcflush(fd_, tx && rx ? TCIOFLUSH : tx ? TCOFLUSH : TCIFLUSH) != 0)
            result = errno;
    }
    return result;
}

int TPosixCommPort::TakeLineErrors(std::uint32_t &errors, int &inQueue) {
    errors = 0;
    int waiting = 0;
    const int result = ::ioctl(fd_, FIONREAD, &waiting) == 0 ? 0 : errno;
    inQueue = result == 0 ? waiting : 0;

    serial_icounter_struct now{};
    std::lock_guard lock(mutex_);
    if (haveCounters_ && ReadLineCounters(fd_, now)) {
        if (now.overrun != errorBase_.overrun)
            errors |= CE_OVERRUN;
        if (now.parity != errorBase_.parity)
            errors |= CE_RXPARITY;
        if (now.frame != errorBase_.frame)
            errors |= CE_FRAME;
        if (now.brk != errorBase_.brk)
            errors |= CE_BREAK;
        if (now.buf_overrun != errorBase_.buf_overrun)
            errors |= CE_RXOVER;
        errorBase_ = now;
    }
    return result;
}

int TPosixCommPort::writeMore(TCommWriteOp &op) {
    while (op.Written < op.Size) {
        const ssize_t n = ::write(fd_, op.Data + op.Written, op.Size - op.Written);
        if (n > 0) {
            op.Written += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EAGAIN)
            return EINPROGRESS;
        return n < 0 ? errno : EIO;
    }
    return 0;
}

int TPosixCommPort::StartWrite(TCommWriteOp &op) {
    op.Written = 0;
    op.Ticket = txAbort_.load();
    std::uint32_t limit = 0;
    {
        std::lock_guard lock(mutex_);
        limit = timeouts_.WriteTotalTimeoutConstant +
                timeouts_.WriteTotalTimeoutMultiplier * static_cast<std::uint32_t>(op.Size);
    }
    // Both time-out values 0 means no limit at all.
    op.Unlimited = limit == 0;
    op.Deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limit);
    return writeMore(op);
}

int TPosixCommPort::FinishWrite(TCommWriteOp &op) {
    return FinishWriting(fd_, txWakeFd_, txAbort_, op, [this, &op] { return writeMore(op); });
}

TCommReadResult TPosixCommPort::Read(void *buffer, std::size_t size) {
    for (;;) {
        const ssize_t n = ::read(fd_, buffer, size);
        if (n > 0)
            return {0, static_cast<std::size_t>(n), false};
        if (n == 0)
            return {0, 0, true}; // readable with nothing to read: the device is gone
        const int err = errno;
        if (err == EINTR)
            continue;
        return {err, 0, err != EAGAIN && isGoneError(err)};
    }
}

int TPosixCommPort::WaitReadable(std::chrono::microseconds timeout, bool &readable, bool &gone) {
    readable = false;
    gone = false;
    pollfd fd{fd_, POLLIN, 0};
    const timespec limit = ToTimespec(timeout);
    const int n = ::ppoll(&fd, 1, &limit, nullptr);
    if (n < 0)
        return errno == EINTR ? 0 : errno;
    readable = fd.revents & POLLIN;
    gone = fd.revents & (POLLHUP | POLLERR | POLLNVAL);
    return 0;
}

int TPosixCommPort::WatchLine(std::unique_ptr<TCommLineWatch> &watch) {
    return TPosixLineWatch::Create(fd_, watch);
}

namespace {
class TPosixCommPlatform : public TCommPlatform {
public:
    std::string PortPath(int portNo) override { return ComPortPath(portNo); }

    int Open(const std::string &path, std::unique_ptr<TCommPort> &port,
             const std::shared_ptr<TOpenAbort> &abort) override {
        // A device opens at once; only a remote port has anything to wait for.
        if (IsRemoteAddress(path))
            return OpenRemotePort(path, port, abort);
        int fd = -1;
        if (const int err = OpenSerialDevice(path.c_str(), fd); err != 0)
            return err;
        const int wake = NewWakeFd();
        if (wake < 0) {
            const int err = errno;
            ::ioctl(fd, TIOCNXCL);
            ::close(fd);
            return err;
        }
        port = std::make_unique<TPosixCommPort>(fd, wake, path);
        return 0;
    }
};
} // namespace

std::shared_ptr<TCommPlatform> PosixCommPlatform() {
    static const auto platform = std::make_shared<TPosixCommPlatform>();
    return platform;
}
