// Who holds a device, as /proc tells it, without touching the device: the processes that
// have it open and those holding a lock on its node. On a loaded machine a look goes through
// every open file of every process, so one look serves a whole listing.
#pragma once

#include <map>
#include <set>
#include <stop_token>
#include <string>
#include <sys/stat.h>
#include <vector>

struct THolders {
    // "minicom (PID 12), sh (PID 14)": the live ones, this process as any other, each by its
    // whole program name (escaped), not the kernel's first 15 bytes of it
    std::string Names;
    bool Held = false; // also when only a lock shows it, its holder hidden or handed on
};

class TPortHolders {
public:
    // Whether the look takes in the kernel's lock table: reading it holds all file locking up
    // for a moment and takes about 10 ms, which an open that has just taken its own lock needs
    // no part of.
    enum class TLocks { Read, Skipped };

    // Looks at every process once, this one as any other: a descriptor it holds (handed down
    // by its parent, say) takes the answers as another program's would. `opening` is the
    // descriptor of an open under way in this process, which is no holder of its own device.
    // A stop request ends the look early and leaves it incomplete: for a listing that nobody
    // waits for any more.
    explicit TPortHolders(TLocks locks = TLocks::Read, std::stop_token stop = {}, int opening = -1);

    // The holders of the device at `path`, whose stat is `node`. On a pseudo-terminal the
    // process holding its master side is the device's other end (the simulated servo), no
    // holder.
    THolders Of(const std::string &path, const struct stat &node) const;

    // The processes whose open files could not be read: another user's, or one that may not be
    // looked into. Any of them may hold a device unseen.
    const std::vector<int> &Unseen() const { return FUnseen; }

private:
    std::map<dev_t, std::set<int>> FOpeners;          // character device -> processes
    std::set<int> FSeen;                              // processes whose open files were read
    std::vector<int> FUnseen;                         // live processes whose files were not
    std::map<std::string, std::vector<int>> FLockers; // "fe:00:1234" (device:inode) -> pids
};
