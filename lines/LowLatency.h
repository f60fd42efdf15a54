// Asking a serial driver to hand on received bytes at once. The common USB adapters hold them up
// to a latency timer (16 ms by default), which at 1200 bit/s adds up to two byte times to every
// answer; the low-latency flag asks the driver not to, and needs no root.
#pragma once

#include <functional>
#include <linux/serial.h>

// The two driver calls, replaceable so that every outcome can be tested without such a driver.
struct TSerialDriverCalls {
    std::function<int(int fd, serial_struct &)> Get; // 0 or an errno
    std::function<int(int fd, const serial_struct &)> Set;
};
const TSerialDriverCalls &RealSerialDriverCalls();

// The calls above made through `ioctl` (-1 and errno on failure, as ::ioctl): the requests they
// make can be checked where no serial driver answers them (a pseudo-terminal refuses the first).
using TIoctl = std::function<int(int fd, unsigned long request, void *argument)>;
TSerialDriverCalls SerialDriverCallsThrough(TIoctl ioctl);

enum class TLowLatency {
    On,           // on, and read back as on
    NotSupported, // the driver refused (ENOTTY on a pseudo-terminal): `err` says why
    Ignored,      // the driver took the request but reads back without the flag
};

// Reads the driver's serial record, sets the low-latency flag leaving every other field as read,
// writes it and reads it back. A device that cannot do it works as before.
TLowLatency RequestLowLatency(int fd, int &err,
                              const TSerialDriverCalls &calls = RealSerialDriverCalls());
