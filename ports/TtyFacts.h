// What the kernel tells about a serial device without opening it: opening one raises DTR and
// RTS, which resets some boards and controller boxes, so listing ports must not. `root` stands in
// for "/" in the tests.
#pragma once

#include <string>
#include <sys/types.h>

enum class TTtyKind {
    NotTty,         // no tty driver owns the device number (/dev/null, a disk, ...)
    Serial,         // a serial line: a built-in port, a USB adapter, a modem
    PseudoTerminal, // the slave side of a pseudo-terminal (the simulated servo's line)
    Other,          // a console or another system tty
    Unknown,        // the kernel's list of tty drivers cannot be read
};

// The kind of the tty driver that owns `device`, from /proc/tty/drivers.
TTtyKind TtyKindOf(dev_t device, const std::string &root = {});

// The kernel's name of the device `path` names (ttyUSB0 for /dev/serial/by-id/...), following
// links; empty when the path leads nowhere.
std::string TtyNameOf(const std::string &path);

// What sysfs says of the UART behind the built-in port `name`: none (its type is 0, unknown: the
// node exists but any open fails), one fitted (a known type other than 0), or nothing (no type:
// no such port, or a tty that is no built-in port).
enum class TUart { NotTold, Absent, Fitted };
TUart UartOf(const std::string &name, const std::string &root = {});

// How the driver of `name` holds received bytes back, as sysfs tells it: "latency timer 16 ms"
// (the common USB adapters), "low latency on" or "low latency off" (built-in ports); empty when
// sysfs does not say.
std::string LatencyOf(const std::string &name, const std::string &root = {});
