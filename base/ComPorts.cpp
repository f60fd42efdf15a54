#include "ComPorts.h"

#include "ProgramFolder.h"

#include <QFile>

#include <sys/stat.h>

std::string ComPortPath(int portNo) {
    const std::string name = "COM" + std::to_string(portNo);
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
    return "/dev/ttyS" + std::to_string(portNo - 1);
}
