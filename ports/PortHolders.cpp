#include "PortHolders.h"

#include "FileText.h"
#include "ProcessFacts.h"
#include "ShownText.h"
#include "TtyFacts.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// The process number a /proc entry names; 0 for anything else.
int PidOf(const char *name) {
    int pid = 0;
    for (const char *c = name; *c; ++c) {
        if (*c < '0' || *c > '9' || pid > 100000000)
            return 0;
        pid = pid * 10 + (*c - '0');
    }
    return pid;
}

// Calls `each` with the name of every entry of the open folder `dirFd` but "." and "..", read
// straight from the kernel: no stream of the C library, whose set-up costs more than a short
// /proc folder.
template <typename TEach> void ForEachEntry(int dirFd, TEach each) {
    alignas(dirent64) char buffer[4096];
    for (;;) {
        const ssize_t got = ::getdents64(dirFd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return;
        for (ssize_t at = 0; at < got;) {
            const auto *entry = reinterpret_cast<const dirent64 *>(buffer + at);
            at += entry->d_reclen;
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0 &&
                !each(entry->d_name))
                return;
        }
    }
}

// Adds each character device under /dev that process `pid` has open to `openers`, except
// through descriptor `skipped`; false when its open files cannot be read (another user's
// process, one that may not be looked into, or one that has gone). `proc` is /proc, open.
bool ReadOpenDevices(int proc, int pid, int skipped, std::map<dev_t, std::set<int>> &openers) {
    char path[32];
    // Its program first, one look that settles most processes and spares listing a folder
    // that holds nothing or only refusals. Its link is refused exactly when its descriptors'
    // are: the process is another user's, or one that may not be looked into (it cannot be
    // dumped, or it holds more privilege than this one, as root in a container meets it), even
    // where its folders open. Only a kernel thread or a process that has ended has no program,
    // and no open file either.
    char target[8];
    std::snprintf(path, sizeof path, "%d/exe", pid);
    if (::readlinkat(proc, path, target, sizeof target) < 0)
        return errno == ENOENT;
    std::snprintf(path, sizeof path, "%d/fd", pid);
    const int dirFd = ::openat(proc, path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0)
        return false;
    ForEachEntry(dirFd, [&](const char *name) {
        if (skipped >= 0 && PidOf(name) == skipped)
            return true;
        // Only what lies under /dev is looked at: a stat on a file of a hung network mount
        // would hang. The start of the target is all that is needed.
        const ssize_t n = ::readlinkat(dirFd, name, target, sizeof target);
        struct stat st {};
        if (n >= 5 && std::memcmp(target, "/dev/", 5) == 0 && ::fstatat(dirFd, name, &st, 0) == 0 &&
            S_ISCHR(st.st_mode))
            openers[st.st_rdev].insert(pid);
        return true;
    });
    ::close(dirFd);
    return true;
}

// Whether `text` has `line` (its line end included) as one of its lines.
bool HasLine(const std::string &text, const std::string &line) {
    for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1))
        if (at == 0 || text[at - 1] == '\n')
            return true;
    return false;
}

// Whether process `pid` holds the master side of pseudo-terminal number `index`.
bool HoldsMasterOf(int pid, const std::string &index) {
    const std::string fdDir = "/proc/" + std::to_string(pid) + "/fdinfo";
    const int dirFd = ::open(fdDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0)
        return false;
    // A master's table has a line of its number, "tty-index:\t3" (each read whole: no stream).
    const std::string said = "tty-index:\t" + index + "\n";
    bool holds = false;
    ForEachEntry(dirFd, [&](const char *name) {
        holds = HasLine(TextOf(fdDir + "/" + name, 4096).value_or(std::string()), said);
        return !holds;
    });
    ::close(dirFd);
    return holds;
}

// "minicom" for a live process; empty for one that has ended, also while it is a zombie that
// its parent has not reaped yet.
std::string LiveNameOf(int pid) {
    const std::optional<TProcessStat> stat = ProcessStatOf("/proc", pid);
    return stat && stat->Live() ? stat->Name : std::string();
}

// The whole name of a program the kernel names by at most 15 bytes of its file name ("comm"):
// the argument of its command line whose file name starts with those bytes, argv[0] or the
// script an interpreter runs. A short name is whole already; a program that renamed itself (a
// title written over its arguments, a name set with prctl), a kernel thread (no command line) or
// one whose command line cannot be read keeps the kernel's name.
std::string WholeNameOf(int pid, const std::string &kernelName) {
    constexpr std::size_t KernelNameMax = 15; // TASK_COMM_LEN less its terminating zero
    if (kernelName.size() < KernelNameMax)
        return kernelName;
    for (const std::string &argument : CommandLineOf("/proc", pid)) {
        const std::size_t slash = argument.rfind('/');
        const std::string name = slash == std::string::npos ? argument : argument.substr(slash + 1);
        if (name.size() > kernelName.size() && name.starts_with(kernelName))
            return name;
    }
    return kernelName;
}

// How /proc/locks names a node: "fe:00:1234".
std::string NodeKey(const struct stat &node) {
    char key[64];
    std::snprintf(key, sizeof key, "%02x:%02x:%llu", major(node.st_dev), minor(node.st_dev),
                  static_cast<unsigned long long>(node.st_ino));
    return key;
}

// The locks held now, by node, with the process the kernel names for each: the one that took
// it, which may have gone since. Waiters ("->") hold nothing; an owner of 0 or -1 (another pid
// namespace, an open-file lock) is no process to name or to judge.
std::map<std::string, std::vector<int>> ReadLocks() {
    std::map<std::string, std::vector<int>> lockers;
    std::ifstream locks("/proc/locks");
    std::string line;
    while (std::getline(locks, line)) {
        // "1: FLOCK  ADVISORY  WRITE 1234 fe:00:3 0 EOF"
        std::istringstream fields(line);
        std::string number, type, mode, access, pid, node;
        if (!(fields >> number >> type) || type == "->" ||
            !(fields >> mode >> access >> pid >> node))
            continue;
        if (const int owner = PidOf(pid.c_str()); owner > 0)
            lockers[node].push_back(owner);
    }
    return lockers;
}

} // namespace

TPortHolders::TPortHolders(TLocks locks, std::stop_token stop, int opening) {
    if (locks == TLocks::Read)
        FLockers = ReadLocks();
    const int proc = ::open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (proc < 0)
        return;
    const int self = ::getpid();
    ForEachEntry(proc, [&](const char *name) {
        const int pid = PidOf(name);
        if (pid > 0 && ReadOpenDevices(proc, pid, pid == self ? opening : -1, FOpeners))
            FSeen.insert(pid);
        else if (pid > 0)
            FUnseen.push_back(pid);
        return !stop.stop_requested();
    });
    ::close(proc);
}

THolders TPortHolders::Of(const std::string &path, const struct stat &node) const {
    std::set<int> pids;
    std::set<int> openers;
    if (const auto found = FOpeners.find(node.st_rdev); found != FOpeners.end())
        openers = pids = found->second;
    if (!pids.empty() && TtyKindOf(node.st_rdev) == TTtyKind::PseudoTerminal) {
        const std::string index = TtyNameOf(path);
        std::erase_if(pids, [&](int pid) { return HoldsMasterOf(pid, index); });
    }
    THolders holders;
    if (const auto found = FLockers.find(NodeKey(node)); found != FLockers.end()) {
        for (const int pid : found->second) {
            if (openers.count(pid))
                continue;
            // A taker that has gone (or whose number now belongs to another process) handed the
            // device on to a process it started, which holds it still, maybe unseen.
            if (FSeen.count(pid) || LiveNameOf(pid).empty())
                holders.Held = true;
            else
                pids.insert(pid); // its open files are hidden from this user
        }
    }
    // Only live processes are named: one that ended since the look is no holder.
    for (const int pid : pids) {
        const std::string name = WholeNameOf(pid, LiveNameOf(pid));
        if (!name.empty())
            holders.Names += (holders.Names.empty() ? "" : ", ") + Escaped(name) + " (PID " +
                             std::to_string(pid) + ")"; // a program chooses its own name
    }
    holders.Held = holders.Held || !holders.Names.empty();
    return holders;
}
