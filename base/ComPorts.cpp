#include "ComPorts.h"

#include "ProgramFolder.h"

#include <sys/stat.h>

std::string ComPortPath(int portNo) {
    const std::string link = ProgramFolder().toStdString() + "COM" + std::to_string(portNo);
    // lstat, not stat: a link whose device is unplugged must fail to open, not fall through to
    // some other port that happens to exist.
    struct stat info {};
    if (::lstat(link.c_str(), &info) == 0)
        return link;
    return "/dev/ttyS" + std::to_string(portNo - 1);
}
