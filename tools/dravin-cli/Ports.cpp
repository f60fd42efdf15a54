// ports: COM1 to COM8 with the device each stands for and whether it can be opened now, and the
// serial devices present with their USB description and latency. Nothing is opened to tell it:
// an open switches a device's control lines.
#include "Commands.h"

#include "ComPorts.h"
#include "PortDiagnosis.h"
#include "ProgramFolder.h"
#include "TtyFacts.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString ReadLine(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readLine()).trimmed()
                                          : QString();
}

// "maker product (serial)" of the USB device a tty hangs off, as sysfs tells it; empty otherwise.
QString UsbDescription(const QString &ttyName) {
    QString dir =
        QFileInfo(QStringLiteral("/sys/class/tty/%1/device").arg(ttyName)).canonicalFilePath();
    for (int up = 0; up < 4 && !dir.isEmpty() && dir != "/"; ++up) {
        if (QFileInfo::exists(dir + "/idVendor")) {
            QStringList parts;
            for (const char *name : {"manufacturer", "product"})
                if (const QString text = ReadLine(dir + "/" + name); !text.isEmpty())
                    parts << text;
            parts << "[" + ReadLine(dir + "/idVendor") + ":" + ReadLine(dir + "/idProduct") + "]";
            if (const QString serial = ReadLine(dir + "/serial"); !serial.isEmpty())
                parts << "serial " + serial;
            return parts.join(' ');
        }
        dir = QFileInfo(dir).path();
    }
    return {};
}

// How the driver behind `path` holds received bytes back: a timer in ms, low latency on or off,
// or not supported; empty for what is no serial line.
std::string LatencyText(const std::string &path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISCHR(st.st_mode))
        return {};
    if (const std::string latency = LatencyOf(TtyNameOf(path)); !latency.empty())
        return latency;
    switch (TtyKindOf(st.st_rdev)) {
    case TTtyKind::PseudoTerminal:
        return "low latency not supported";
    case TTtyKind::Serial:
        return "low latency asked for on open";
    default:
        return {};
    }
}

// "ok" or what keeps the port from opening, with the latency of what is there.
std::string StateText(const std::string &path) {
    std::string text = DiagnosePort(path).Word;
    if (const std::string latency = LatencyText(path); !latency.empty())
        text += ", " + latency;
    return text;
}

// The COMn link that decides what COMn is: the program folder's before the user folder's.
QString WinningLink(int n) {
    for (const QString &folder : {ProgramFolder(), UserFolder()}) {
        const QString link = folder + QString::fromStdString(ComPortName(n));
        if (!folder.isEmpty() && (QFileInfo(link).isSymLink() || QFileInfo::exists(link)))
            return link;
    }
    return {};
}

QString Describe(int n) {
    const QString link = WinningLink(n);
    return link.isEmpty() ? QString::fromStdString(ComPortPath(n))
                          : link + " -> " + QFileInfo(link).symLinkTarget();
}

// Makes or removes the COMn link in the folder the window keeps its settings in. A link there
// that another one comes before would change nothing: that is refused rather than reported done.
int Bind(const TCliOptions &options) {
    const QString com = options.Bind.isEmpty() ? options.Unbind : options.Bind;
    const int n = ComPortNumber(com.toStdString());
    if (!IsComPort(n)) {
        std::fprintf(stderr, "dravin-cli: ports: %s: the ports are COM1 to COM8\n",
                     qPrintable(com));
        return ExitUsage;
    }
    const QString folder = SettingsFolder();
    if (folder.isEmpty()) {
        std::fprintf(stderr, "dravin-cli: ports: no folder for the port links: the program "
                             "folder is read-only and neither XDG_CONFIG_HOME nor HOME is set\n");
        return ExitPort;
    }
    const QString link = folder + QString::fromStdString(ComPortName(n));
    const QString winner = WinningLink(n);
    if (!winner.isEmpty() && winner != link) {
        std::fprintf(stderr,
                     "dravin-cli: ports: COM%d stays %s: that link comes before %s, and its "
                     "folder cannot be changed by this user; remove it there as its owner\n",
                     n, qPrintable(Describe(n)), qPrintable(link));
        return ExitPort;
    }
    const QFileInfo there(link);
    if ((there.exists() || there.isSymLink()) && !there.isSymLink()) {
        std::fprintf(stderr, "dravin-cli: ports: %s is not a link; it is left alone\n",
                     qPrintable(link));
        return ExitUsage;
    }
    if (options.Bind.isEmpty()) {
        if (there.isSymLink() && ::unlink(QFile::encodeName(link).constData()) != 0) {
            std::fprintf(stderr, "dravin-cli: ports: cannot remove %s: %s\n", qPrintable(link),
                         std::strerror(errno));
            return ExitPort;
        }
        std::printf("COM%d: %s; it is %s now\n", n,
                    there.isSymLink() ? "the link is gone" : "had no link",
                    qPrintable(Describe(n)));
        return ExitDone;
    }
    // Relative to where the command was given, not to the folder the link lives in.
    const QString target = QFileInfo(options.File).absoluteFilePath();
    // Made beside the old link and renamed over it: a failure keeps the old one.
    const QByteArray temporary = QFile::encodeName(link + QStringLiteral(".new"));
    ::unlink(temporary.constData());
    if (!QDir().mkpath(folder) ||
        ::symlink(QFile::encodeName(target).constData(), temporary.constData()) != 0 ||
        ::rename(temporary.constData(), QFile::encodeName(link).constData()) != 0) {
        const int err = errno;
        ::unlink(temporary.constData());
        std::fprintf(stderr, "dravin-cli: ports: cannot make the link %s: %s\n", qPrintable(link),
                     std::strerror(err));
        return ExitPort;
    }
    const TPortDiagnosis state = DiagnosePort(target.toStdString());
    std::printf("COM%d -> %s (%s; the link is %s)\n", n, qPrintable(target), state.Word.c_str(),
                qPrintable(link));
    if (state.State != TPortState::Ok && !options.Quiet)
        std::fprintf(stderr, "%s\n", state.Detail.c_str());
    return ExitDone;
}
} // namespace

int RunPorts(const TCliOptions &options) {
    if (!options.Bind.isEmpty() || !options.Unbind.isEmpty())
        return Bind(options);
    for (int n = 1; n <= ComPortCount; ++n) {
        const std::string path = ComPortPath(n);
        std::printf("COM%d  %-40s %s\n", n, path.c_str(), StateText(path).c_str());
    }
    std::printf("\nSerial devices present:\n");
    int found = 0;
    const QDir byId(QStringLiteral("/dev/serial/by-id"));
    for (const QFileInfo &link :
         byId.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
        const QString target = link.canonicalFilePath();
        std::printf("%s -> %s  %s  %s\n", qPrintable(link.absoluteFilePath()), qPrintable(target),
                    StateText(target.toStdString()).c_str(),
                    qPrintable(UsbDescription(QFileInfo(target).fileName())));
        ++found;
    }
    const QDir dev(QStringLiteral("/dev"));
    for (const QFileInfo &node :
         dev.entryInfoList({"ttyUSB*", "ttyACM*"}, QDir::System | QDir::NoDotAndDotDot)) {
        std::printf("%s  %s  %s\n", qPrintable(node.absoluteFilePath()),
                    StateText(node.absoluteFilePath().toStdString()).c_str(),
                    qPrintable(UsbDescription(node.fileName())));
        ++found;
    }
    if (found == 0)
        std::printf("none (no USB serial adapter is plugged in)\n");
    return ExitDone;
}
