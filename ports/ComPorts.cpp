#include "ComPorts.h"

#include "ProgramFolder.h"
#include "RemoteAddress.h"

#include <QFile>
#include <charconv>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

std::string ComPortName(int portNo) {
    return "COM" + std::to_string(portNo);
}

int ComPortNumber(std::string_view name) {
    if (name.size() < 4 || ::strncasecmp(name.data(), "COM", 3) != 0)
        return -1;
    int n = -1;
    const char *end = name.data() + name.size();
    const auto [stop, error] = std::from_chars(name.data() + 3, end, n);
    const bool digitsOnly = name.substr(3).find_first_not_of("0123456789") == std::string::npos;
    return error == std::errc{} && stop == end && digitsOnly ? n : -1;
}

std::string ComPortLink(int portNo) {
    const std::string name = ComPortName(portNo);
    for (const QString &folder : {ProgramFolder(), UserFolder()}) {
        if (folder.isEmpty())
            continue;
        const std::string link = QFile::encodeName(folder).toStdString() + name;
        // lstat, not stat: a link whose device is unplugged must fail to open, not fall through
        // to some other port that happens to exist.
        struct stat info {};
        if (::lstat(link.c_str(), &info) == 0)
            return link;
    }
    return {};
}

std::string ComPortPath(int portNo) {
    const std::string link = ComPortLink(portNo);
    if (link.empty())
        return "/dev/ttyS" + std::to_string(portNo - 1);
    // A number bound to a remote port is a link whose target is its address.
    char target[1024];
    const ssize_t n = ::readlink(link.c_str(), target, sizeof target);
    if (n > 0 && static_cast<std::size_t>(n) < sizeof target &&
        IsRemoteAddress(std::string_view(target, static_cast<std::size_t>(n))))
        return std::string(target, static_cast<std::size_t>(n));
    return link;
}
