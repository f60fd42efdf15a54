// Waits for line events on a serial device: an edge-triggered epoll on the device (one event per
// arrival of bytes) plus an eventfd to wake it; breaks and line errors come from the driver's
// interrupt counters where it keeps them.
#pragma once

#include "CommPort.h"

#include <linux/serial.h>

class TPosixLineWatch : public TCommLineWatch {
public:
    // Returns 0 or an errno value; `watch` is set only on success.
    static int Create(int portFd, std::unique_ptr<TCommLineWatch> &watch);
    ~TPosixLineWatch() override;

    int Wait(std::uint32_t &mask) override;
    void Wake() override;

private:
    TPosixLineWatch(int portFd, int epollFd, int wakeFd);
    std::uint32_t counterEvents();

    int portFd_;
    int epollFd_;
    int wakeFd_;
    bool portGone_ = false;
    bool haveCounters_ = false;
    serial_icounter_struct base_{};
};
