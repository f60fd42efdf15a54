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
    //: %1: the adapter's USB vendor and product, "1a86:7523".
    return Filled(Tr("Ports", "A USB serial adapter (%1) is plugged in but has no serial device: "
                              "brltty, a braille display driver, has probably taken it.\nIf you "
                              "use no braille display, remove it and plug the adapter in again: "
                              "sudo apt remove brltty"),
                  {found});
}

namespace {
TPortDiagnosis Diagnosis(TPortState state, std::string word, std::string detail,
                         std::string holders = {}) {
    return {state, std::move(word), std::move(detail), std::move(holders)};
}

// Every text below names the path escaped, as it names a holder or a link's target: the detail
// is shown text throughout, put before the user as it is.
TPortDiagnosis Missing(const std::string &path) {
    // The target may be an adapter's name, which its maker chose.
    const std::string target = LinkTargetOf(path);
    //: %1: the port's path.
    std::string detail =
        target.empty()
            ? Filled(Tr("Ports", "%1 does not exist."), {Escaped(path)})
            //: %1: the port's path; %2: the path the link points at.
            : Filled(Tr("Ports", "%1 does not exist (it is a link to %2, which is not there)."),
                     {Escaped(path), Escaped(target)});
    detail += '\n';
    detail += Tr("Ports", "Is the adapter plugged in? A plugged-in adapter gets a COM "
                          "number of its own: open the port list and pick the number "
                          "whose tip names it (`dravin-cli ports` lists them too).");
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
                         //: %1: the port's path; %2: the group that may use it.
                         Filled(Tr("Ports", "You may not use %1 (it belongs to the group %2).\n"
                                            "Join that group: sudo usermod -aG %2 $USER, then log "
                                            "out and in again."),
                                {Escaped(path), group}));
    char device[PATH_MAX];
    const char *name = ::realpath(path.c_str(), device) ? std::strrchr(device, '/') + 1 : "";
    return Diagnosis(
        TPortState::Permission, "permission",
        //: %1: the port's path; %2: its group; %3: its mode, "600"; %4: the device's name.
        Filled(Tr("Ports", "You may not use %1: no group you could join may use it (group %2, "
                           "mode %3).\nHave it given to the group dialout by a udev rule, e.g. "
                           "KERNEL==\"%4\", GROUP=\"dialout\", MODE=\"0660\" in "
                           "/etc/udev/rules.d/50-serial.rules, then join that group: sudo "
                           "usermod -aG dialout $USER, and log out and in again."),
               {Escaped(path), group,
                std::to_string((st.st_mode >> 6) & 7) + std::to_string((st.st_mode >> 3) & 7) +
                    std::to_string(st.st_mode & 7),
                name}));
}

TPortDiagnosis Busy(const std::string &path, const std::string &holders) {
    return Diagnosis(TPortState::Busy, QT_TRANSLATE_NOOP("Ports", "busy"),
                     //: %1: the port's path.
                     Filled(holders.empty()
                                ? Tr("Ports", "%1 is in use by another program.\nEnd that "
                                              "program, or choose another port.")
                                //: %1: the port's path; %2: the programs that hold it, with
                                //: their process numbers.
                                : Tr("Ports", "%1 is in use by %2.\nEnd that program, or choose "
                                              "another port."),
                            {Escaped(path), holders}),
                     holders);
}

TPortDiagnosis NoUart(const std::string &path, const std::string &name) {
    return Diagnosis(
        TPortState::NoUart, "missing",
        //: %1: the port's path; %2: the built-in port's name, "ttyS0".
        Filled(Tr("Ports", "%1 names the built-in serial port %2, but no such port is fitted (the "
                           "kernel found no UART behind it).\nChoose the port of a USB adapter "
                           "instead: `dravin-cli ports` lists the serial devices present."),
               {Escaped(path), name}));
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
            //: %1: the port's path.
            Filled(Tr("Ports", "%1 is not a serial device. Choose the adapter's device, for "
                               "example a /dev/serial/by-id/ path."),
                   {Escaped(path)}));
    default:
        return Diagnosis(
            TPortState::Failed, "failed",
            //: %1: the port's path; %2: the system's reason.
            Filled(Tr("Ports", "%1 cannot be opened: %2. The driver may have refused the line "
                               "settings (1200 bit/s, 8N1)."),
                   {Escaped(path), std::strerror(err)}));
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
