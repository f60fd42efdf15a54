#include "RemoteCommPort.h"
#include "WakeFd.h"

#include "CloseDescriptors.h"
#include "ComPortSettings.h"
#include "CommLog.h"
#include "PosixLineWatch.h"
#include "RemoteConnect.h"
#include "WriteWait.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

using namespace comm;
using Clock = std::chrono::steady_clock;

namespace {
// Past this much unread, what comes waits in the socket, and TCP slows the server down.
constexpr std::size_t MaxUnread = 64 * 1024;
// Telnet commands alone never fill the unread queue: one call takes at most this much, so that a
// server that sends without end cannot hold the port, and an open's waits see their deadline.
constexpr std::size_t MaxTakenPerPump = 256 * 1024;
// Our answers to the server's commands wait here when it does not read them; a server that
// keeps sending commands all the same floods, and is dropped.
constexpr std::size_t MaxUnsentCommands = 16 * 1024;
} // namespace

TRemoteCommPort::TRemoteCommPort(int fd, int txWakeFd, int newsFd, TRemoteKind kind,
                                 std::string path, std::shared_ptr<TOpenAbort> abort)
    : fd_(fd), txWakeFd_(txWakeFd), newsFd_(newsFd), kind_(kind), path_(std::move(path)),
      abort_(std::move(abort)) {
    record_.BaudRate = 1200;
}

TRemoteCommPort::~TRemoteCommPort() {
    Close();
}

int TRemoteCommPort::Open(const TRemoteAddress &address, const std::string &text,
                          std::unique_ptr<TCommPort> &port, std::shared_ptr<TOpenAbort> abort) {
    int fd = -1;
    if (const int err =
            ConnectTcp(address.Host, address.Port, ConnectLimit, fd, abort ? abort->Fd() : -1);
        err != 0)
        return err;
    const int wake = NewWakeFd();
    const int news = wake < 0 ? -1 : NewWakeFd();
    if (news < 0) {
        const int err = errno;
        if (wake >= 0)
            ::close(wake);
        ::close(fd);
        return err;
    }
    std::unique_ptr<TRemoteCommPort> remote(
        new TRemoteCommPort(fd, wake, news, address.Kind, text, std::move(abort)));
    // A raw server says nothing until the device does: waiting for its word would cost every
    // command the wait. One that closes at once is told by the first exchange (LostErrno).
    if (remote->telnet())
        if (const int err = remote->negotiate(); err != 0)
            return err;
    port = std::move(remote);
    return 0;
}

int TRemoteCommPort::goneError() const {
    if (flooded_)
        return ENOBUFS;
    // Closed before a word: a server that serves one client at a time, or whose device is
    // still being released by the client before.
    return sawBytes_ ? ECONNRESET : ECONNABORTED;
}

int TRemoteCommPort::negotiate() {
    const auto start = Clock::now();
    const auto deadline = start + AnswerLimit;
    // Port servers speak first. A server that stays silent a moment is greeted; one that
    // sends plain bytes first is a raw line, and is not sent telnet at all.
    const auto greetAt = start + FirstWordLimit;
    bool greeted = false;
    std::unique_lock lock(mutex_);
    for (;;) {
        const bool open = pump();
        if (codec_.ComPort() == TTelnetCodec::TComPort::Accepted)
            return 0;
        if (codec_.ComPort() == TTelnetCodec::TComPort::Refused)
            return codec_.OnlyEchoes() ? EPROTO : EPROTONOSUPPORT;
        if (!open)
            return goneError();
        if (!greeted && (codec_.SawTelnet() || (!sawBytes_ && Clock::now() >= greetAt))) {
            greeted = true;
            queue(codec_.Greeting(), false);
            if (const int err = flush(); err != EINPROGRESS)
                NoteIgnored(lcComm(), "greeting the server", err, path_);
            continue;
        }
        const TAwait waited = awaitInput(lock, greeted || sawBytes_ ? deadline : greetAt);
        if (waited == TAwait::Aborted)
            return ECANCELED;
        if (waited == TAwait::TimedOut && Clock::now() >= deadline) {
            if (codec_.OnlyEchoes())
                return EPROTO;
            return codec_.SawTelnet() ? EPROTONOSUPPORT : sawBytes_ ? EPROTO : ETIME;
        }
    }
}

TRemoteCommPort::TAwait TRemoteCommPort::awaitInput(std::unique_lock<std::mutex> &lock,
                                                    Clock::time_point deadline) {
    // Counted under the lock, after the caller looked: whatever another thread takes in from
    // now on rings newsFd_, so no report is taken in unseen while this thread sleeps.
    ++waiters_;
    lock.unlock();
    const int abortFd = abort_ ? abort_->Fd() : -1;
    TAwait result = TAwait::Input;
    for (;;) {
        const auto left = deadline - Clock::now();
        if (left <= Clock::duration(0)) {
            result = TAwait::TimedOut;
            break;
        }
        pollfd p[3] = {{fd_, POLLIN, 0}, {newsFd_, POLLIN, 0}, {abortFd, POLLIN, 0}};
        const timespec limit = ToTimespec(left);
        const int n = ::ppoll(p, abortFd >= 0 ? 3 : 2, &limit, nullptr);
        if (n > 0 && p[2].revents != 0) {
            result = TAwait::Aborted;
            break;
        }
        if (n > 0 || (n < 0 && errno != EINTR))
            break; // input, news, or a failure that the read which follows tells
    }
    lock.lock();
    // The last waiter out takes the bell's count, so no later wait wakes for old news.
    if (--waiters_ == 0) {
        std::uint64_t count = 0;
        [[maybe_unused]] const ssize_t r = ::read(newsFd_, &count, sizeof count);
    }
    return result;
}

void TRemoteCommPort::queue(std::string raw, bool data) {
    if (raw.empty())
        return;
    if (!data)
        commandBytes_ += raw.size();
    out_.push_back({std::move(raw), data});
}

bool TRemoteCommPort::pump() {
    if (codec_.Dropping() && Clock::now() >= dropUntil_) {
        // No acknowledgement came: this server does not send one, and later purges do not wait.
        qCDebug(lcComm, "%s: the server did not acknowledge a purge within %lld ms", path_.c_str(),
                static_cast<long long>(PurgeAnswerLimit.count()));
        codec_.StopDropping();
        acksPurges_ = false;
        note_ = "the port server did not acknowledge the purge within " +
                std::to_string(PurgeAnswerLimit.count()) +
                " ms: what it sends is no longer dropped after a purge";
    }
    std::uint8_t chunk[4096];
    std::size_t taken = 0;
    while (!gone_ && received_.size() < MaxUnread && taken < MaxTakenPerPump) {
        const ssize_t n = ::recv(fd_, chunk, sizeof chunk, MSG_DONTWAIT);
        if (n > 0) {
            sawBytes_ = true;
            taken += static_cast<std::size_t>(n);
            NoteIgnored(lcComm(), "acknowledging at once", AckAtOnce(fd_), path_);
            if (telnet()) {
                std::string replies;
                codec_.Feed(chunk, static_cast<std::size_t>(n), received_, replies);
                queue(std::move(replies), false);
                if (commandBytes_ > MaxUnsentCommands) {
                    NoteIgnored(lcComm(), "answering the server", ENOBUFS, path_);
                    flooded_ = true;
                    gone_ = true;
                }
            } else {
                received_.append(reinterpret_cast<const char *>(chunk),
                                 static_cast<std::size_t>(n));
            }
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        // Closed by the server, or reset: the same as a device unplugged.
        NoteIgnored(lcComm(), "reading the connection", n == 0 ? ECONNRESET : errno, path_);
        gone_ = true;
    }
    if (taken > 0 && waiters_ > 0)
        SignalWakeFd(newsFd_);
    // The line watch waits on the socket, which no longer shows what was taken in here: it is
    // told apart, or the receive notice waits for the next bytes while these wait unseen.
    if (taken > 0 && takenFd_ >= 0)
        SignalWakeFd(takenFd_);
    if (!out_.empty() && !flooded_)
        NoteIgnored(lcComm(), "answering the server", flush(), path_);
    return !gone_;
}

int TRemoteCommPort::flush() {
    while (!out_.empty()) {
        TUnit &front = out_.front();
        const ssize_t n = ::send(fd_, front.Raw.data() + frontSent_, front.Raw.size() - frontSent_,
                                 MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno == EAGAIN || errno == EWOULDBLOCK ? EINPROGRESS : errno;
        }
        frontSent_ += static_cast<std::size_t>(n);
        if (front.Data)
            opRawSent_ += static_cast<std::size_t>(n);
        else
            commandBytes_ -= static_cast<std::size_t>(n);
        if (frontSent_ == front.Raw.size()) {
            out_.pop_front();
            frontSent_ = 0;
        }
    }
    return 0;
}

void TRemoteCommPort::dropData() {
    std::deque<TUnit> kept;
    for (std::size_t i = 0; i < out_.size(); ++i) {
        TUnit &unit = out_[i];
        if (!unit.Data) {
            kept.push_back(std::move(unit));
        } else if (i == 0 && frontSent_ > 0) {
            // A doubled 0xFF split by the cut still goes out whole.
            std::size_t end = frontSent_;
            std::size_t run = 0;
            for (std::size_t j = end; j > 0 && static_cast<std::uint8_t>(unit.Raw[j - 1]) == 0xFF;
                 --j)
                ++run;
            if (telnet() && run % 2 == 1)
                ++end;
            unit.Raw.resize(end);
            kept.push_back(std::move(unit));
        }
    }
    out_ = std::move(kept);
}

std::size_t TRemoteCommPort::writtenOf(const TCommWriteOp &op) const {
    std::size_t budget = opRawSent_;
    std::size_t count = 0;
    while (count < op.Size) {
        const std::size_t cost = telnet() && op.Data[count] == 0xFF ? 2 : 1;
        if (budget < cost)
            break;
        budget -= cost;
        ++count;
    }
    return count;
}

int TRemoteCommPort::Close() {
    if (fd_ < 0)
        return 0;
    return CloseDescriptors({&fd_, &txWakeFd_, &newsFd_, &takenFd_});
}

int TRemoteCommPort::ReadLineSettings(TCommDcb &record) {
    std::lock_guard lock(mutex_);
    record = record_;
    return 0;
}

TFailure TRemoteCommPort::WriteLineSettings(const TCommDcb &record) {
    std::string refusal;
    const int err = writeLineSettings(record, refusal);
    return LineSettingFailure(err, path_, std::move(refusal));
}

int TRemoteCommPort::writeLineSettings(const TCommDcb &record, std::string &refusal) {
    std::unique_lock lock(mutex_);
    if (!telnet()) {
        record_ = record;
        return 0;
    }
    // A server in front of a pseudo-terminal often never confirms DTR and RTS, which costs
    // nothing: they are not waited for, and go out with the next write or switch.
    if (const std::uint8_t dtr = DtrControlValue(record); dtr != 0)
        dtr_.Wanted = dtr;
    if (const std::uint8_t rts = RtsControlValue(record); rts != 0)
        rts_.Wanted = rts;
    std::vector<TComPortSetting> asked;
    for (TComPortSetting &setting : ComPortSettings(record)) {
        const auto confirmed = confirmed_.find(setting.Command);
        if (confirmed == confirmed_.end() || confirmed->second != setting.Value)
            asked.push_back(std::move(setting));
    }
    for (const TComPortSetting &a : asked) {
        // An earlier report, for a value asked before, confirms nothing asked now.
        codec_.ForgetReport(a.Command, static_cast<std::uint8_t>(a.Value[0]));
        queue(TTelnetCodec::ComPortCommand(a.Command, a.Value), false);
    }
    const auto deadline = Clock::now() + AnswerLimit;
    for (;;) {
        if (!pump())
            return goneError();
        const TComPortSetting *missing = nullptr;
        for (const TComPortSetting &a : asked) {
            const auto reported = codec_.Reported(a.Command, static_cast<std::uint8_t>(a.Value[0]));
            if (!reported) {
                missing = missing ? missing : &a;
            } else if (*reported != a.Value) {
                confirmed_[a.Command] = *reported;
                refusal = "the server applied " + ComPortValueWords(a.Command, *reported) +
                          " where " + ComPortValueWords(a.Command, a.Value) +
                          " was asked for the " + a.Name;
                return EINVAL;
            }
        }
        if (!missing)
            break;
        const TAwait waited = awaitInput(lock, deadline);
        if (waited == TAwait::Aborted)
            return ECANCELED;
        if (waited == TAwait::TimedOut) {
            refusal = std::string("the server did not confirm the ") + missing->Name + " within " +
                      std::to_string(AnswerLimit.count()) + " ms";
            return ETIME;
        }
    }
    for (const TComPortSetting &a : asked)
        confirmed_[a.Command] = a.Value;
    record_ = record;
    return 0;
}

void TRemoteCommPort::queueModemLine(TModemLine &line) {
    if (line.Wanted == 0 || line.Wanted == line.Sent)
        return;
    if (line.Sent != 0 && !codec_.Reported(rfc2217::SET_CONTROL, line.Sent))
        qCDebug(lcComm, "%s: the server did not confirm DTR or RTS", path_.c_str());
    queue(TTelnetCodec::ComPortCommand(rfc2217::SET_CONTROL,
                                       std::string(1, static_cast<char>(line.Wanted))),
          false);
    line.Sent = line.Wanted;
}

int TRemoteCommPort::SizeQueues(int inQueue, int outQueue) {
    return inQueue < 1 || outQueue < 1 ? EINVAL : 0;
}

int TRemoteCommPort::GetTimeouts(TCommTimeouts &timeouts) {
    std::lock_guard lock(mutex_);
    timeouts = timeouts_;
    return 0;
}

int TRemoteCommPort::SetTimeouts(const TCommTimeouts &timeouts) {
    std::lock_guard lock(mutex_);
    timeouts_ = timeouts;
    return 0;
}

int TRemoteCommPort::SwitchModemLine(TModemLineSwitch function) {
    std::uint8_t value = 0;
    switch (function) {
    case TModemLineSwitch::SETRTS:
        value = rfc2217::CONTROL_RTS_ON;
        break;
    case TModemLineSwitch::CLRRTS:
        value = rfc2217::CONTROL_RTS_OFF;
        break;
    case TModemLineSwitch::SETDTR:
        value = rfc2217::CONTROL_DTR_ON;
        break;
    case TModemLineSwitch::CLRDTR:
        value = rfc2217::CONTROL_DTR_OFF;
        break;
    default:
        return EINVAL;
    }
    if (!telnet())
        return 0; // a raw socket's lines are its server's
    std::lock_guard lock(mutex_);
    TModemLine &line =
        value == rfc2217::CONTROL_DTR_ON || value == rfc2217::CONTROL_DTR_OFF ? dtr_ : rts_;
    line.Wanted = value;
    queueModemLine(line); // the other line's wanted state waits for the next write

    const int err = flush();
    return err == EINPROGRESS ? 0 : err;
}

int TRemoteCommPort::Purge(unsigned flags) {
    if (flags & PURGE_TXABORT) {
        txAbort_.fetch_add(1);
        SignalWakeFd(txWakeFd_);
    }
    const bool tx = flags & PURGE_TXCLEAR;
    const bool rx = flags & PURGE_RXCLEAR;
    std::lock_guard lock(mutex_);
    if (tx)
        dropData();
    if (rx) {
        pump();
        received_.clear();
        // Bytes already on their way when the server purged arrive before its
        // acknowledgement: they are the line's past, not an answer to what is sent next.
        if (telnet() && acksPurges_) {
            codec_.DropUntilPurgeAcknowledged();
            dropUntil_ = Clock::now() + PurgeAnswerLimit;
        }
    }
    if ((tx || rx) && telnet()) {
        const std::uint8_t which = tx && rx ? rfc2217::PURGE_BOTH
                                   : tx     ? rfc2217::PURGE_TRANSMIT
                                            : rfc2217::PURGE_RECEIVE;
        queue(TTelnetCodec::ComPortCommand(rfc2217::PURGE_DATA,
                                           std::string(1, static_cast<char>(which))),
              false);
    }
    const int err = flush();
    return err == EINPROGRESS ? 0 : err;
}

int TRemoteCommPort::TakeLineErrors(std::uint32_t &errors, int &inQueue) {
    errors = 0;
    std::lock_guard lock(mutex_);
    pump();
    inQueue = static_cast<int>(received_.size());
    return 0;
}

int TRemoteCommPort::StartWrite(TCommWriteOp &op) {
    op.Written = 0;
    op.Ticket = txAbort_.load();
    std::unique_lock lock(mutex_);
    // What comes back after this write went out is its answer, never the line's past: the write
    // waits until the purge before it is acknowledged, or its window has passed (pump then
    // stops the dropping). A server that acknowledges at once costs one round trip.
    while (telnet() && codec_.Dropping() && pump() && codec_.Dropping())
        if (awaitInput(lock, dropUntil_) == TAwait::Aborted)
            break;
    const std::uint32_t limit =
        timeouts_.WriteTotalTimeoutConstant +
        timeouts_.WriteTotalTimeoutMultiplier * static_cast<std::uint32_t>(op.Size);
    op.Unlimited = limit == 0;
    op.Deadline = Clock::now() + std::chrono::milliseconds(limit);
    if (gone_)
        return EIO;
    std::string raw;
    if (telnet())
        TTelnetCodec::EncodeData(op.Data, op.Size, raw);
    else
        raw.assign(reinterpret_cast<const char *>(op.Data), op.Size);
    opRawSent_ = 0;
    if (telnet()) {
        queueModemLine(dtr_);
        queueModemLine(rts_);
    }
    queue(std::move(raw), true);
    const int err = flush();
    op.Written = writtenOf(op);
    return err == EINPROGRESS && op.Written == op.Size ? 0 : err;
}

int TRemoteCommPort::FinishWrite(TCommWriteOp &op) {
    const auto writeMore = [this, &op] {
        std::lock_guard lock(mutex_);
        const int err = flush();
        op.Written = writtenOf(op);
        if (err != EINPROGRESS || op.Written == op.Size)
            return err == EINPROGRESS ? 0 : err;
        return EINPROGRESS;
    };
    // What has not left by the deadline is not sent later either.
    const auto timedOut = [this] {
        std::lock_guard lock(mutex_);
        dropData();
    };
    return FinishWriting(fd_, txWakeFd_, txAbort_, op, writeMore, timedOut);
}

int TRemoteCommPort::LostErrno() const {
    std::lock_guard lock(mutex_);
    return gone_ ? goneError() : 0;
}

std::string TRemoteCommPort::TakeNote() {
    std::lock_guard lock(mutex_);
    return std::exchange(note_, {});
}

TCommReadResult TRemoteCommPort::Read(void *buffer, std::size_t size) {
    std::lock_guard lock(mutex_);
    pump();
    const std::size_t count = std::min(size, received_.size());
    std::memcpy(buffer, received_.data(), count);
    received_.erase(0, count);
    if (count > 0)
        return {0, count, false};
    return gone_ ? TCommReadResult{0, 0, true} : TCommReadResult{EAGAIN, 0, false};
}

int TRemoteCommPort::WaitReadable(std::chrono::microseconds timeout, bool &readable, bool &gone) {
    const auto deadline = Clock::now() + timeout;
    std::unique_lock lock(mutex_);
    for (;;) {
        pump();
        readable = !received_.empty();
        gone = gone_;
        if (readable || gone)
            return 0;
        if (awaitInput(lock, deadline) != TAwait::Input)
            return 0;
    }
}

int TRemoteCommPort::WatchLine(std::unique_ptr<TCommLineWatch> &watch) {
    std::lock_guard lock(mutex_);
    if (takenFd_ < 0 && (takenFd_ = NewWakeFd()) < 0)
        return errno;
    return TPosixLineWatch::Create(fd_, watch, takenFd_);
}

int OpenRemotePort(const std::string &text, std::unique_ptr<TCommPort> &port,
                   const std::shared_ptr<TOpenAbort> &abort) {
    std::string error;
    const auto address = ParseRemoteAddress(text, error);
    if (!address) {
        qCDebug(lcComm, "%s: %s", text.c_str(), error.c_str());
        return EINVAL;
    }
    return TRemoteCommPort::Open(*address, text, port, abort);
}
