// Why a serial port cannot be opened, in words a user can act on: the device is missing, the
// user may not use it, another program holds it, or it is no serial line.
#pragma once

#include "PortHolders.h"
#include "Translatable.h"

#include <string>

// NoUart: a built-in port /dev/ttyS<n> behind which the kernel found no UART; its word is
// "missing", as for a device that is not there.
enum class TPortState { Ok, Missing, NoUart, Permission, Busy, NotSerial, Failed };

struct TPortDiagnosis {
    TPortState State = TPortState::Ok;
    std::string Word = QT_TRANSLATE_NOOP(
        "Ports", "free"); // "missing", "permission", "busy", "not a serial device", "failed"
    // Shown text (every name from outside escaped once, see ShownText.h), to be put before the
    // user as it is: the cause and what to do, one or more lines; empty when free.
    std::string Detail;
    std::string Holders; // "minicom (PID 12)" for a busy port, as far as they can be seen; escaped
};

// What the errno of a failed open says about the port: the one mapping that the serial
// component, the command line's direct link and the diagnosis below share (Failed for any other).
TPortState PortStateOfOpenErrno(int err);

// When brltty is installed and a USB serial adapter is plugged in without a tty, the lines that
// say so and how to remove it; else empty. `root` stands in for "/" in the tests.
std::string AdapterTakenHint(const std::string &root = {});

// Looks at `path` without opening it, so no control line moves: stat, the tty driver that owns
// it, the access rights, and the other processes that hold it open or locked (from /proc).
// `openErrno`, when not 0, is the errno an open already gave. `holders`: a look at /proc taken
// for a whole listing; without it the diagnosis takes one of its own when it needs one. `root`
// stands in for "/" where the kernel's tables are read (/proc/tty/drivers, sysfs), in the tests.
TPortDiagnosis DiagnosePort(const std::string &path, int openErrno = 0,
                            const TPortHolders *holders = nullptr, const std::string &root = {});
