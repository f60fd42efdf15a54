// ports: COM1 to COM8 with the device each stands for and whether it can be opened now, and the
// serial devices present with their USB description and latency. Nothing is opened to tell it:
// an open switches a device's control lines.
#include "Commands.h"

#include "ComPorts.h"
#include "DurableRename.h"
#include "PortAssignment.h"
#include "PortDescription.h"
#include "PortDiagnosis.h"
#include "RemoteAddress.h"
#include "ShownText.h"
#include "Translate.h"
#include "UnseenHolders.h"
#include "UsbAdapters.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {
// "maker product [vendor:product] serial S" of the USB device a tty hangs off, escaped (the
// device chose these strings); empty otherwise.
std::string UsbDescription(const std::string &ttyName) {
    const TUsbFacts usb = UsbFactsOf(ttyName);
    if (usb.Vendor.empty())
        return {};
    std::string text;
    for (const std::string &part : {usb.Manufacturer, usb.Product})
        if (!part.empty())
            text += Escaped(part) + " ";
    // Appended piece by piece: `"[" + text` trips a false -Wrestrict of GCC 12 at -O3.
    text += '[';
    text += Escaped(usb.Vendor) + ":" + Escaped(usb.ProductId) + "]";
    return usb.Serial.empty() ? text : text + " serial " + Escaped(usb.Serial);
}

// "free, latency timer 16 ms": the state, then the latency where there is a serial line.
std::string StateAndLatency(const TPortFacts &facts) {
    const std::string state = ShownPortState(facts.State);
    return facts.Latency.empty() ? state : state + ", " + ShownLatency(facts.Latency);
}

// Characters on a terminal, not bytes: a UTF-8 sequence takes one column.
std::size_t Columns(const std::string &text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Prints the rows with each column as wide as its widest cell, two spaces apart: a long link
// path moves the columns after it in every row, never in its own only.
void PrintAligned(const std::vector<std::vector<std::string>> &rows) {
    std::vector<std::size_t> widths;
    for (const auto &row : rows)
        for (std::size_t i = 0; i + 1 < row.size(); ++i) {
            widths.resize(std::max(widths.size(), i + 1));
            widths[i] = std::max(widths[i], Columns(row[i]));
        }
    for (const auto &row : rows) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i) {
            line += row[i];
            if (i + 1 < row.size())
                line += std::string(widths[i] - Columns(row[i]) + 2, ' ');
        }
        line.erase(line.find_last_not_of(' ') + 1); // a last cell left empty
        std::printf("%s\n", line.c_str());
    }
}

QString Describe(int n) {
    const QString link = QFile::decodeName(ComPortLink(n).c_str());
    if (const std::string path = ComPortPath(n); IsRemoteAddress(path))
        return link + " -> " + QString::fromStdString(ShownText(path)) + " (remote)";
    return link.isEmpty() ? QString::fromStdString(ComPortPath(n))
                          : link + " -> " + QFileInfo(link).symLinkTarget();
}

// Makes or removes the COMn link in the folder the assignment makes its links in (never beside
// an installed program, even for root). A link there that another one comes before would change
// nothing: that is refused rather than reported done.
int Bind(const TCliOptions &options) {
    const QString com = options.Bind.isEmpty() ? options.Unbind : options.Bind;
    const int n = ComPortNumber(com.toStdString());
    if (!IsComPort(n)) {
        std::fprintf(stderr,
                     Tr("Cli", "dravin-cli: ports: %s: the ports are COM1 to COM8\n").c_str(),
                     qPrintable(com));
        return ExitUsage;
    }
    const QString folder = PortLinkFolder();
    if (folder.isEmpty()) {
        std::fprintf(stderr,
                     Tr("Cli", "dravin-cli: ports: no folder for the port links: the program's "
                               "folder is not this user's to write in, and neither "
                               "XDG_CONFIG_HOME nor HOME is set\n")
                         .c_str());
        return ExitPort;
    }
    const QString link = folder + QString::fromStdString(ComPortName(n));
    const QString winner = QFile::decodeName(ComPortLink(n).c_str());
    if (!winner.isEmpty() && winner != link) {
        std::fprintf(stderr,
                     Tr("Cli",
                        "dravin-cli: ports: COM%d stays %s: that link comes before %s, and its "
                        "folder cannot be changed by this user; remove it there as its owner\n")
                         .c_str(),
                     n, qPrintable(Describe(n)), qPrintable(link));
        return ExitPort;
    }
    const QFileInfo there(link);
    if ((there.exists() || there.isSymLink()) && !there.isSymLink()) {
        std::fprintf(stderr,
                     Tr("Cli", "dravin-cli: ports: %s is not a link; it is left alone\n").c_str(),
                     qPrintable(link));
        return ExitUsage;
    }
    if (options.Bind.isEmpty()) {
        if (there.isSymLink() && ::unlink(QFile::encodeName(link).constData()) != 0) {
            std::fprintf(stderr, Tr("Cli", "dravin-cli: ports: cannot remove %s: %s\n").c_str(),
                         qPrintable(link), std::strerror(errno));
            return ExitPort;
        }
        std::printf(Tr("Cli", "COM%d: %s; it is %s now\n").c_str(), n,
                    there.isSymLink() ? Tr("Cli", "the link is gone").c_str()
                                      : Tr("Cli", "had no link").c_str(),
                    qPrintable(Describe(n)));
        return ExitDone;
    }
    if (std::string error;
        IsRemoteAddress(options.File) && !ParseRemoteAddress(options.File, error)) {
        std::fprintf(stderr, Tr("Cli", "dravin-cli: ports: %s: %s\n").c_str(),
                     ShownText(options.File).c_str(), ShownText(error).c_str());
        return ExitUsage;
    }
    // Relative to where the command was given, not to the folder the link lives in; the bytes
    // as given.
    char here[PATH_MAX];
    const std::string target =
        options.File.front() != '/' && !IsRemoteAddress(options.File) && ::getcwd(here, sizeof here)
            ? std::string(here) + "/" + options.File
            : options.File;
    // Made beside the old link and renamed over it: a failure keeps the old one.
    const int err = QDir().mkpath(folder)
                        ? ReplaceLinkDurably(QFile::encodeName(link).toStdString(), target)
                        : errno;
    if (err != 0) {
        std::fprintf(stderr, Tr("Cli", "dravin-cli: ports: cannot make the link %s: %s\n").c_str(),
                     qPrintable(link), std::strerror(err));
        return ExitPort;
    }
    const TPortDiagnosis state = DiagnosePort(target);
    std::printf(Tr("Cli", "COM%d -> %s (%s; the link is %s)\n").c_str(), n,
                ShownText(target).c_str(), ShownPortState(state.Word).c_str(), qPrintable(link));
    if (state.State != TPortState::Ok && !options.Quiet)
        std::fprintf(stderr, "%s\n", state.Detail.c_str()); // shown text already
    return ExitDone;
}

// A program known to take serial ports that runs where this user cannot see which ports it holds
// makes "free" doubtful: it is named below the list. Other hidden processes are left unsaid, as
// a user's list meets them on most systems.
void TellUnseenGrabbers(const std::vector<std::string> &paths, const TPortHolders &holders) {
    const TUnseenHolders unseen = UnseenHoldersOf(paths, holders.Unseen());
    if (unseen.Grabbers.empty())
        return;
    std::printf("\n%s\n", UnseenHoldersWords(unseen, Tr("Cli", "a port listed as free"),
                                             "sudo dravin-cli ports")
                              .c_str());
}
} // namespace

int RunPorts(const TCliOptions &options) {
    if (!options.Bind.isEmpty() || !options.Unbind.isEmpty())
        return Bind(options);
    AssignComNumbers(); // an adapter plugged in for the first time is listed under its number
    if (const std::string refusal = AssignmentRecordRefusal(); !refusal.empty())
        std::fprintf(stderr, Tr("Cli", "dravin-cli: ports: %s\n").c_str(), refusal.c_str());
    // One look at /proc for every row: on a loaded machine each look takes a while.
    const TPortHolders holders;
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> listed; // the paths as they are, for a getty on one of their lines
    for (int n = 1; n <= ComPortCount; ++n)
        if (const std::string path = ComPortPath(n); !IsRemoteAddress(path))
            listed.push_back(path);
    for (const TPortFacts &facts : AllPortFacts(holders)) {
        std::string details = StateAndLatency(facts);
        if (!facts.Product.empty())
            details += ", " + facts.Product;
        //: ports' details of a COM number the program gave an adapter; %1: the details so far.
        if (facts.Automatic)
            details = Filled(Tr("Cli", "%1 (assigned automatically)"), {details});
        rows.push_back(
            {facts.Name,
             facts.Device == facts.Path ? facts.Path : facts.Path + " -> " + facts.Device,
             details});
    }
    PrintAligned(rows);
    std::printf("%s", Tr("Cli", "\nSerial devices present:\n").c_str());
    rows.clear();
    for (const fs::path link : ByIdLinks()) {
        std::error_code gone; // a link left behind by an adapter being unplugged names nothing
        const fs::path target = fs::canonical(link, gone);
        listed.push_back(link.string());
        rows.push_back({Escaped(link.string()) + " -> " + Escaped(target.string()),
                        StateAndLatency(DeviceFacts(target.string(), holders)),
                        UsbDescription(target.filename().string())});
    }
    for (const fs::path path : UsbSerialNodes()) {
        listed.push_back(path.string());
        rows.push_back({Escaped(path.string()), StateAndLatency(DeviceFacts(path, holders)),
                        UsbDescription(path.filename().string())});
    }
    PrintAligned(rows);
    if (rows.empty())
        std::printf("%s", Tr("Cli", "none (no USB serial adapter is plugged in)\n").c_str());
    TellUnseenGrabbers(listed, holders);
    return ExitDone;
}
