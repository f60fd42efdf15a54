// Waits for line events on a serial device: an edge-triggered epoll on the device (one event per
// arrival of bytes) plus an eventfd to wake it; breaks and line errors come from the driver's
// interrupt counters where it keeps them.
#pragma once

#include "CommPort.h"

#include <linux/serial.h>

class TPosixLineWatch : public TCommLineWatch {
public:
    // Returns 0 or an errno value; `watch` is set only on success. `dataFd`, an eventfd of the
    // port's (not the watch's own), tells of bytes the port took in from the device itself, which
    // the device's descriptor then no longer shows: each signal is a receive event.
    static int Create(int portFd, std::unique_ptr<TCommLineWatch> &watch, int dataFd = -1);
    ~TPosixLineWatch() override;

    int Wait(std::uint32_t &mask) override;
    void Wake() override;

private:
    TPosixLineWatch(int portFd, int epollFd, int wakeFd, int dataFd);
    std::uint32_t counterEvents();

    int portFd_;
    int epollFd_;
    int wakeFd_;
    int dataFd_;
    bool portGone_ = false;
    bool haveCounters_ = false;
    serial_icounter_struct base_{};
};
