/*
 * Turns on a serial driver's low-latency flag through a replaceable pair of get and set calls. The
 * real calls are the TIOCGSERIAL and TIOCSSERIAL ioctls, each returning 0 or the errno.
 */
#include "LowLatency.h"

#include <cerrno>
#include <linux/tty_flags.h>
#include <sys/ioctl.h>

const TSerialDriverCalls &RealSerialDriverCalls() {
    static const TSerialDriverCalls calls{
        [](int fd, serial_struct &record) {
            return ::ioctl(fd, TIOCGSERIAL, &record) == 0 ? 0 : errno;
        },
        [](int fd, const serial_struct &record) {
            return ::ioctl(fd, TIOCSSERIAL, &record) == 0 ? 0 : errno;
        }};
    return calls;
}

TLowLatency RequestLowLatency(int fd, int &err, const TSerialDriverCalls &calls) {
    err = 0;
    serial_struct record{};
    if ((err = calls.Get(fd, record)) != 0)
        return TLowLatency::NotSupported;
    if (record.flags & ASYNC_LOW_LATENCY)
        return TLowLatency::On;
    record.flags |= ASYNC_LOW_LATENCY;
    if ((err = calls.Set(fd, record)) != 0)
        return TLowLatency::NotSupported;
    serial_struct back{};
    if ((err = calls.Get(fd, back)) != 0)
        return TLowLatency::NotSupported;
    // Reading the record back tells a driver that accepted the set but dropped the flag (Ignored)
    // from one that kept it (On).
    return back.flags & ASYNC_LOW_LATENCY ? TLowLatency::On : TLowLatency::Ignored;
}
