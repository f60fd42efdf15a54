#include "PortDiagnosis.h"

#include "FileText.h"
#include "RemoteAddress.h"
#include "RemoteDiagnosis.h"
#include "ShownText.h"
#include "Translate.h"
#include "TtyFacts.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The holders of the device `path` (stat `node`), from `holders` or from a look of its own.
THolders HoldersOf(const std::string &path, const struct stat &node, const TPortHolders *holders) {
    return holders ? holders->Of(path, node) : TPortHolders().Of(path, node);
}

std::string GroupOf(gid_t gid) {
    // The reentrant call: the port list is told on a thread of its own.
    group entry{};
    group *found = nullptr;
    char buffer[4096];
    return ::getgrgid_r(gid, &entry, buffer, sizeof buffer, &found) == 0 && found
               ? found->gr_name
               : std::to_string(gid);
}

bool Exists(const std::string &path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

// The USB serial chips brltty is known to claim, as vendor and product ids.
constexpr const char *TakenChips[][2] = {{"1a86", "7523"}, {"1a86", "55d4"}, {"10c4", "ea60"},
                                         {"0403", "6001"}, {"0403", "6015"}, {"067b", "2303"}};
} // namespace

std::string AdapterTakenHint(const std::string &root) {
    bool brltty = false;
    for (const char *bin : {"/usr/bin/brltty", "/bin/brltty", "/usr/sbin/brltty", "/sbin/brltty"})
        brltty = brltty || Exists(root + bin);
    if (!brltty)
        return {};
    DIR *dev = ::opendir((root + "/dev").c_str());
    bool ttyUsb = false;
    while (const dirent *entry = dev ? ::readdir(dev) : nullptr)
        ttyUsb = ttyUsb || std::string(entry->d_name).rfind("ttyUSB", 0) == 0;
    if (dev)
        ::closedir(dev);
    if (ttyUsb)
        return {};
    const std::string usb = root + "/sys/bus/usb/devices";
    DIR *devices = ::opendir(usb.c_str());
    std::string found;
    while (const dirent *entry = devices ? ::readdir(devices) : nullptr) {
        const std::string dir = usb + "/" + entry->d_name;
        const std::string vendor = FirstLineOf(dir + "/idVendor");
        const std::string product = FirstLineOf(dir + "/idProduct");
        for (const auto &chip : TakenChips)
            if (vendor == chip[0] && product == chip[1])
                found = vendor + ":" + product;
    }
    if (devices)
        ::closedir(devices);
    if (found.empty())
        return {};
    return Tr("Ports", "A USB serial adapter (") + found +
           Tr("Ports",
              ") is plugged in but has no serial device: brltty, a braille display driver, has "
              "probably taken it.\nIf you use no braille display, remove it and plug the adapter "
              "in "
              "again: sudo apt remove brltty");
}

namespace {
TPortDiagnosis Diagnosis(TPortState state, std::string word, std::string detail,
                         std::string holders = {}) {
    return {state, std::move(word), std::move(detail), std::move(holders)};
}

// Every text below names the path escaped, as it names a holder or a link's target: the detail
// is shown text throughout, put before the user as it is.
TPortDiagnosis Missing(const std::string &path) {
    std::string detail = Escaped(path) + Tr("Ports", " does not exist");
    // The target may be an adapter's name, which its maker chose.
    if (const std::string target = LinkTargetOf(path); !target.empty())
        detail += Tr("Ports", " (it is a link to ") + Escaped(target) +
                  Tr("Ports", ", which is not there)");
    detail += Tr("Ports",
                 ".\nIs the adapter plugged in? A plugged-in adapter gets a COM number of its own: "
                 "open the port list and pick the number whose tip names it (`dravin-cli ports` "
                 "lists them too).");
    if (const std::string hint = AdapterTakenHint(); !hint.empty())
        detail += "\n" + hint;
    return Diagnosis(TPortState::Missing, QT_TRANSLATE_NOOP("Ports", "missing"), detail);
}

TPortDiagnosis Permission(const std::string &path, const struct stat &st) {
    const std::string group = GroupOf(st.st_gid);
    const mode_t groupReadWrite = S_IRGRP | S_IWGRP;
    // Joining the group helps only where the group may read and write, and never join root.
    if (st.st_gid != 0 && (st.st_mode & groupReadWrite) == groupReadWrite)
        return Diagnosis(TPortState::Permission, QT_TRANSLATE_NOOP("Ports", "permission"),
                         Tr("Ports", "You may not use ") + Escaped(path) +
                             Tr("Ports", " (it belongs to the group ") + group +
                             Tr("Ports", ").\nJoin that group: sudo usermod -aG ") + group +
                             Tr("Ports", " $USER, then log out and in again."));
    char device[PATH_MAX];
    const char *name = ::realpath(path.c_str(), device) ? std::strrchr(device, '/') + 1 : "";
    return Diagnosis(
        TPortState::Permission, "permission",
        Tr("Ports", "You may not use ") + Escaped(path) +
            Tr("Ports", ": no group you could join may use it (group ") + group +
            Tr("Ports", ", mode ") + std::to_string((st.st_mode >> 6) & 7) +
            std::to_string((st.st_mode >> 3) & 7) + std::to_string(st.st_mode & 7) +
            Tr("Ports", ").\nHave it given to the group dialout by a udev rule, e.g. KERNEL==\"") +
            name +
            Tr("Ports",
               "\", GROUP=\"dialout\", MODE=\"0660\" in /etc/udev/rules.d/50-serial.rules, "
               "then join that group: sudo usermod -aG dialout $USER, and log out and in again."));
}

TPortDiagnosis Busy(const std::string &path, const std::string &holders) {
    return Diagnosis(TPortState::Busy, QT_TRANSLATE_NOOP("Ports", "busy"),
                     Escaped(path) + Tr("Ports", " is in use by ") +
                         (holders.empty() ? Tr("Ports", "another program") : holders) +
                         Tr("Ports", ".\nEnd that program, or choose another port."),
                     holders);
}

TPortDiagnosis NoUart(const std::string &path, const std::string &name) {
    return Diagnosis(
        TPortState::NoUart, "missing",
        Escaped(path) + Tr("Ports", " names the built-in serial port ") + name +
            Tr("Ports",
               ", but no such port is fitted (the kernel found no UART behind it).\nChoose the "
               "port of a USB adapter instead: `dravin-cli ports` lists the serial devices "
               "present."));
}

TPortDiagnosis ByErrno(const std::string &path, int err, const struct stat &st,
                       const TPortHolders *holders = nullptr) {
    switch (PortStateOfOpenErrno(err)) {
    case TPortState::Missing:
        return Missing(path);
    case TPortState::Permission:
        return Permission(path, st);
    case TPortState::Busy:
        return Busy(path, HoldersOf(path, st, holders).Names);
    case TPortState::NotSerial:
        return Diagnosis(
            TPortState::NotSerial, QT_TRANSLATE_NOOP("Ports", "not a serial device"),
            Escaped(path) +
                Tr("Ports", " is not a serial device. Choose the adapter's device, for example a "
                            "/dev/serial/by-id/ path."));
    default:
        return Diagnosis(
            TPortState::Failed, "failed",
            Escaped(path) + Tr("Ports", " cannot be opened: ") + std::strerror(err) +
                Tr("Ports", ". The driver may have refused the line settings (1200 bit/s, 8N1)."));
    }
}
} // namespace

TPortState PortStateOfOpenErrno(int err) {
    switch (err) {
    case 0:
        return TPortState::Ok;
    case ENOENT:
    case ENXIO:
    case ENODEV:
        return TPortState::Missing;
    case EACCES:
    case EPERM:
        return TPortState::Permission;
    case EBUSY:
    case EWOULDBLOCK:
        return TPortState::Busy;
    case ENOTTY:
        return TPortState::NotSerial;
    default:
        return TPortState::Failed;
    }
}

TPortDiagnosis DiagnosePort(const std::string &path, int openErrno, const TPortHolders *holders,
                            const std::string &root) {
    if (IsRemoteAddress(path))
        return DiagnoseRemote(path, openErrno);
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return Missing(path);
    // A folder or a file is no serial device, whatever its open failed with (EISDIR, ...).
    if (!S_ISCHR(st.st_mode))
        return ByErrno(path, ENOTTY, st);
    // From here on the device is looked at, never opened: an open switches its control lines.
    const TTtyKind kind = TtyKindOf(st.st_rdev, root);
    if (kind == TTtyKind::NotTty || kind == TTtyKind::Other)
        return ByErrno(path, ENOTTY, st);
    const std::string name = TtyNameOf(path);
    if (kind == TTtyKind::Serial && UartOf(name, root) == TUart::Absent)
        return NoUart(path, name);
    if (openErrno != 0)
        return ByErrno(path, openErrno, st, holders);
    if (::faccessat(AT_FDCWD, path.c_str(), R_OK | W_OK, AT_EACCESS) != 0)
        return ByErrno(path, errno, st, holders);
    if (const THolders held = HoldersOf(path, st, holders); held.Held)
        return Busy(path, held.Names);
    return {};
}
