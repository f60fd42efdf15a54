#include "PortAssignment.h"
#include "DurableRename.h"

#include "ComPorts.h"
#include "FileText.h"
#include "LineFile.h"
#include "LogCategories.h"
#include "ProgramFolder.h"
#include "ShownText.h"
#include "TtyFacts.h"
#include "UsbAdapters.h"
#include "WriteAll.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One line of the record: COMn, the adapter's stable name, and what its link points at.
struct TAssigned {
    int PortNo = 0;
    std::string Identity, Target;
};

std::string Encoded(const QString &path) {
    return QFile::encodeName(path).toStdString();
}

std::string LinkIn(const QString &folder, int portNo) {
    return Encoded(folder) + ComPortName(portNo);
}

// The record holds a line per number; a hand-edited one may hold a few more.
constexpr int RecordLineLimit = 64;

// One line of the record, its names unescaped (a name may hold tabs and line ends, so they are
// written escaped); nothing for a line this program did not write.
std::optional<TAssigned> RecordLine(const std::string &line) {
    const std::size_t first = line.find('\t');
    const std::size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
    if (second == std::string::npos || line.find('\t', second + 1) != std::string::npos)
        return std::nullopt;
    const auto identity = Unescaped(std::string_view(line).substr(first + 1, second - first - 1));
    const auto target = Unescaped(std::string_view(line).substr(second + 1));
    const int portNo = ComPortNumber(std::string_view(line).substr(0, first));
    if (!identity || !target || !IsComPort(portNo))
        return std::nullopt;
    return TAssigned{portNo, *identity, *target};
}

// The record, read as the settings are: a regular file only, never waited on, bounded. No
// record yet is an empty one; one that cannot be read is nothing, with `failure` saying why
// (EISDIR or ENODEV: no regular file; EFBIG: too long; or the system's errno), for it must not
// be taken for empty: the numbers it names would be lost, or reach another adapter.
std::optional<std::vector<TAssigned>> ReadRecord(const std::string &file, LineFileError &failure) {
    failure = {};
    const auto lines = ReadLines(file, RecordLineLimit + 1, &failure);
    if (!lines && failure.Errno == ENOENT)
        return std::vector<TAssigned>{};
    if (lines && lines->size() > std::size_t{RecordLineLimit})
        failure = {{TFailureKind::Read, EFBIG, file}, {}};
    if (!lines || failure)
        return std::nullopt;
    std::vector<TAssigned> record;
    for (const std::string &line : *lines)
        if (const std::optional<TAssigned> entry = RecordLine(line))
            record.push_back(*entry);
    return record;
}

// Why the record cannot be read, and what follows, for the user.
std::string RecordRefusal(const TFailure &failure) {
    const int err = failure.Errno;
    const std::string why = err == EISDIR || err == ENODEV ? "it is not a regular file"
                            : err == EFBIG ? "it is far longer than a record of COM numbers"
                                           : std::strerror(err);
    return "cannot read " + Escaped(failure.Path) + ": " + why +
           ". No COM number is given automatically until it is a readable regular file again, or "
           "removed; the links stay as they are.";
}

// Written beside the old record and renamed over it: a failure keeps the old one. The new file
// is made afresh, never through a link someone left in its place.
TFailure WriteRecord(const std::string &file, const std::vector<TAssigned> &record) {
    std::string text;
    for (const TAssigned &entry : record)
        text += ComPortName(entry.PortNo) + '\t' + Escaped(entry.Identity) + '\t' +
                Escaped(entry.Target) + '\n';
    const std::string temporary = file + ".new";
    ::unlink(temporary.c_str());
    const int fd =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return {TFailureKind::Create, errno, file};
    // On the disk before the rename, so that a crash leaves the old record or the new one.
    TFailure failure;
    if (const int err = WriteAll(fd, text, TWriteSync::Data); err != 0)
        failure = {TFailureKind::Write, err, file};
    if (::close(fd) != 0 && !failure)
        failure = {TFailureKind::Close, errno, file};
    if (!failure)
        if (const int err = RenameDurably(temporary, file); err != 0)
            failure = {TFailureKind::Replace, err, file};
    if (failure)
        ::unlink(temporary.c_str());
    return failure;
}

// The settings folder held for this process alone while it assigns; released when it goes.
class TFolderLock {
public:
    TFolderLock(const std::string &folder, std::chrono::milliseconds wait) {
        fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ < 0) {
            err_ = errno;
            return;
        }
        // Another program assigns for a few milliseconds at most: wait for it, never for ever.
        const auto deadline = std::chrono::steady_clock::now() + wait;
        while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
                err_ = errno == EWOULDBLOCK ? ETIMEDOUT : errno;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        locked_ = true;
    }
    ~TFolderLock() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool Locked() const { return locked_; }
    int Errno() const { return err_; }

private:
    int fd_ = -1;
    bool locked_ = false;
    int err_ = 0;
};

// Whether two paths reach the same device or file: device nodes by the device's numbers (the
// node udev makes anew at each plug-in is another file for the same device), other files by
// their inode. (std::filesystem::equivalent refuses to compare two devices.)
bool SameFile(const std::string &a, const std::string &b) {
    struct stat first {};
    struct stat second {};
    if (::stat(a.c_str(), &first) != 0 || ::stat(b.c_str(), &second) != 0)
        return false;
    if (S_ISCHR(first.st_mode) || S_ISCHR(second.st_mode))
        return S_ISCHR(first.st_mode) && S_ISCHR(second.st_mode) && first.st_rdev == second.st_rdev;
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// Whether the record line is about the adapter, under its stable name or the USB identity it
// went by before its by-id link appeared.
bool About(const TAssigned &entry, const TUsbAdapter &adapter) {
    return entry.Identity == adapter.Identity ||
           (!adapter.UsbIdentity.empty() && entry.Identity == adapter.UsbIdentity);
}

// An assignment whose link still is as it was made.
bool StillOurs(const TAssigned &entry, const QString &folder) {
    return LinkTargetOf(LinkIn(folder, entry.PortNo)) == entry.Target;
}

const TAssigned *AssignmentOf(const std::vector<TAssigned> &record, int portNo,
                              const QString &folder) {
    for (const TAssigned &entry : record)
        if (entry.PortNo == portNo && StillOurs(entry, folder))
            return &entry;
    return nullptr;
}

// Whether some COMn already stands for the adapter: one assigned to it, or a link made by hand to
// its stable name or its device. (An assignment to another adapter whose old device node this
// one now has does not count.)
bool HasNumber(const TUsbAdapter &adapter, const std::vector<TAssigned> &record,
               const QString &folder) {
    for (int n = 1; n <= ComPortCount; ++n) {
        const std::string link = ComPortLink(n);
        if (link.empty())
            continue;
        if (const TAssigned *entry = AssignmentOf(record, n, folder);
            entry && link == LinkIn(folder, n)) {
            if (About(*entry, adapter))
                return true;
        } else if (LinkTargetOf(link) == adapter.Target || SameFile(link, adapter.Device)) {
            return true;
        }
    }
    return false;
}

// An adapter that came back as another device node, or that has its by-id link now: its link
// must follow.
TAssigned *MovedAssignment(const TUsbAdapter &adapter, std::vector<TAssigned> &record,
                           const QString &folder) {
    for (TAssigned &entry : record)
        if (About(entry, adapter) &&
            (entry.Target != adapter.Target || entry.Identity != adapter.Identity) &&
            StillOurs(entry, folder))
            return &entry;
    return nullptr;
}

// An assignment whose adapter is away while its link names a device node another adapter has
// now (adapters known by USB ids only): that number must not reach the other adapter.
TAssigned *MisdirectedAssignment(const std::vector<TUsbAdapter> &adapters,
                                 std::vector<TAssigned> &record, const QString &folder) {
    for (TAssigned &entry : record) {
        const bool present = std::any_of(adapters.begin(), adapters.end(),
                                         [&](const TUsbAdapter &a) { return About(entry, a); });
        if (present || !StillOurs(entry, folder))
            continue;
        for (const TUsbAdapter &other : adapters)
            if (SameFile(LinkIn(folder, entry.PortNo), other.Device))
                return &entry;
    }
    return nullptr;
}

// Where the link of an adapter that is away points meanwhile: a name that does not exist, so the
// port says "missing" and names the adapter.
std::string ParkedTarget(const TAssigned &entry, const std::string &root) {
    std::string name = entry.Identity;
    std::replace(name.begin(), name.end(), '/', '_');
    return root + "/dev/serial/by-id/" + name;
}

// The lowest number with no link and no UART behind its built-in port, or 0.
int FreeNumber(const std::string &root) {
    for (int n = 1; n <= ComPortCount; ++n)
        if (ComPortLink(n).empty() && UartOf("ttyS" + std::to_string(n - 1), root) != TUart::Fitted)
            return n;
    return 0;
}

bool NeedsWork(const std::vector<TUsbAdapter> &adapters, std::vector<TAssigned> &record,
               const QString &folder) {
    if (MisdirectedAssignment(adapters, record, folder))
        return true;
    for (const TUsbAdapter &adapter : adapters)
        if (MovedAssignment(adapter, record, folder) || !HasNumber(adapter, record, folder))
            return true;
    return false;
}

void Note(const char *what, const std::string &path, int err) {
    qCInfo(lcComm).noquote() << "port assignment:" << what << QString::fromStdString(Escaped(path))
                             << ":" << QString::fromLocal8Bit(std::strerror(err))
                             << "(the ports stay as they are)";
}

// The names of `adapters`, escaped, for a note.
QString Names(const std::vector<const TUsbAdapter *> &adapters) {
    std::string names;
    for (const TUsbAdapter *adapter : adapters)
        names += (names.empty() ? "" : ", ") + Escaped(adapter->Identity);
    return QString::fromStdString(names);
}

// Moves the link of assignment `entry` to `target` (and the adapter's current name); false, with
// a note, when that fails.
bool Repoint(TAssigned &entry, const std::string &identity, const std::string &target,
             const QString &folder) {
    const std::string link = LinkIn(folder, entry.PortNo);
    if (const int err = ReplaceLinkDurably(link, target); err != 0) {
        Note("cannot move the link", link, err);
        return false;
    }
    entry.Identity = identity;
    entry.Target = target;
    return true;
}

// Under the lock: parks the links of adapters that are away where another adapter took their
// node, follows the adapters that moved, then numbers those without one. The links made, for
// taking back if the record cannot be written; `changed` tells whether the record changed.
std::vector<std::string> AssignLocked(const std::vector<TUsbAdapter> &adapters,
                                      std::vector<TAssigned> &record, const QString &folder,
                                      const std::string &root, bool &changed) {
    std::vector<std::string> made;
    changed = false;
    while (TAssigned *misdirected = MisdirectedAssignment(adapters, record, folder)) {
        if (!Repoint(*misdirected, misdirected->Identity, ParkedTarget(*misdirected, root), folder))
            return made;
        changed = true;
    }
    for (const TUsbAdapter &adapter : adapters)
        if (TAssigned *moved = MovedAssignment(adapter, record, folder))
            changed = Repoint(*moved, adapter.Identity, adapter.Target, folder) || changed;
    std::vector<const TUsbAdapter *> left; // no number was free for them
    for (const TUsbAdapter &adapter : adapters) {
        if (HasNumber(adapter, record, folder))
            continue;
        const int n = left.empty() ? FreeNumber(root) : 0;
        if (n == 0) {
            left.push_back(&adapter);
            continue;
        }
        const std::string link = LinkIn(folder, n);
        if (::symlink(adapter.Target.c_str(), link.c_str()) != 0) {
            Note("cannot make the link", link, errno);
            break;
        }
        qCDebug(lcComm).noquote() << "port assignment:" << QString::fromStdString(ComPortName(n))
                                  << "given to" << Names({&adapter});
        // Older lines for this number (a link since removed) say nothing any more.
        std::erase_if(record, [n](const TAssigned &entry) { return entry.PortNo == n; });
        record.push_back({n, adapter.Identity, adapter.Target});
        made.push_back(link);
        changed = true;
    }
    if (!left.empty())
        qCInfo(lcComm).noquote()
            << "port assignment: no COM number is free for" << Names(left)
            << "(unplug an adapter no longer used and take its number back with `dravin-cli ports "
               "--unbind COMn`)";
    return made;
}

} // namespace

QString PortLinkFolder() {
    const std::string folder = Encoded(ProgramFolder());
    struct stat st {};
    if (!IsSystemFolder(ProgramFolder()) && ::stat(folder.c_str(), &st) == 0 &&
        S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
        ::access(folder.c_str(), W_OK | X_OK) == 0)
        return ProgramFolder();
    return UserFolder();
}

void AssignComNumbers(const std::string &root, std::chrono::milliseconds lockWait) {
    const std::vector<TUsbAdapter> adapters = UsbAdaptersPresent(root);
    if (adapters.empty())
        return;
    const QString folder = PortLinkFolder();
    if (folder.isEmpty()) {
        qCInfo(lcComm) << "port assignment: no folder for port links (the program's folder is "
                          "not this user's to write in, and neither XDG_CONFIG_HOME nor HOME is "
                          "set)";
        return;
    }
    const std::string recordFile = Encoded(folder) + AssignedPortsFile;
    LineFileError failure;
    std::optional<std::vector<TAssigned>> record = ReadRecord(recordFile, failure);
    if (!record) {
        qCInfo(lcComm).noquote() << "port assignment:"
                                 << QString::fromStdString(RecordRefusal(failure));
        return;
    }
    if (!NeedsWork(adapters, *record, folder))
        return; // the common case: nothing to write, no lock taken
    std::error_code made;
    fs::create_directories(Encoded(folder), made);
    if (made) {
        Note("cannot make the folder", Encoded(folder), made.value());
        return;
    }
    const TFolderLock lock(Encoded(folder), lockWait);
    if (!lock.Locked()) {
        Note("cannot lock the folder", Encoded(folder), lock.Errno());
        return;
    }
    // Read again under the lock: another program may have assigned meanwhile.
    record = ReadRecord(recordFile, failure);
    if (!record) {
        qCInfo(lcComm).noquote() << "port assignment:"
                                 << QString::fromStdString(RecordRefusal(failure));
        return;
    }
    bool changed = false;
    const std::vector<std::string> links = AssignLocked(adapters, *record, folder, root, changed);
    if (!changed)
        return;
    // Lines whose link was removed or changed by hand say nothing any more.
    std::erase_if(*record, [&](const TAssigned &entry) { return !StillOurs(entry, folder); });
    if (const TFailure written = WriteRecord(recordFile, *record)) {
        // Unrecorded, they would pass for links made by hand: take them back.
        for (const std::string &link : links)
            ::unlink(link.c_str());
        Note("cannot write the record", written.Path, written.Errno);
    }
}

std::set<int> AutomaticPorts() {
    const QString folder = PortLinkFolder();
    std::set<int> ports;
    LineFileError failure;
    const auto record =
        folder.isEmpty() ? std::nullopt : ReadRecord(Encoded(folder) + AssignedPortsFile, failure);
    for (int n = 1; record && n <= ComPortCount; ++n)
        if (AssignmentOf(*record, n, folder))
            ports.insert(n);
    return ports;
}

std::string AssignmentRecordRefusal() {
    const QString folder = PortLinkFolder();
    if (folder.isEmpty())
        return {};
    LineFileError failure;
    return ReadRecord(Encoded(folder) + AssignedPortsFile, failure) ? std::string()
                                                                    : RecordRefusal(failure);
}
