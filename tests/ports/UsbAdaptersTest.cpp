// The serial devices that `ports` lists and `scan` probes, and the adapters among them, read from
// a fake root: /dev's nodes and stable names, a link an unplugged adapter left behind too.
#include "UsbAdapters.h"
#include "TestLine.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

TEST(UsbAdapters, TheDevicesOfTheRootGivenAreListedAndOnlyThoseLeadingSomewhereAreAdapters) {
    const TTempFolder root;
    const fs::path dev = root.Path() / "dev";
    fs::create_directories(dev / "serial/by-id");
    // Device nodes need privileges; a FIFO is the same kind of special file to a listing.
    for (const char *node : {"ttyUSB0", "ttyACM1", "ttyS0"})
        ASSERT_EQ(::mkfifo((dev / node).c_str(), 0600), 0) << node;
    const fs::path linked = dev / "serial/by-id/usb-FTDI_FT232R_A1-if00-port0";
    const fs::path leftBehind = dev / "serial/by-id/usb-Prolific_PL2303-if00-port0";
    fs::create_symlink("../../ttyUSB0", linked);
    fs::create_symlink("../../ttyUSB9", leftBehind);

    EXPECT_EQ(ByIdLinks(root.Path().string()),
              (std::vector<std::string>{linked.string(), leftBehind.string()}));
    EXPECT_EQ(UsbSerialNodes(root.Path().string()),
              (std::vector<std::string>{(dev / "ttyACM1").string(), (dev / "ttyUSB0").string()}));
    const std::vector<TUsbAdapter> adapters = UsbAdaptersPresent(root.Path().string());
    ASSERT_EQ(adapters.size(), 1u);
    EXPECT_EQ(adapters[0].Identity, linked.string());
    EXPECT_EQ(adapters[0].Device, (dev / "ttyUSB0").string());
}

} // namespace
