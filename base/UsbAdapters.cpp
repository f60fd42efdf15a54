#include "UsbAdapters.h"

#include "FileText.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

bool IsAdapterName(const std::string &name) {
    return name.rfind("ttyUSB", 0) == 0 || name.rfind("ttyACM", 0) == 0;
}

} // namespace

TUsbFacts UsbFactsOf(const std::string &name, const std::string &root) {
    std::error_code ec;
    // The tty's device is an interface of the USB device, or a port below one: the ids are a few
    // levels up.
    fs::path dir = fs::canonical(root + "/sys/class/tty/" + name + "/device", ec);
    for (int up = 0; up < 4 && !ec && dir.has_relative_path(); ++up, dir = dir.parent_path()) {
        if (!fs::exists(dir / "idVendor"))
            continue;
        return {
            FirstLineOf((dir / "idVendor").string()),     FirstLineOf((dir / "idProduct").string()),
            FirstLineOf((dir / "manufacturer").string()), FirstLineOf((dir / "product").string()),
            FirstLineOf((dir / "serial").string()),       dir.filename().string()};
    }
    return {};
}

std::vector<TUsbAdapter> UsbAdaptersPresent(const std::string &root) {
    std::vector<TUsbAdapter> adapters;
    std::error_code ec;
    const fs::path byId = root + "/dev/serial/by-id";
    if (fs::is_directory(byId, ec)) {
        for (const fs::directory_entry &link : fs::directory_iterator(byId, ec)) {
            const fs::path device = fs::canonical(link.path(), ec);
            if (ec)
                continue; // a link left behind by an adapter being unplugged
            const std::string name = device.filename().string();
            adapters.push_back({link.path().string(), link.path().string(), device.string(),
                                UsbFactsOf(name, root).Product});
        }
    } else {
        // No udev links (a container, a minimal system): known by what sysfs says of the USB
        // device instead.
        for (const fs::directory_entry &tty : fs::directory_iterator(root + "/sys/class/tty", ec)) {
            const std::string name = tty.path().filename().string();
            const TUsbFacts usb = UsbFactsOf(name, root);
            if (!IsAdapterName(name) || usb.Vendor.empty())
                continue;
            const std::string device = root + "/dev/" + name;
            adapters.push_back({"usb:" + usb.Vendor + ":" + usb.ProductId + ":" +
                                    (usb.Serial.empty() ? "@" + usb.Port : usb.Serial),
                                device, device, usb.Product});
        }
    }
    std::sort(adapters.begin(), adapters.end(),
              [](const TUsbAdapter &a, const TUsbAdapter &b) { return a.Identity < b.Identity; });
    return adapters;
}
