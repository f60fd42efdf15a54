#include "PortDiagnosis.h"

#include "FileText.h"
#include "ShownText.h"
#include "TtyFacts.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <grp.h>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// Whether process `pid` holds the master side of pseudo-terminal number `index`: that process is
// the device behind the line (the simulated servo), not a program in the way.
bool HoldsMasterOf(const std::string &pid, const std::string &index) {
    const std::string fdDir = "/proc/" + pid + "/fdinfo";
    DIR *fds = ::opendir(fdDir.c_str());
    if (!fds)
        return false;
    bool holds = false;
    while (const dirent *fd = holds ? nullptr : ::readdir(fds)) {
        std::ifstream info(fdDir + "/" + fd->d_name);
        std::string line;
        while (std::getline(info, line))
            holds = holds || line == "tty-index:\t" + index;
    }
    ::closedir(fds);
    return holds;
}

// The processes other than this one with the device open, as far as /proc lets us see.
// `ptyIndex` names a pseudo-terminal whose master's holder is left out.
void AddOpeners(dev_t device, const std::string &ptyIndex, std::set<std::string> &pids) {
    DIR *proc = ::opendir("/proc");
    if (!proc)
        return;
    const std::string self = std::to_string(::getpid());
    while (const dirent *entry = ::readdir(proc)) {
        const std::string pid = entry->d_name;
        if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos || pid == self)
            continue;
        const std::string fdDir = "/proc/" + pid + "/fd";
        DIR *fds = ::opendir(fdDir.c_str());
        if (!fds)
            continue;
        bool opened = false;
        while (const dirent *fd = opened ? nullptr : ::readdir(fds)) {
            // Only what lies under /dev is looked at: a stat on a file of a hung network mount
            // would hang the window.
            const std::string path = fdDir + "/" + fd->d_name;
            struct stat st {};
            opened = fd->d_name[0] != '.' && LinkTargetOf(path).rfind("/dev/", 0) == 0 &&
                     ::stat(path.c_str(), &st) == 0 && S_ISCHR(st.st_mode) && st.st_rdev == device;
        }
        ::closedir(fds);
        if (opened && (ptyIndex.empty() || !HoldsMasterOf(pid, ptyIndex)))
            pids.insert(pid);
    }
    ::closedir(proc);
}

// The processes other than this one holding a lock on the device's node: /proc/locks shows them
// to every user, also where their open files are hidden.
void AddLockers(const struct stat &node, std::set<std::string> &pids) {
    std::ifstream locks("/proc/locks");
    char inode[64];
    std::snprintf(inode, sizeof inode, "%02x:%02x:%llu", major(node.st_dev), minor(node.st_dev),
                  static_cast<unsigned long long>(node.st_ino));
    const std::string self = std::to_string(::getpid());
    std::string line;
    while (std::getline(locks, line)) {
        // "1: FLOCK  ADVISORY  WRITE 1234 00:1b:3 0 EOF": the pid stands before the inode.
        std::istringstream fields(line);
        std::string previous, word;
        while (fields >> word) {
            // The kernel writes 0 or -1 for an owner it does not name: no process to name.
            const bool named = !previous.empty() &&
                               previous.find_first_not_of("0123456789") == std::string::npos &&
                               previous != "0";
            if (word == inode && named && previous != self)
                pids.insert(previous);
            previous = word;
        }
    }
}

// "name (PID n)" of every other process that holds the device (`ptyIndex`: see AddOpeners).
std::string Holders(const struct stat &node, const std::string &ptyIndex = {}) {
    std::set<std::string> pids;
    AddOpeners(node.st_rdev, ptyIndex, pids);
    AddLockers(node, pids);
    std::string holders;
    for (const std::string &pid : pids)
        holders += (holders.empty() ? "" : ", ") + FirstLineOf("/proc/" + pid + "/comm") +
                   " (PID " + pid + ")";
    return holders;
}

std::string GroupOf(gid_t gid) {
    const group *g = ::getgrgid(gid);
    return g ? g->gr_name : std::to_string(gid);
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
    return "A USB serial adapter (" + found +
           ") is plugged in but has no serial device: brltty, a braille display driver, has "
           "probably taken it.\nIf you use no braille display, remove it and plug the adapter in "
           "again: sudo apt remove brltty";
}

namespace {
TPortDiagnosis Diagnosis(TPortState state, std::string word, std::string detail,
                         std::string holders = {}) {
    return {state, std::move(word), std::move(detail), std::move(holders)};
}

TPortDiagnosis Missing(const std::string &path) {
    std::string detail = path + " does not exist";
    // The target may be an adapter's name, which its maker chose.
    if (const std::string target = LinkTargetOf(path); !target.empty())
        detail += " (it is a link to " + Escaped(target) + ", which is not there)";
    detail += ".\nIs the adapter plugged in? A plugged-in adapter gets a COM number of its own: "
              "open the port list and pick the number whose tip names it (`dravin-cli ports` "
              "lists them too).";
    if (const std::string hint = AdapterTakenHint(); !hint.empty())
        detail += "\n" + hint;
    return Diagnosis(TPortState::Missing, "missing", detail);
}

TPortDiagnosis Permission(const std::string &path, const struct stat &st) {
    const std::string group = GroupOf(st.st_gid);
    const mode_t groupReadWrite = S_IRGRP | S_IWGRP;
    // Joining the group helps only where the group may read and write, and never join root.
    if (st.st_gid != 0 && (st.st_mode & groupReadWrite) == groupReadWrite)
        return Diagnosis(TPortState::Permission, "permission",
                         "You may not use " + path + " (it belongs to the group " + group +
                             ").\nJoin that group: sudo usermod -aG " + group +
                             " $USER, then log out and in again.");
    char device[PATH_MAX];
    const char *name = ::realpath(path.c_str(), device) ? std::strrchr(device, '/') + 1 : "";
    return Diagnosis(
        TPortState::Permission, "permission",
        "You may not use " + path + ": no group you could join may use it (group " + group +
            ", mode " + std::to_string((st.st_mode >> 6) & 7) +
            std::to_string((st.st_mode >> 3) & 7) + std::to_string(st.st_mode & 7) +
            ").\nHave it given to the group dialout by a udev rule, e.g. KERNEL==\"" + name +
            "\", GROUP=\"dialout\", MODE=\"0660\" in /etc/udev/rules.d/50-serial.rules, "
            "then join that group: sudo usermod -aG dialout $USER, and log out and in again.");
}

TPortDiagnosis Busy(const std::string &path, const std::string &holders) {
    return Diagnosis(TPortState::Busy, "busy",
                     path + " is in use by " + (holders.empty() ? "another program" : holders) +
                         ".\nEnd that program, or choose another port.",
                     holders);
}

TPortDiagnosis NoUart(const std::string &path, const std::string &name) {
    return Diagnosis(
        TPortState::Missing, "missing",
        path + " names the built-in serial port " + name +
            ", but no such port is fitted (the kernel found no UART behind it).\nChoose the "
            "port of a USB adapter instead: `dravin-cli ports` lists the serial devices "
            "present.");
}

TPortDiagnosis ByErrno(const std::string &path, int err, const struct stat &st) {
    switch (PortStateOfOpenErrno(err)) {
    case TPortState::Missing:
        return Missing(path);
    case TPortState::Permission:
        return Permission(path, st);
    case TPortState::Busy:
        return Busy(path, Holders(st));
    case TPortState::NotSerial:
        return Diagnosis(TPortState::NotSerial, "not a serial device",
                         path +
                             " is not a serial device. Choose the adapter's device, for example a "
                             "/dev/serial/by-id/ path.");
    default:
        return Diagnosis(TPortState::Failed, "failed",
                         path + " cannot be opened: " + std::strerror(err) +
                             ". The driver may have refused the line settings (1200 bit/s, 8N1).");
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

TPortDiagnosis DiagnosePort(const std::string &path, int openErrno, const std::string &root) {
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
    if (kind == TTtyKind::Serial && HasNoUart(name, root))
        return NoUart(path, name);
    if (openErrno != 0)
        return ByErrno(path, openErrno, st);
    if (::faccessat(AT_FDCWD, path.c_str(), R_OK | W_OK, AT_EACCESS) != 0)
        return ByErrno(path, errno, st);
    const std::string holders = Holders(st, kind == TTtyKind::PseudoTerminal ? name : "");
    if (!holders.empty())
        return Busy(path, holders);
    return {};
}
