// ports: COM1 to COM8 with the device each stands for and whether it can be opened now, and the
// serial devices present with their USB description.
#include "Commands.h"

#include "ComPorts.h"
#include "PortDiagnosis.h"
#include "ProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>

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

// 1 to 8 for "COM1" to "COM8", else 0.
int ComNumber(const QString &name) {
    const bool com = name.size() == 4 && name.startsWith("COM", Qt::CaseInsensitive);
    const int n = com ? name.mid(3).toInt() : 0;
    return n >= 1 && n <= 8 ? n : 0;
}

// Makes or removes the COMn link in the folder the window keeps its settings in.
int Bind(const TCliOptions &options) {
    const QString com = options.Bind.isEmpty() ? options.Unbind : options.Bind;
    const int n = ComNumber(com);
    if (n == 0) {
        std::fprintf(stderr, "dravin-cli: ports: %s: the ports are COM1 to COM8\n",
                     qPrintable(com));
        return ExitUsage;
    }
    const QString folder = SettingsFolder();
    const QString link = folder + QStringLiteral("COM%1").arg(n);
    const QFileInfo there(link);
    if (there.exists() || there.isSymLink()) {
        if (!there.isSymLink()) {
            std::fprintf(stderr, "dravin-cli: ports: %s is not a link; it is left alone\n",
                         qPrintable(link));
            return ExitUsage;
        }
        if (!QFile::remove(link)) {
            std::fprintf(stderr, "dravin-cli: ports: cannot remove %s\n", qPrintable(link));
            return ExitUsage;
        }
    }
    if (options.Bind.isEmpty()) {
        std::printf("COM%d: no link any more; it is %s now\n", n, ComPortPath(n).c_str());
        return ExitDone;
    }
    if (!QDir().mkpath(folder) || !QFile::link(options.File, link)) {
        std::fprintf(stderr, "dravin-cli: ports: cannot make the link %s\n", qPrintable(link));
        return ExitUsage;
    }
    const TPortDiagnosis state = DiagnosePort(options.File.toStdString());
    std::printf("COM%d -> %s (%s; the link is %s)\n", n, qPrintable(options.File),
                state.Word.c_str(), qPrintable(link));
    if (state.State != TPortState::Ok && !options.Quiet)
        std::fprintf(stderr, "%s\n", state.Detail.c_str());
    return ExitDone;
}
} // namespace

int RunPorts(const TCliOptions &options) {
    if (!options.Bind.isEmpty() || !options.Unbind.isEmpty())
        return Bind(options);
    for (int n = 1; n <= 8; ++n) {
        const std::string path = ComPortPath(n);
        const TPortDiagnosis state = DiagnosePort(path);
        std::printf("COM%d  %-40s %s\n", n, path.c_str(), state.Word.c_str());
    }
    std::printf("\nSerial devices present:\n");
    int found = 0;
    const QDir byId(QStringLiteral("/dev/serial/by-id"));
    for (const QFileInfo &link :
         byId.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
        const QString target = link.canonicalFilePath();
        std::printf("%s -> %s  %s\n", qPrintable(link.absoluteFilePath()), qPrintable(target),
                    qPrintable(UsbDescription(QFileInfo(target).fileName())));
        ++found;
    }
    const QDir dev(QStringLiteral("/dev"));
    for (const QFileInfo &node :
         dev.entryInfoList({"ttyUSB*", "ttyACM*"}, QDir::System | QDir::NoDotAndDotDot)) {
        const TPortDiagnosis state = DiagnosePort(node.absoluteFilePath().toStdString());
        std::printf("%s  %s  %s\n", qPrintable(node.absoluteFilePath()), state.Word.c_str(),
                    qPrintable(UsbDescription(node.fileName())));
        ++found;
    }
    if (found == 0)
        std::printf("none (no USB serial adapter is plugged in)\n");
    return ExitDone;
}
