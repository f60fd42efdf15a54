#include "LineFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {
void Fail(LineFileError *error, const char *what, const std::string &path, int err)
{
    if (error)
        error->Message = std::string(what) + " \"" + path + "\". " + std::strerror(err);
}

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

bool WriteAll(int fd, const std::string &bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Truncates and rewrites the file itself: only where no file can be made beside it.
bool WriteInPlace(const std::string &target, const std::string &path, const std::string &bytes,
                  LineFileError *error)
{
    Fd fd(::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
    if (fd.get() < 0) {
        Fail(error, "Cannot create file", path, errno);
        return false;
    }
    if (!WriteAll(fd.get(), bytes) || ::fsync(fd.get()) != 0 || ::close(fd.release()) != 0) {
        Fail(error, "Cannot write file", path, errno);
        return false;
    }
    return true;
}

// The file a name stands for: a link is followed so that the file it points at is replaced.
std::string ResolveTarget(const std::string &path)
{
    char resolved[PATH_MAX];
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode) &&
        ::realpath(path.c_str(), resolved))
        return resolved;
    return path;
}
} // namespace

std::optional<std::vector<std::string>> ReadLines(const std::string &path, int maxLines,
                                                  LineFileError *error)
{
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        Fail(error, "Cannot open file", path, errno);
        return std::nullopt;
    }
    struct stat st;
    if (::fstat(fd.get(), &st) == 0 && S_ISDIR(st.st_mode)) {
        Fail(error, "Cannot open file", path, EISDIR);
        return std::nullopt;
    }

    std::vector<std::string> lines;
    std::string current;
    bool pendingLine = false;
    bool dropped = false; // bytes beyond what is kept of the current line
    char buffer[4096];
    // One byte beyond the limit is kept, so a full line ending in CR LF is not taken as too long.
    const auto finishLine = [&] {
        if (!dropped && !current.empty() && current.back() == '\r')
            current.pop_back();
        if (dropped || current.size() > MaxKeptLineBytes) {
            current.resize(MaxKeptLineBytes);
            current.push_back('\0');
        }
        lines.push_back(std::move(current));
        current.clear();
        pendingLine = false;
        dropped = false;
    };
    while (static_cast<int>(lines.size()) < maxLines) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            Fail(error, "Cannot read file", path, errno);
            return std::nullopt;
        }
        if (n == 0)
            break;
        for (ssize_t i = 0; i < n && static_cast<int>(lines.size()) < maxLines; ++i) {
            if (buffer[i] == '\n') {
                finishLine();
                continue;
            }
            pendingLine = true;
            if (current.size() <= MaxKeptLineBytes)
                current.push_back(buffer[i]);
            else
                dropped = true;
        }
    }
    if (pendingLine && static_cast<int>(lines.size()) < maxLines)
        finishLine();
    return lines;
}

bool WriteLinesReplacing(const std::string &path, const std::vector<std::string> &lines,
                         LineFileError *error)
{
    const std::string target = ResolveTarget(path);
    struct stat old;
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode)) {
        Fail(error, "Cannot create file", path, EISDIR);
        return false;
    }
    // Renaming over a read-only file would succeed; refuse it as writing into it would.
    if (exists && ::access(target.c_str(), W_OK) != 0) {
        Fail(error, "Cannot create file", path, errno);
        return false;
    }

    std::string bytes;
    for (const std::string &line : lines)
        bytes += line + "\r\n";

    std::string temp = target + ".XXXXXX";
    Fd fd(::mkstemp(temp.data()));
    if (fd.get() < 0) {
        const int err = errno;
        // A folder the user may not add files to can still hold a file the user may write.
        if (exists && (err == EACCES || err == EPERM || err == EROFS))
            return WriteInPlace(target, path, bytes, error);
        Fail(error, "Cannot create file", path, err);
        return false;
    }
    mode_t mode = 0666;
    if (exists) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }

    if (::fchmod(fd.get(), mode) != 0 || !WriteAll(fd.get(), bytes) || ::fsync(fd.get()) != 0 ||
        ::close(fd.release()) != 0 || ::rename(temp.c_str(), target.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        Fail(error, "Cannot write file", path, err);
        return false;
    }
    return true;
}
