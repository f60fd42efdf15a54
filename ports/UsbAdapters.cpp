#include "UsbAdapters.h"

#include "FileText.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <filesystem>
#include <set>

namespace fs = std::filesystem;

namespace {

bool IsAdapterName(const std::string &name) {
    return name.rfind("ttyUSB", 0) == 0 || name.rfind("ttyACM", 0) == 0;
}

// A string the device chose, as it chose it: whoever shows or records it escapes it.
std::string DeviceString(const fs::path &file) {
    return FirstLineOf(file.string());
}

std::string UsbIdentityOf(const TUsbFacts &usb) {
    return "usb:" + usb.Vendor + ":" + usb.ProductId + ":" +
           (usb.Serial.empty() ? "@" + usb.Port : usb.Serial);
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
        return {DeviceString(dir / "idVendor"),     DeviceString(dir / "idProduct"),
                DeviceString(dir / "manufacturer"), DeviceString(dir / "product"),
                DeviceString(dir / "serial"),       dir.filename().string()};
    }
    return {};
}

std::vector<TUsbAdapter> UsbAdaptersPresent(const std::string &root) {
    std::vector<TUsbAdapter> adapters;
    std::set<std::string> linked; // device nodes a by-id link names
    for (const std::string &link : ByIdLinks(root)) {
        std::error_code gone;
        const fs::path device = fs::canonical(link, gone);
        if (gone)
            continue; // a link left behind by an adapter being unplugged
        const TUsbFacts usb = UsbFactsOf(device.filename().string(), root);
        adapters.push_back({link, usb.Vendor.empty() ? "" : UsbIdentityOf(usb), link,
                            device.string(), usb.Product});
        linked.insert(device.string());
    }
    // Adapters no by-id link names: no udev, udev not done yet, or a second adapter without a
    // serial number whose link the first one took. Known by what sysfs says of the USB device.
    std::error_code ec;
    for (const fs::directory_entry &tty : fs::directory_iterator(root + "/sys/class/tty", ec)) {
        const std::string name = tty.path().filename().string();
        const std::string device = root + "/dev/" + name;
        if (!IsAdapterName(name) || linked.count(device) != 0)
            continue;
        const TUsbFacts usb = UsbFactsOf(name, root);
        if (usb.Vendor.empty())
            continue;
        adapters.push_back({UsbIdentityOf(usb), UsbIdentityOf(usb), device, device, usb.Product});
    }
    std::sort(adapters.begin(), adapters.end(),
              [](const TUsbAdapter &a, const TUsbAdapter &b) { return a.Identity < b.Identity; });
    return adapters;
}

std::vector<std::string> ByIdLinks(const std::string &root) {
    std::vector<std::string> links;
    std::error_code ec;
    for (const fs::directory_entry &entry : fs::directory_iterator(root + "/dev/serial/by-id", ec))
        links.push_back(entry.path().string());
    std::sort(links.begin(), links.end());
    return links;
}

std::vector<std::string> UsbSerialNodes(const std::string &root) {
    std::vector<std::string> nodes;
    const QDir dev(QFile::decodeName(QByteArray::fromStdString(root + "/dev")));
    for (const QFileInfo &node :
         dev.entryInfoList({"ttyUSB*", "ttyACM*"}, QDir::System | QDir::NoDotAndDotDot))
        nodes.push_back(QFile::encodeName(node.absoluteFilePath()).toStdString());
    return nodes;
}
