/*
 * Serves a serial port over TCP, as raw bytes or through telnet with the RFC 2217 COM-PORT-OPTION,
 * which carries line settings, purges and modem lines to the server. pump reads without blocking
 * into received_, decoding telnet when there is any. Outgoing bytes wait in out_ as units marked
 * data or command, so a purge or a timed-out write can drop the data while commands still go.
 * mutex_ guards these buffers and is released during every wait.
 */
#include "RemoteCommPort.h"
#include "WakeFd.h"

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

using namespace comm;
using Clock = std::chrono::steady_clock;

namespace {

// One line setting as COM-PORT-OPTION carries it, and how it is named to the user.
struct TAsked {
    std::uint8_t Command;
    std::string Value;
    const char *Name;
};

// A bit rate value is read most significant byte first, so 00 00 25 80 gives 9600 bit/s. Any other
// value is shown as its bytes in decimal, or "nothing" when it is empty.
std::string ValueWords(const TAsked &asked, const std::string &value) {
    if (asked.Command == rfc2217::SET_BAUDRATE && value.size() == 4) {
        std::uint32_t rate = 0;
        for (const char c : value)
            rate = rate << 8 | static_cast<std::uint8_t>(c);
        return std::to_string(rate) + " bit/s";
    }
    std::string words;
    for (const char c : value) {
        if (!words.empty())
            words += ' ';
        words += std::to_string(static_cast<std::uint8_t>(c));
    }
    return words.empty() ? "nothing" : words;
}

// Parities past SPACEPARITY are clamped to it, so the wire value never exceeds 5. ODD, which is 1
// in the record, is sent as 2.
std::uint8_t ParityValue(std::uint8_t parity) {
    // NONE, ODD, EVEN, MARK, SPACE are 1 to 5 on the wire, 0 to 4 in the record.
    return static_cast<std::uint8_t>(std::min<std::uint8_t>(parity, dcb::SPACEPARITY) + 1);
}

// Any record value other than two or one and a half stop bits is sent as one stop bit (1).
std::uint8_t StopSizeValue(std::uint8_t stopBits) {
    return stopBits == dcb::TWOSTOPBITS ? 2 : stopBits == dcb::ONE5STOPBITS ? 3 : 1;
}

// CTS or DSR output flow makes it hardware (3) even when XON/XOFF output is set too.
std::uint8_t FlowValue(std::uint32_t flags) {
    if (flags & (dcb::fOutxCtsFlow | dcb::fOutxDsrFlow))
        return 3; // hardware
    return (flags & dcb::fOutX) ? 2 : rfc2217::CONTROL_NO_FLOW;
}
} // namespace

// Takes over both descriptors, which Close releases. ReadLineSettings reports 1200 bit/s until a
// write succeeds.
TRemoteCommPort::TRemoteCommPort(int fd, int txWakeFd, TRemoteKind kind, std::string path,
                                 std::shared_ptr<TOpenAbort> abort)
    : fd_(fd), txWakeFd_(txWakeFd), kind_(kind), path_(std::move(path)), abort_(std::move(abort)) {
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
    // No port owns the socket yet, so it is closed here.
    if (wake < 0) {
        const int err = errno;
        ::close(fd);
        return err;
    }
    std::unique_ptr<TRemoteCommPort> remote(
        new TRemoteCommPort(fd, wake, address.Kind, text, std::move(abort)));
    // From here the port owns both descriptors, so returning on a failed negotiation destroys it
    // and its destructor closes them. A raw connection skips negotiation.
    if (remote->telnet())
        if (const int err = remote->negotiate(); err != 0)
            return err;
    port = std::move(remote);
    return 0;
}

// The server's answer is checked before the connection state, so an acceptance that came just
// before a close still counts. On time-out the result depends on what arrived: telnet without a
// COM-PORT-OPTION answer gives EPROTONOSUPPORT, bytes without telnet give EPROTO, and silence
// gives ETIME.
int TRemoteCommPort::negotiate() {
    const auto deadline = Clock::now() + AnswerLimit;
    std::unique_lock lock(mutex_);
    queue(codec_.Greeting(), false);
    for (;;) {
        const bool open = pump();
        if (codec_.ComPort() == TTelnetCodec::TComPort::Accepted)
            return 0;
        if (codec_.ComPort() == TTelnetCodec::TComPort::Refused)
            return EPROTONOSUPPORT;
        if (!open)
            return ECONNRESET;
        lock.unlock();
        const TAwait waited = awaitInput(deadline);
        lock.lock();
        if (waited == TAwait::Aborted)
            return ECANCELED;
        if (waited == TAwait::TimedOut)
            return codec_.SawTelnet() ? EPROTONOSUPPORT : sawBytes_ ? EPROTO : ETIME;
    }
}

// With no abort descriptor only the socket is polled, and p[1].revents stays 0. An abort is
// checked first, so it wins over input that arrives with it. An empty or interrupted poll loops
// until the deadline check ends the wait.
TRemoteCommPort::TAwait TRemoteCommPort::awaitInput(Clock::time_point deadline) {
    const int abortFd = abort_ ? abort_->Fd() : -1;
    for (;;) {
        const auto left = deadline - Clock::now();
        if (left <= Clock::duration(0))
            return TAwait::TimedOut;
        pollfd p[2] = {{fd_, POLLIN, 0}, {abortFd, POLLIN, 0}};
        const timespec limit = ToTimespec(left);
        const int n = ::ppoll(p, abortFd >= 0 ? 2 : 1, &limit, nullptr);
        if (n > 0 && p[1].revents != 0)
            return TAwait::Aborted;
        if (n > 0)
            return TAwait::Input;
        if (n < 0 && errno != EINTR)
            return TAwait::Input; // the read that follows tells what is wrong
    }
}

// Empty text is never queued. Data marks the caller's bytes, which are the only units dropData
// removes.
void TRemoteCommPort::queue(std::string raw, bool data) {
    if (!raw.empty())
        out_.push_back({std::move(raw), data});
}

bool TRemoteCommPort::pump() {
    std::uint8_t chunk[4096];
    // Past this much unread, what comes waits in the socket, and TCP slows the server down.
    constexpr std::size_t MaxUnread = 64 * 1024;
    // The limit is checked before each read, so received_ can pass it by up to one chunk: from
    // 65535 bytes, one more read may bring it to 69631.
    while (!gone_ && received_.size() < MaxUnread) {
        const ssize_t n = ::recv(fd_, chunk, sizeof chunk, MSG_DONTWAIT);
        if (n > 0) {
            sawBytes_ = true;
            if (telnet()) {
                std::string replies;
                codec_.Feed(chunk, static_cast<std::size_t>(n), received_, replies);
                queue(std::move(replies), false);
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
        // gone_ never clears, so this connection is never read again.
        gone_ = true;
    }
    if (!out_.empty())
        NoteIgnored(lcComm(), "answering the server", flush(), path_);
    return !gone_;
}

// Sends from the front of out_, resuming the front unit at frontSent_, until the queue is empty
// (0) or the socket would block (EINPROGRESS). Raw bytes of data units also count into opRawSent_.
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
        if (frontSent_ == front.Raw.size()) {
            out_.pop_front();
            frontSent_ = 0;
        }
    }
    return 0;
}

// Removes every data unit except the part of the front unit already sent. That part stays because
// frontSent_ points into it; once cut to that length, flush sees it complete and pops it.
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
            // With 41 FF sent of 41 FF FF, the run is 1, which is odd, so the kept length grows to
            // 3. A run of 2 is a whole pair and the cut stays.
            if (telnet() && run % 2 == 1)
                ++end;
            unit.Raw.resize(end);
            kept.push_back(std::move(unit));
        }
    }
    out_ = std::move(kept);
}

// Converts raw bytes sent into the caller's bytes, charging two for each 0xFF under telnet. For 41
// FF 42, sent as 41 FF FF 42, 2 raw bytes give 1 written and 3 raw bytes give 2.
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

// A second call returns 0, so the destructor can follow an explicit Close. When both closes fail,
// the socket's error is the one reported.
int TRemoteCommPort::Close() {
    if (fd_ < 0)
        return 0;
    // Either descriptor is released whatever close says; EINTR does not mean it stays open.
    int err = ::close(fd_) == 0 || errno == EINTR ? 0 : errno;
    if (::close(txWakeFd_) != 0 && errno != EINTR && err == 0)
        err = errno;
    fd_ = -1;
    txWakeFd_ = -1;
    return err;
}

int TRemoteCommPort::ReadLineSettings(TCommDcb &record) {
    std::lock_guard lock(mutex_);
    record = record_;
    return 0;
}

// A raw connection only stores the record. Under telnet the five settings go out, plus DTR and RTS
// unless they are under handshake, and the call waits until the server reports each of the five
// back. A differing report gives EINVAL and a missing one gives ETIME, each explained in refusal_.
// record_ changes only on success.
int TRemoteCommPort::WriteLineSettings(const TCommDcb &record) {
    std::unique_lock lock(mutex_);
    refusal_.clear();
    if (!telnet()) {
        record_ = record;
        return 0;
    }
    const std::uint32_t dtr = dcb::DtrControl(record.Flags);
    const std::uint32_t rts = dcb::RtsControl(record.Flags);
    const TAsked asked[] = {
        {rfc2217::SET_BAUDRATE, TTelnetCodec::BaudRateValue(record.BaudRate), "bit rate"},
        {rfc2217::SET_DATASIZE, std::string(1, static_cast<char>(record.ByteSize)), "data bits"},
        {rfc2217::SET_PARITY, std::string(1, static_cast<char>(ParityValue(record.Parity))),
         "parity"},
        {rfc2217::SET_STOPSIZE, std::string(1, static_cast<char>(StopSizeValue(record.StopBits))),
         "stop bits"},
        {rfc2217::SET_CONTROL, std::string(1, static_cast<char>(FlowValue(record.Flags))),
         "flow control"},
    };
    // Earlier reports are forgotten so that only answers to these commands can confirm them.
    codec_.ForgetReports();
    for (const TAsked &a : asked)
        queue(TTelnetCodec::ComPortCommand(a.Command, a.Value), false);
    // DTR and RTS follow their control fields; a server in front of a pseudo-terminal often
    // does not confirm them, which costs nothing: they are not waited for.
    if (dtr != dcb::DTR_CONTROL_HANDSHAKE)
        queue(TTelnetCodec::ComPortCommand(
                  rfc2217::SET_CONTROL,
                  std::string(1, static_cast<char>(dtr == dcb::DTR_CONTROL_ENABLE
                                                       ? rfc2217::CONTROL_DTR_ON
                                                       : rfc2217::CONTROL_DTR_OFF))),
              false);
    if (rts != dcb::RTS_CONTROL_HANDSHAKE)
        queue(TTelnetCodec::ComPortCommand(
                  rfc2217::SET_CONTROL,
                  std::string(1, static_cast<char>(rts == dcb::RTS_CONTROL_ENABLE
                                                       ? rfc2217::CONTROL_RTS_ON
                                                       : rfc2217::CONTROL_RTS_OFF))),
              false);
    const auto deadline = Clock::now() + AnswerLimit;
    for (;;) {
        if (!pump())
            return ECONNRESET;
        const TAsked *missing = nullptr;
        for (const TAsked &a : asked) {
            const auto reported = codec_.Reported(a.Command, static_cast<std::uint8_t>(a.Value[0]));
            if (!reported) {
                // The time-out message names the first setting still unconfirmed.
                missing = missing ? missing : &a;
            } else if (*reported != a.Value) {
                refusal_ = "the server applied " + ValueWords(a, *reported) + " where " +
                           ValueWords(a, a.Value) + " was asked for the " + a.Name;
                return EINVAL;
            }
        }
        if (!missing)
            break;
        lock.unlock();
        const TAwait waited = awaitInput(deadline);
        lock.lock();
        if (waited == TAwait::Aborted)
            return ECANCELED;
        if (waited == TAwait::TimedOut) {
            refusal_ = std::string("the server did not confirm the ") + missing->Name + " within " +
                       std::to_string(AnswerLimit.count()) + " ms";
            return ETIME;
        }
    }
    if (!codec_.Reported(rfc2217::SET_CONTROL, rfc2217::CONTROL_DTR_OFF) ||
        !codec_.Reported(rfc2217::SET_CONTROL, rfc2217::CONTROL_RTS_ON))
        qCDebug(lcComm, "%s: the server did not confirm DTR and RTS", path_.c_str());
    record_ = record;
    return 0;
}

std::string TRemoteCommPort::Refusal() const {
    std::lock_guard lock(mutex_);
    return refusal_;
}

// Nothing is sized; only a size below 1 is refused.
int TRemoteCommPort::SizeQueues(int inQueue, int outQueue) {
    return inQueue < 1 || outQueue < 1 ? EINVAL : 0;
}

int TRemoteCommPort::GetTimeouts(TCommTimeouts &timeouts) {
    std::lock_guard lock(mutex_);
    timeouts = timeouts_;
    return 0;
}

// Within this class only the write totals are read, and only by StartWrite.
int TRemoteCommPort::SetTimeouts(const TCommTimeouts &timeouts) {
    std::lock_guard lock(mutex_);
    timeouts_ = timeouts;
    return 0;
}

// An unknown switch gives EINVAL even on a raw connection. A send the socket cannot take at once
// still counts as success, with the rest left queued.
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
    queue(TTelnetCodec::ComPortCommand(rfc2217::SET_CONTROL,
                                       std::string(1, static_cast<char>(value))),
          false);
    const int err = flush();
    return err == EINPROGRESS ? 0 : err;
}

int TRemoteCommPort::Purge(unsigned flags) {
    // The counter and the wake descriptor need no lock, so the abort reaches a FinishWrite that is
    // waiting outside the mutex. Its ticket no longer matches, and it returns ECANCELED.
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
        // Pumping first also clears what already waits in the socket, up to pump's limit.
        pump();
        received_.clear();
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

// Errors are always 0 on this port; inQueue counts the decoded bytes waiting after a pump.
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
    std::lock_guard lock(mutex_);
    // Milliseconds allowed for the whole write: a constant of 100 and a multiplier of 10 give 600
    // for 50 bytes. A limit of 0 means no limit.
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
    queue(std::move(raw), true);
    const int err = flush();
    op.Written = writtenOf(op);
    // The write counts as done once all of the caller's bytes are gone, even with other units
    // still queued.
    return err == EINPROGRESS && op.Written == op.Size ? 0 : err;
}

// Loops until the ticket changes (ECANCELED), the wait fails, or every byte of op has gone. On
// time-out the unsent data is dropped and 0 is returned, with op.Written possibly short.
int TRemoteCommPort::FinishWrite(TCommWriteOp &op) {
    for (;;) {
        if (txAbort_.load() != op.Ticket)
            return ECANCELED;
        int err = 0;
        switch (AwaitWritable(fd_, txWakeFd_, op, err)) {
        // Being woken leads back to the ticket check, which is where a TXABORT purge ends the
        // write.
        case TWriteWait::Woken:
            continue;
        case TWriteWait::TimedOut: {
            // What has not left is not sent later either.
            std::lock_guard lock(mutex_);
            dropData();
            return 0;
        }
        case TWriteWait::Failed:
            return err;
        case TWriteWait::Writable: {
            std::lock_guard lock(mutex_);
            err = flush();
            op.Written = writtenOf(op);
            if (err != EINPROGRESS || op.Written == op.Size)
                return err == EINPROGRESS ? 0 : err;
        }
        }
    }
}

// Never blocks. Received bytes are still handed out after the connection is gone, and the end is
// reported once they are used up.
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

// Always returns 0; a time-out or an abort leaves readable and gone both false.
int TRemoteCommPort::WaitReadable(std::chrono::microseconds timeout, bool &readable, bool &gone) {
    const auto deadline = Clock::now() + timeout;
    std::unique_lock lock(mutex_);
    for (;;) {
        pump();
        readable = !received_.empty();
        gone = gone_;
        if (readable || gone)
            return 0;
        lock.unlock();
        const TAwait waited = awaitInput(deadline);
        lock.lock();
        if (waited != TAwait::Input)
            return 0;
    }
}

int TRemoteCommPort::WatchLine(std::unique_ptr<TCommLineWatch> &watch) {
    return TPosixLineWatch::Create(fd_, watch);
}

// An address that cannot be parsed is logged at debug level and returned as EINVAL.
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
