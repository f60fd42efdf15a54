// The USB serial adapters plugged in, as /dev and sysfs show them, without opening any: each with
// a name that stays the same in any USB socket. `root` stands in for "/" in the tests; every path
// returned starts with it.
#pragma once

#include <string>
#include <vector>

struct TUsbFacts {
    std::string Vendor, ProductId; // "0403", "6001"
    std::string Manufacturer, Product, Serial;
    std::string Port; // the USB port path in sysfs ("1-1.2"), which changes with the socket
};

// What sysfs says about the USB device the tty `name` (ttyUSB0) hangs off; Vendor is empty when
// it hangs off none. The device's own strings come as the device gave them (their first line):
// they may hold any byte, so they are shown and recorded escaped (ShownText.h).
TUsbFacts UsbFactsOf(const std::string &name, const std::string &root = {});

// Every name here is the bytes the system gave (a link name may hold any byte but '/').
struct TUsbAdapter {
    // The stable name: its /dev/serial/by-id/ link, or where it has none (no udev, udev not done
    // yet, two adapters without serial numbers sharing one link), its USB identity.
    std::string Identity;
    // "usb:VENDOR:PRODUCT:SERIAL", the USB port path standing in for a missing serial number: the
    // name it went by before its by-id link appeared.
    std::string UsbIdentity;
    // What a COMn link for it points at: the by-id link, else the device node.
    std::string Target;
    std::string Device;  // the device node it is now, e.g. /dev/ttyUSB0
    std::string Product; // "FT232R USB UART"; may be empty
};

// The adapters present, in the order of their stable names.
std::vector<TUsbAdapter> UsbAdaptersPresent(const std::string &root = {});

// The serial devices as /dev shows them, which `ports` lists and `scan` probes: every stable name
// under /dev/serial/by-id, sorted, a link an unplugged adapter left behind too.
std::vector<std::string> ByIdLinks(const std::string &root = {});
// The device nodes /dev/ttyUSB* and /dev/ttyACM*, sorted, whether sysfs knows them or not.
std::vector<std::string> UsbSerialNodes(const std::string &root = {});
