#include "UnseenHolders.h"

#include "FileText.h"
#include "ProcessFacts.h"
#include "ShownText.h"
#include "Translate.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <sys/stat.h>

namespace {

// The programs that open serial ports of their own accord, and the service that runs each.
struct TKnownGrabber {
    const char *Name;
    const char *Unit;
};
constexpr TKnownGrabber Daemons[] = {
    {"ModemManager", "ModemManager"}, // probes every new serial device for a modem
    {"brltty", "brltty"},             // takes the common USB serial chips for braille displays
    {"gpsd", "gpsd.socket gpsd"},     // its socket alone would start it again
};
// A getty holds only the line it runs on.
constexpr const char *Gettys[] = {"agetty", "getty", "mgetty"};

// A line a port leads to: its device number, and its name under /dev ("ttyUSB0", "pts/3").
struct TLine {
    dev_t Device = 0;
    std::string Name;
};

std::vector<TLine> LinesOf(const std::vector<std::string> &paths) {
    std::vector<TLine> lines;
    for (const std::string &path : paths) {
        char resolved[PATH_MAX];
        const std::string device = ::realpath(path.c_str(), resolved) ? resolved : path;
        struct stat st {};
        TLine line;
        if (::stat(device.c_str(), &st) == 0 && S_ISCHR(st.st_mode))
            line.Device = st.st_rdev;
        line.Name = device.starts_with("/dev/") ? device.substr(5) : device;
        lines.push_back(line);
    }
    return lines;
}

// The line of `lines` a getty runs on: its controlling terminal, or the line its command line
// names ("ttyS0", "/dev/ttyS0"); none when it runs on another.
const TLine *GettyLine(const std::string &proc, int pid, dev_t terminal,
                       const std::vector<TLine> &lines) {
    const std::vector<std::string> arguments = CommandLineOf(proc, pid);
    for (const TLine &line : lines) {
        if (line.Device != 0 && line.Device == terminal)
            return &line;
        for (const std::string &argument : arguments)
            if (argument == line.Name || argument == "/dev/" + line.Name)
                return &line;
    }
    return nullptr;
}

// The grabber process `pid` is, if it is one, on one of `lines`.
std::optional<TPortGrabber> GrabberOf(const std::string &proc, int pid,
                                      const std::vector<TLine> &lines) {
    const std::optional<TProcessStat> stat = ProcessStatOf(proc, pid);
    if (!stat)
        return std::nullopt; // gone, or its name is hidden too
    for (const TKnownGrabber &daemon : Daemons)
        if (stat->Name == daemon.Name)
            return TPortGrabber{Escaped(stat->Name), pid, daemon.Unit};
    if (std::find(std::begin(Gettys), std::end(Gettys), stat->Name) == std::end(Gettys))
        return std::nullopt;
    const TLine *line = GettyLine(proc, pid, stat->Terminal, lines);
    if (!line)
        return std::nullopt;
    // A service instance names its line with each slash a dash.
    std::string instance = line->Name;
    std::replace(instance.begin(), instance.end(), '/', '-');
    return TPortGrabber{Escaped(stat->Name), pid, "serial-getty@" + Escaped(instance)};
}

// Whether /proc is mounted with hidepid (its last mount on /proc is the one seen): other users'
// processes are listed but closed (1, noaccess), left out (2, invisible) or shown only when they
// may be traced (4, ptraceable).
bool ProcHidesProcesses(const std::string &root) {
    const std::string table =
        TextOf(root + "/proc/self/mountinfo", 1 << 20).value_or(std::string());
    std::istringstream lines(table);
    bool hides = false;
    for (std::string line; std::getline(lines, line);) {
        // "22 26 0:21 / /proc rw,nosuid shared:12 - proc proc rw,hidepid=invisible": the mount
        // point is the fifth field; the file system's own options follow its type and source.
        std::istringstream fields(line);
        std::string id, parent, device, base, point;
        if (!(fields >> id >> parent >> device >> base >> point) || point != "/proc")
            continue;
        const std::size_t dash = line.find(" - ");
        std::istringstream after(dash == std::string::npos ? std::string() : line.substr(dash + 3));
        std::string type, source, options;
        if (!(after >> type >> source >> options) || type != "proc")
            continue;
        hides = false;
        std::istringstream each(options);
        for (std::string option; std::getline(each, option, ',');)
            if (option.starts_with("hidepid="))
                hides = option != "hidepid=0" && option != "hidepid=off";
    }
    return hides;
}

} // namespace

TUnseenHolders UnseenHoldersOf(const std::vector<std::string> &paths,
                               const std::vector<int> &unseen, const std::string &root) {
    TUnseenHolders holders;
    holders.Unseen = unseen;
    // The hiding reaches this user when the first process is out of its sight: a user who may
    // see every process sees that one too.
    holders.Hidden = ProcHidesProcesses(root) && FirstLineOf(root + "/proc/1/stat").empty();
    const std::string proc = root + "/proc";
    const std::vector<TLine> lines = LinesOf(paths);
    for (const int pid : unseen)
        if (std::optional<TPortGrabber> grabber = GrabberOf(proc, pid, lines))
            holders.Grabbers.push_back(std::move(*grabber));
    return holders;
}

std::string UnseenHoldersWords(const TUnseenHolders &holders, const std::string &ports,
                               const std::string &look) {
    if (!holders.Any())
        return {};
    std::string names, units;
    for (const TPortGrabber &grabber : holders.Grabbers) {
        names += (names.empty() ? "" : ", ") + grabber.Name + " (PID " +
                 std::to_string(grabber.Pid) + ")";
        if ((" " + units + " ").find(" " + grabber.Unit + " ") == std::string::npos)
            units += (units.empty() ? "" : " ") + grabber.Unit;
    }
    const QString shownNames = QString::fromStdString(names),
                  shownPorts = QString::fromStdString(ports);
    const bool one = holders.Grabbers.size() == 1;
    QString text;
    if (holders.Grabbers.empty())
        text = holders.Hidden
                   ? QTr("Ports", "/proc hides other users' processes here (hidepid), so a "
                                  "program of another user may hold %1 unseen and take the "
                                  "answers.")
                         .arg(shownPorts)
                   : QTr("Ports", "Processes run here whose open files this user may not look "
                                  "into (another user's, say): one of them may hold %1 and take "
                                  "the answers.")
                         .arg(shownPorts);
    else
        text =
            (one ? QTr("Ports", "%1, a program known to take serial ports, runs here, and "
                                "this user may not see which ports it holds: it may hold %2 "
                                "and take the answers.")
                 : QTr("Ports", "%1, programs known to take serial ports, run here, and "
                                "this user may not see which ports they hold: one of them "
                                "may hold %2 and take the answers."))
                .arg(shownNames, shownPorts) +
            "\n" +
            (one ? QTr("Ports", "If nothing here needs it, stop it: sudo systemctl stop %1.")
                 : QTr("Ports", "If nothing here needs them, stop them: sudo systemctl stop %1."))
                .arg(QString::fromStdString(units));
    return (text + "\n" +
            QTr("Ports", "To name the port's holder, look as a user who may see every process: %1")
                .arg(QString::fromStdString(look)))
        .toStdString();
}
