// The POSIX platform layer: a serial device opened for exclusive use, set through termios, its
// modem lines through TIOCMBIS/TIOCMBIC, its line errors from the driver's interrupt counters.
#pragma once

#include "CommPort.h"

#include <atomic>
#include <linux/serial.h>
#include <mutex>

// Opens `path` non-blocking, refuses a non-tty and takes the device for itself (flock, then
// TIOCEXCL). Allocates nothing, so a forked child may call it. Returns 0 or an errno value.
int OpenSerialDevice(const char *path, int &fd);

// Reads the driver's interrupt counters; false where the driver keeps none (pseudo-terminals).
bool ReadLineCounters(int fd, serial_icounter_struct &counters);

class TPosixCommPort : public TCommPort {
public:
    TPosixCommPort(int fd, int txWakeFd, std::string path);
    ~TPosixCommPort() override;

    int Fd() const override { return fd_; }
    const std::string &Path() const override { return path_; }
    int ReadLineSettings(TCommDcb &record) override;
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
    int Close() override;

private:
    int writeMore(TCommWriteOp &op);
    int writeLineSettings(const TCommDcb &record);

    int fd_;
    int txWakeFd_; // eventfd that ends a write waiting for room
    std::string path_;
    std::atomic<std::uint64_t> txAbort_{0};
    std::mutex mutex_; // guards the two members below
    TCommTimeouts timeouts_;
    serial_icounter_struct errorBase_{};
    bool haveCounters_ = false;
};
