/*
 * Writes run through a replaceable call, so tests can make them fail; interruptions are retried, a
 * zero-byte write fails as EIO, and the data sync runs only after every byte went.
 */
#include "WriteAll.h"

#include <cerrno>
#include <unistd.h>

ssize_t SystemWrite(int fd, const void *data, std::size_t size, off_t offset) {
    return offset < 0 ? ::write(fd, data, size) : ::pwrite(fd, data, size, offset);
}

int SystemClose(int fd) {
    return ::close(fd);
}

int WriteAll(int fd, std::string_view bytes, TWriteSync sync, off_t offset, std::size_t *written,
             TWriteCall call) {
    std::size_t done = 0;
    int err = 0;
    while (done < bytes.size()) {
        // With offset 100 and 30 bytes done, the next pwrite is at 130; -1 stays -1, which writes
        // at the descriptor's position.
        const off_t at = offset < 0 ? -1 : offset + static_cast<off_t>(done);
        const ssize_t n = call(fd, bytes.data() + done, bytes.size() - done, at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            err = n == 0 ? EIO : errno;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    if (written)
        *written = done;
    return err == 0 && sync == TWriteSync::Data ? SyncData(fd) : err;
}

int SyncData(int fd) {
    if (::fdatasync(fd) == 0 || errno == EINVAL || errno == EROFS)
        return 0;
    return errno;
}

std::string FolderOf(const std::string &path) {
    const std::size_t slash = path.rfind('/');
    // Example: "a/b/c" gives "a/b".
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}
