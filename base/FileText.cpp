#include "FileText.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The start of the regular file at `path`: at most `limit` bytes, or up to its first line end
// when `oneLine`; none when it cannot be read. A device is never opened (an open switches a
// serial line's control lines), nor a pipe waited on.
std::optional<std::string> ReadRegular(const std::string &path, std::size_t limit, bool oneLine) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    char buffer[4096];
    std::string text;
    while (text.size() < limit) {
        const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, limit - text.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(n));
        if (oneLine && text.find('\n') != std::string::npos)
            break;
    }
    ::close(fd);
    return text;
}
} // namespace

std::string FirstLineOf(const std::string &path) {
    // Kernel attributes are regular files that fit in a page.
    const std::string text = ReadRegular(path, 4096, true).value_or(std::string());
    return text.substr(0, text.find('\n'));
}

std::optional<std::string> TextOf(const std::string &path, std::size_t limit) {
    return ReadRegular(path, limit, false);
}

std::string LinkTargetOf(const std::string &path) {
    char target[4096];
    const ssize_t n = ::readlink(path.c_str(), target, sizeof target - 1);
    return n > 0 ? std::string(target, static_cast<std::size_t>(n)) : std::string();
}
