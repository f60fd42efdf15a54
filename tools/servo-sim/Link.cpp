// Creating and removing the port-name symlinks.
#include "Link.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace servosim {

bool ReplaceSymlink(const std::string &link, const std::string &target) {
    struct stat st {};
    if (lstat(link.c_str(), &st) == 0 && !S_ISLNK(st.st_mode)) {
        errno = EEXIST;
        return false;
    }
    // Made beside the link and renamed over it, so a program opening the link never finds it
    // missing in between.
    static std::atomic<unsigned> serial{0};
    const std::string temp =
        link + ".servo-sim." + std::to_string(getpid()) + "." + std::to_string(++serial);
    unlink(temp.c_str());
    if (symlink(target.c_str(), temp.c_str()) != 0)
        return false;
    if (rename(temp.c_str(), link.c_str()) != 0) {
        const int err = errno;
        unlink(temp.c_str());
        errno = err;
        return false;
    }
    return true;
}

void RemoveSymlinkTo(const std::string &link, const std::string &target) {
    char buf[PATH_MAX];
    const ssize_t n = readlink(link.c_str(), buf, sizeof buf);
    if (n >= 0 && std::string(buf, static_cast<std::size_t>(n)) == target)
        unlink(link.c_str());
}

} // namespace servosim
