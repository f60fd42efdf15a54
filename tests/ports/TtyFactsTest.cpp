// What the kernel's tables say about a device, read from a fake root: the driver that owns a
// device number, a built-in port without a UART, and how a driver holds received bytes back.
#include "TtyFacts.h"
#include "TestLine.h"

#include <gtest/gtest.h>
#include <sys/sysmacros.h>

namespace {

TEST(TtyFacts, TheDriverThatOwnsADeviceNumberTellsItsKind) {
    const TTempFolder root;
    // With no drivers table the kind is Unknown, which is kept apart from NotTty.
    EXPECT_EQ(TtyKindOf(makedev(188, 0), root.Path().string()), TTtyKind::Unknown)
        << "no table to read";
    // Each line gives the driver name, device path, major, minor or minor range, and type, as
    // /proc/tty/drivers lists them.
    root.Write("proc/tty/drivers",
               "/dev/tty             /dev/tty        5       0 system:/dev/tty\n"
               "serial               /dev/ttyS       4 64-111 serial\n"
               "pty_slave            /dev/pts      136 0-1048575 pty:slave\n"
               "usbserial            /dev/ttyUSB   188 0-511 serial\n"
               "acm                  /dev/ttyACM   166 0-255 serial\n"
               "unknown              /dev/tty        4 1-63 console\n");
    // Kind follows the type column of the line whose major and minor range hold the device: serial
    // gives Serial, pty:slave gives PseudoTerminal, and system and console give Other. 4:112 lies
    // just past 64-111 and major 8 has no line, so both are NotTty.
    const struct {
        unsigned major, minor;
        TTtyKind kind;
    } rows[] = {
        {188, 0, TTtyKind::Serial},         {166, 3, TTtyKind::Serial}, {4, 64, TTtyKind::Serial},
        {4, 111, TTtyKind::Serial},         {4, 1, TTtyKind::Other},    {5, 0, TTtyKind::Other},
        {136, 7, TTtyKind::PseudoTerminal}, {1, 3, TTtyKind::NotTty}, // /dev/null
        {4, 112, TTtyKind::NotTty},         {8, 0, TTtyKind::NotTty}, // a disk
    };
    for (const auto &r : rows)
        EXPECT_EQ(TtyKindOf(makedev(r.major, r.minor), root.Path().string()), r.kind)
            << r.major << ":" << r.minor;
}

TEST(TtyFacts, SysfsTellsAMissingUartAndTheDriversLatency) {
    const TTempFolder root;
    // UART type 4 is told as Fitted and type 0 as Absent. The two flags values give low latency on
    // and off respectively.
    root.Write("sys/class/tty/ttyS0/type", "4\n");
    root.Write("sys/class/tty/ttyS0/flags", "0x10002040\n");
    root.Write("sys/class/tty/ttyS1/type", "0\n");
    root.Write("sys/class/tty/ttyS1/flags", "0x10000000\n");
    // Only the USB device has a latency timer, read in milliseconds. ttyACM0 has no sysfs files at
    // all, so its UART is NotTold and its latency is empty.
    root.Write("sys/class/tty/ttyUSB0/device/latency_timer", "16\n");
    const struct {
        const char *name;
        TUart uart;
        const char *latency;
    } rows[] = {
        {"ttyS0", TUart::Fitted, "low latency on"},
        {"ttyS1", TUart::Absent, "low latency off"},
        {"ttyUSB0", TUart::NotTold, "latency timer 16 ms"},
        {"ttyACM0", TUart::NotTold, ""},
    };
    for (const auto &r : rows) {
        EXPECT_EQ(UartOf(r.name, root.Path().string()), r.uart) << r.name;
        EXPECT_EQ(LatencyOf(r.name, root.Path().string()), r.latency) << r.name;
    }
}

} // namespace
