/*
 * Builds the two driver calls over an ioctl function and uses them to turn on a driver's
 * low-latency flag, reading the record back to learn whether the driver kept it.
 */
#include "LowLatency.h"

#include <cerrno>
#include <linux/tty_flags.h>
#include <sys/ioctl.h>

TSerialDriverCalls SerialDriverCallsThrough(TIoctl ioctl) {
    return {[ioctl](int fd, serial_struct &record) {
                return ioctl(fd, TIOCGSERIAL, &record) == 0 ? 0 : errno;
            },
            [ioctl](int fd, const serial_struct &record) {
                // The driver only reads the record it is given.
                serial_struct copy = record;
                return ioctl(fd, TIOCSSERIAL, &copy) == 0 ? 0 : errno;
            }};
}

const TSerialDriverCalls &RealSerialDriverCalls() {
    static const TSerialDriverCalls calls =
        SerialDriverCallsThrough([](int fd, unsigned long request, void *argument) {
            return ::ioctl(fd, request, argument);
        });
    return calls;
}

TLowLatency RequestLowLatency(int fd, int &err, const TSerialDriverCalls &calls) {
    err = 0;
    serial_struct record{};
    // A failed first read leaves the device untouched, since `Set` is never reached.
    if ((err = calls.Get(fd, record)) != 0)
        return TLowLatency::NotSupported;
    // Already on: nothing is written.
    if (record.flags & ASYNC_LOW_LATENCY)
        return TLowLatency::On;
    record.flags |= ASYNC_LOW_LATENCY;
    if ((err = calls.Set(fd, record)) != 0)
        return TLowLatency::NotSupported;
    serial_struct back{};
    // `Set` can succeed while the driver drops the flag; only this second read tells On from
    // Ignored.
    if ((err = calls.Get(fd, back)) != 0)
        return TLowLatency::NotSupported;
    return back.flags & ASYNC_LOW_LATENCY ? TLowLatency::On : TLowLatency::Ignored;
}
