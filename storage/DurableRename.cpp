/*
 * Renames a file and then syncs the folder holding it, so the new name survives a crash. The
 * symlink variant makes the link under a temporary name and moves it into place this way, so the
 * link is replaced in a single rename.
 */
#include "DurableRename.h"

#include "WriteAll.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

int RenameDurably(const std::string &from, const std::string &to, int folderFd) {
    if (::rename(from.c_str(), to.c_str()) != 0)
        return errno;
    // A folder the user may not read cannot be synced: the rename stands all the same.
    const int folder =
        folderFd >= 0 ? folderFd : ::open(FolderOf(to).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return 0;
    // EINVAL means the folder cannot be synced and counts as success; any other fsync error is
    // returned after the rename has already happened.
    const int err = ::fsync(folder) != 0 && errno != EINVAL ? errno : 0;
    // Only a descriptor opened here is closed; the caller keeps ownership of `folderFd`.
    if (folder != folderFd)
        ::close(folder);
    return err;
}

int ReplaceLinkDurably(const std::string &link, const std::string &target) {
    const std::string temporary = link + ".new";
    ::unlink(temporary.c_str());
    if (::symlink(target.c_str(), temporary.c_str()) != 0)
        return errno;
    const int err = RenameDurably(temporary, link);
    if (err != 0)
        ::unlink(temporary.c_str());
    return err;
}
