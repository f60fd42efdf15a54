// A serial port on another machine, reached over TCP: the same port interface as a local device,
// so that the component's threads and the command line's link use it unchanged. Its descriptor is
// the socket, so the line watch's epoll wakes on what arrives; what arrives goes through the
// telnet codec (rfc2217://) or is the line's bytes as they are (socket://), and the line's bytes
// wait in a queue of the port's own until they are read.
#pragma once

#include "CommPort.h"
#include "OpenAbort.h"
#include "RemoteAddress.h"
#include "TelnetCodec.h"

#include <atomic>
#include <deque>
#include <map>
#include <mutex>

class TRemoteCommPort : public TCommPort {
public:
    // Time limits of an open: the TCP connection, then the server's answer to the telnet offers;
    // and of the server's report of the line settings it applied.
    static constexpr std::chrono::milliseconds ConnectLimit{3000};
    static constexpr std::chrono::milliseconds AnswerLimit{2000};
    // How long a server is given to speak first (port servers greet at once) before we greet it.
    static constexpr std::chrono::milliseconds FirstWordLimit{100};
    // How long the line's bytes are dropped after a purge while its acknowledgement is awaited.
    static constexpr std::chrono::milliseconds PurgeAnswerLimit{500};

    // Connects to `address` (`text` as the user gave it). Returns 0 or the errno of the fault:
    // those of ConnectTcp; ECONNABORTED when the server closed the connection before any byte
    // (a socket:// port opens without waiting for a word: its first exchange finds that out);
    // for rfc2217:// EPROTONOSUPPORT when the server speaks telnet but refuses or ignores
    // COM-PORT-OPTION, EPROTO when it sent bytes and no telnet at all or only echoed ours, ETIME
    // when it said nothing within AnswerLimit, ECONNRESET when it closed the connection later,
    // ENOBUFS when it sent telnet commands faster than it read our answers, ECANCELED once
    // `abort` (may be null) fired, here or in a wait of WriteLineSettings.
    static int Open(const TRemoteAddress &address, const std::string &text,
                    std::unique_ptr<TCommPort> &port, std::shared_ptr<TOpenAbort> abort = nullptr);
    ~TRemoteCommPort() override;

    int Fd() const override { return fd_; }
    const std::string &Path() const override { return path_; }
    // The settings last written (a raw socket's line is set on its server).
    int ReadLineSettings(TCommDcb &record) override;
    // rfc2217://: sends the settings that differ from those the server confirmed last and waits
    // for its reports; EINVAL when it applied other values, ETIME when it did not say (the
    // failure's Detail names them), ENOBUFS or ECONNRESET as in Open. DTR and RTS are sent before
    // the next write, unless switched meanwhile: only their last state goes out.
    TFailure WriteLineSettings(const TCommDcb &record) override;
    int SizeQueues(int inQueue, int outQueue) override;
    int GetTimeouts(TCommTimeouts &timeouts) override;
    int SetTimeouts(const TCommTimeouts &timeouts) override;
    int SwitchModemLine(comm::TModemLineSwitch function) override;
    int Purge(unsigned flags) override;
    int TakeLineErrors(std::uint32_t &errors, int &inQueue) override;
    int StartWrite(TCommWriteOp &op) override;
    int FinishWrite(TCommWriteOp &op) override;
    TCommReadResult Read(void *buffer, std::size_t size) override;
    int WaitReadable(std::chrono::microseconds timeout, bool &readable, bool &gone) override;
    int WatchLine(std::unique_ptr<TCommLineWatch> &watch) override;
    std::string TakeNote() override;
    int Close() override;
    int LostErrno() const override;

private:
    // Bytes on their way out: telnet commands, and the data of a write (0xFF doubled).
    struct TUnit {
        std::string Raw;
        bool Data = false;
    };

    // A modem line's SET-CONTROL value (0: none) as last asked for and as last sent.
    struct TModemLine {
        std::uint8_t Wanted = 0;
        std::uint8_t Sent = 0;
    };

    TRemoteCommPort(int fd, int txWakeFd, int newsFd, TRemoteKind kind, std::string path,
                    std::shared_ptr<TOpenAbort> abort);
    bool telnet() const { return kind_ == TRemoteKind::Rfc2217; }
    // With the lock held: takes in what the socket has, a bounded amount per call; false once
    // the connection is gone (or dropped for flooding).
    bool pump();
    // With the lock held: sends what is queued as far as the socket takes it; 0 or the errno.
    int flush();
    // With the lock held: drops the data not yet sent (what is half sent goes out whole).
    void dropData();
    void queue(std::string raw, bool data);
    // With the lock held: queues `line`'s wanted state if the server was not sent it.
    void queueModemLine(TModemLine &line);
    enum class TAwait { Input, TimedOut, Aborted };
    // Releases `lock` and waits until the socket is readable, another thread took in what came
    // (a report this thread waits for, say), `deadline` passed or the open was given up.
    TAwait awaitInput(std::unique_lock<std::mutex> &lock,
                      std::chrono::steady_clock::time_point deadline);
    // With the lock held: the source bytes of the write in progress that have left.
    std::size_t writtenOf(const TCommWriteOp &op) const;
    int negotiate();
    // WriteLineSettings's errno; `refusal` gets what the server did instead, in words.
    int writeLineSettings(const TCommDcb &record, std::string &refusal);
    // The errno of a connection found gone.
    int goneError() const;

    int fd_;
    int txWakeFd_;
    int newsFd_;       // signalled when input was taken in while a thread waits in awaitInput
    int takenFd_ = -1; // signalled whenever input was taken in, for the line watch
    TRemoteKind kind_;
    std::string path_;
    std::shared_ptr<TOpenAbort> abort_;
    std::atomic<std::uint64_t> txAbort_{0};
    mutable std::mutex mutex_; // guards everything below
    TTelnetCodec codec_;
    std::string received_; // the line's bytes, not yet read
    bool gone_ = false;
    bool flooded_ = false; // dropped: its telnet commands came faster than it read our answers
    bool sawBytes_ = false;
    int waiters_ = 0; // threads in awaitInput
    std::deque<TUnit> out_;
    std::size_t frontSent_ = 0;    // bytes of out_.front() already sent
    std::size_t commandBytes_ = 0; // bytes of telnet commands in out_, not yet sent
    std::map<std::uint8_t, std::string> confirmed_; // per COM-PORT command, the server's value
    TModemLine dtr_, rts_;
    bool acksPurges_ = true; // until a purge went unacknowledged
    std::string note_;       // for TakeNote
    std::chrono::steady_clock::time_point dropUntil_;
    std::size_t opRawSent_ = 0; // raw bytes of the write in progress already sent
    TCommDcb record_;
    TCommTimeouts timeouts_;
};

// The platform's open for an address (rfc2217:// or socket://).
int OpenRemotePort(const std::string &text, std::unique_ptr<TCommPort> &port,
                   const std::shared_ptr<TOpenAbort> &abort);
