#include "PortAssignment.h"

#include "ComPorts.h"
#include "CommLog.h"
#include "FileText.h"
#include "ProgramFolder.h"
#include "TtyFacts.h"
#include "UsbAdapters.h"

#include <QFile>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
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

bool Exists(const std::string &path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

std::vector<TAssigned> ReadRecord(const std::string &file) {
    std::vector<TAssigned> record;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string name;
        TAssigned entry;
        if (std::getline(fields, name, '\t') && std::getline(fields, entry.Identity, '\t') &&
            std::getline(fields, entry.Target)) {
            entry.PortNo = ComPortNumber(name);
            if (IsComPort(entry.PortNo))
                record.push_back(entry);
        }
    }
    return record;
}

// Written beside the old record and renamed over it: a failure keeps the old one. 0 or errno.
int WriteRecord(const std::string &file, const std::vector<TAssigned> &record) {
    const std::string temporary = file + ".new";
    {
        std::ofstream out(temporary, std::ios::trunc);
        for (const TAssigned &entry : record)
            out << ComPortName(entry.PortNo) << '\t' << entry.Identity << '\t' << entry.Target
                << '\n';
        out.flush();
        if (!out) {
            const int err = errno ? errno : EIO;
            ::unlink(temporary.c_str());
            return err;
        }
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        const int err = errno;
        ::unlink(temporary.c_str());
        return err;
    }
    return 0;
}

// The settings folder held for this process alone while it assigns; released when it goes.
class TFolderLock {
public:
    explicit TFolderLock(const std::string &folder) {
        fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ < 0) {
            err_ = errno;
            return;
        }
        // Another program assigns for a few milliseconds at most: wait for it, never for ever.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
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

// The COMn link that decides what COMn is, the program folder's before the user folder's; empty
// when there is none.
std::string WinningLink(int portNo) {
    for (const QString &folder : {ProgramFolder(), UserFolder()})
        if (!folder.isEmpty() && Exists(LinkIn(folder, portNo)))
            return LinkIn(folder, portNo);
    return {};
}

bool SameFile(const std::string &a, const std::string &b) {
    std::error_code ec;
    return fs::equivalent(a, b, ec);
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
        const std::string link = WinningLink(n);
        if (link.empty())
            continue;
        if (const TAssigned *entry = AssignmentOf(record, n, folder);
            entry && link == LinkIn(folder, n)) {
            if (entry->Identity == adapter.Identity)
                return true;
        } else if (LinkTargetOf(link) == adapter.Target || SameFile(link, adapter.Device)) {
            return true;
        }
    }
    return false;
}

// An adapter known by its USB ids that came back as another device node: its link must follow.
TAssigned *MovedAssignment(const TUsbAdapter &adapter, std::vector<TAssigned> &record,
                           const QString &folder) {
    for (TAssigned &entry : record)
        if (entry.Identity == adapter.Identity && entry.Target != adapter.Target &&
            StillOurs(entry, folder))
            return &entry;
    return nullptr;
}

// The lowest number with no link and no UART behind its built-in port, or 0.
int FreeNumber(const std::string &root) {
    for (int n = 1; n <= ComPortCount; ++n)
        if (WinningLink(n).empty() && !UartFitted("ttyS" + std::to_string(n - 1), root))
            return n;
    return 0;
}

bool NeedsWork(const std::vector<TUsbAdapter> &adapters, std::vector<TAssigned> &record,
               const QString &folder) {
    for (const TUsbAdapter &adapter : adapters)
        if (MovedAssignment(adapter, record, folder) || !HasNumber(adapter, record, folder))
            return true;
    return false;
}

void Note(const char *what, const std::string &path, int err) {
    qCInfo(lcComm).noquote() << "port assignment:" << what << QString::fromStdString(path) << ":"
                             << QString::fromLocal8Bit(std::strerror(err))
                             << "(the ports stay as they are)";
}

// Under the lock: follows the adapters that moved, then numbers those without one. Whether the
// record changed.
bool AssignLocked(const std::vector<TUsbAdapter> &adapters, std::vector<TAssigned> &record,
                  const QString &folder, const std::string &root) {
    bool changed = false;
    for (const TUsbAdapter &adapter : adapters) {
        TAssigned *moved = MovedAssignment(adapter, record, folder);
        if (!moved)
            continue;
        const std::string link = LinkIn(folder, moved->PortNo);
        if (const int err = ReplaceLink(link, adapter.Target); err != 0) {
            Note("cannot move the link", link, err);
            continue;
        }
        moved->Target = adapter.Target;
        changed = true;
    }
    for (const TUsbAdapter &adapter : adapters) {
        if (HasNumber(adapter, record, folder))
            continue;
        const int n = FreeNumber(root);
        if (n == 0) {
            qCInfo(lcComm).noquote() << "port assignment: no COM number is free for"
                                     << QString::fromStdString(adapter.Identity);
            break;
        }
        const std::string link = LinkIn(folder, n);
        if (::symlink(adapter.Target.c_str(), link.c_str()) != 0) {
            Note("cannot make the link", link, errno);
            break;
        }
        qCDebug(lcComm).noquote() << "port assignment:" << QString::fromStdString(ComPortName(n))
                                  << "given to" << QString::fromStdString(adapter.Identity);
        record.push_back({n, adapter.Identity, adapter.Target});
        changed = true;
    }
    return changed;
}

} // namespace

int ReplaceLink(const std::string &link, const std::string &target) {
    const std::string temporary = link + ".new";
    ::unlink(temporary.c_str());
    if (::symlink(target.c_str(), temporary.c_str()) == 0 &&
        ::rename(temporary.c_str(), link.c_str()) == 0)
        return 0;
    const int err = errno;
    ::unlink(temporary.c_str());
    return err;
}

void AssignComNumbers(const std::string &root) {
    const std::vector<TUsbAdapter> adapters = UsbAdaptersPresent(root);
    if (adapters.empty())
        return;
    const QString folder = SettingsFolder();
    if (folder.isEmpty()) {
        qCInfo(lcComm) << "port assignment: no folder for port links (the program folder is "
                          "read-only and neither XDG_CONFIG_HOME nor HOME is set)";
        return;
    }
    const std::string recordFile = Encoded(folder) + AssignedPortsFile;
    std::vector<TAssigned> record = ReadRecord(recordFile);
    if (!NeedsWork(adapters, record, folder))
        return; // the common case: nothing to write, no lock taken
    std::error_code made;
    fs::create_directories(Encoded(folder), made);
    if (made) {
        Note("cannot make the folder", Encoded(folder), made.value());
        return;
    }
    const TFolderLock lock(Encoded(folder));
    if (!lock.Locked()) {
        Note("cannot lock the folder", Encoded(folder), lock.Errno());
        return;
    }
    // Read again under the lock: another program may have assigned meanwhile.
    record = ReadRecord(recordFile);
    if (!AssignLocked(adapters, record, folder, root))
        return;
    if (const int err = WriteRecord(recordFile, record); err != 0)
        Note("cannot write the record", recordFile, err);
}

bool IsAssignedAutomatically(int portNo) {
    const QString folder = SettingsFolder();
    return !folder.isEmpty() &&
           AssignmentOf(ReadRecord(Encoded(folder) + AssignedPortsFile), portNo, folder);
}
