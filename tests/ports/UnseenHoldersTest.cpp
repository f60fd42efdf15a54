// Who may hold a port unseen, read from a fake /proc: the programs known to take serial ports by
// their names, a getty only on the port's own line, and /proc hiding other users' processes.
#include "UnseenHolders.h"
#include "TestLine.h"

#include <gtest/gtest.h>
#include <sys/sysmacros.h>

namespace {

// A process as /proc shows it to a user who may not look into its open files.
struct TProcess {
    int Pid;
    const char *Name;
    bool OnLine = false;          // its controlling terminal is the port's line
    std::string CommandLine = {}; // its arguments, each ended by a zero byte
};

// The kernel's encoding of a device number in /proc/PID/stat.
unsigned long long TerminalCode(dev_t device) {
    // The low 8 minor bits stay at bits 0 to 7, the major goes from bit 8, and the rest of the
    // minor goes from bit 20. For example, major 136 and minor 300 (0x12c) give 0x2c | 0x8800 |
    // 0x100000 = 0x10882c.
    return (minor(device) & 0xffULL) | (static_cast<unsigned long long>(major(device)) << 8) |
           (static_cast<unsigned long long>(minor(device) & ~0xffU) << 12);
}

// Joins each grabber as Name (PID n) Unit with ; between them, so a row checks the whole list,
// order included, as one string.
std::string Grabbers(const TUnseenHolders &holders) {
    std::string text;
    for (const TPortGrabber &g : holders.Grabbers)
        text +=
            (text.empty() ? "" : "; ") + g.Name + " (PID " + std::to_string(g.Pid) + ") " + g.Unit;
    return text;
}

TEST(UnseenHolders, KnownGrabbersAreNamedAndHiddenProcessesToldWithWhatToDo) {
    const TPty line; // the port; a getty counts only on its line
    // For a slave path /dev/pts/4 this gives pts/4 as the line's name and pts-4 as the
    // serial-getty unit's instance.
    const std::string name = line.SlavePath().substr(5), instance = "pts-" + name.substr(4);
    using namespace std::string_literals;
    // Each row sets up /proc, names the PIDs whose open files this user may not read, and gives
    // what the grabber list and the words must be. gpsd stands for two units, gpsd.socket and
    // gpsd, yet each appears once in the stop line. A getty counts only when its command line
    // names the line by name or by path, or when its controlling terminal is the line. cat is no
    // known grabber.
    const struct {
        const char *name;
        std::vector<TProcess> processes; // all unseen; a pid without a name has gone since
        // The PIDs handed to UnseenHoldersOf as those whose open files could not be looked into.
        std::vector<int> unseen;
        const char *procOptions; // the options /proc is mounted with
        // Whether proc/1/stat is written. With hidepid set, only its absence brings the hidepid
        // words, as the last row shows.
        bool firstProcessSeen;
        std::string grabbers;
        std::string says; // the first line of the words; empty: no words at all
        const char *stop; // the line on what to stop; none: no such line
    } rows[] = {
        {"every process seen", {}, {}, "rw", true, "", "", nullptr},
        {"another user's process of no known name",
         {{500, "cat"}},
         {500},
         "rw",
         true,
         "",
         "Processes run here whose open files this user may not look into (another user's, say): "
         "one of them may hold COM1 and take the answers.",
         nullptr},
        {"a process gone since the look",
         {},
         {501},
         "rw",
         true,
         "",
         "Processes run here whose open files this user may not look into (another user's, say): "
         "one of them may hold COM1 and take the answers.",
         nullptr},
        {"ModemManager, whatever line it is on",
         {{812, "ModemManager"}},
         {812},
         "rw",
         true,
         "ModemManager (PID 812) ModemManager",
         "ModemManager (PID 812), a program known to take serial ports, runs here, and this user "
         "may not see which ports it holds: it may hold COM1 and take the answers.",
         "If nothing here needs it, stop it: sudo systemctl stop ModemManager."},
        {"each daemon among others, each service once",
         {{812, "ModemManager"}, {90, "gpsd"}, {91, "gpsd"}, {500, "cat"}, {77, "brltty"}},
         {812, 90, 91, 500, 77},
         "rw",
         true,
         "ModemManager (PID 812) ModemManager; gpsd (PID 90) gpsd.socket gpsd; gpsd (PID 91) "
         "gpsd.socket gpsd; brltty (PID 77) brltty",
         "ModemManager (PID 812), gpsd (PID 90), gpsd (PID 91), brltty (PID 77), programs known "
         "to take serial ports, run here, and this user may not see which ports they hold: one "
         "of them may hold COM1 and take the answers.",
         "If nothing here needs them, stop them: sudo systemctl stop ModemManager gpsd.socket "
         "gpsd brltty."},
        {"a getty whose command line names the line",
         {{300, "agetty", false, "/sbin/agetty\0-L\0"s + "115200\0"s + name + "\0vt220\0"s}},
         {300},
         "rw",
         true,
         "agetty (PID 300) serial-getty@" + instance,
         "agetty (PID 300), a program known to take serial ports, runs here, and this user may "
         "not see which ports it holds: it may hold COM1 and take the answers.",
         nullptr},
        {"a getty naming the line by its path",
         {{301, "getty", false, "getty\0"s + line.SlavePath() + "\0"s}},
         {301},
         "rw",
         true,
         "getty (PID 301) serial-getty@" + instance,
         "getty (PID 301), a program known",
         nullptr},
        {"a getty on the line it has for its terminal",
         {{302, "mgetty", true, "mgetty\0-\0"s}},
         {302},
         "rw",
         true,
         "mgetty (PID 302) serial-getty@" + instance,
         "mgetty (PID 302), a program known",
         nullptr},
        {"a getty on another line",
         {{303, "agetty", false, "agetty\0ttyS0\0"s}},
         {303},
         "rw",
         true,
         "",
         "Processes run here whose open files this user may not look into",
         nullptr},
        {"/proc hiding other users' processes",
         {},
         {},
         "rw,hidepid=2",
         false,
         "",
         "/proc hides other users' processes here (hidepid), so a program of another user may "
         "hold COM1 unseen and take the answers.",
         nullptr},
        {"/proc hiding them by the newer name",
         {},
         {},
         "rw,nosuid,hidepid=invisible",
         false,
         "",
         "/proc hides other users' processes here (hidepid)",
         nullptr},
        {"hidepid=0 hides nothing", {}, {}, "rw,hidepid=0", false, "", "", nullptr},
        {"a user who may see every process sees through the hiding",
         {},
         {},
         "rw,hidepid=2",
         true,
         "",
         "",
         nullptr},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        const TTempFolder root;
        // Only the proc line matters here. The options after its file system type and source are
        // the super options, which is where hidepid is set.
        root.Write("proc/self/mountinfo",
                   "25 1 259:2 / / rw,relatime shared:1 - ext4 /dev/nvme0n1p2 rw\n"
                   "22 25 0:21 / /proc rw,nosuid,nodev,noexec,relatime shared:12 - proc proc " +
                       std::string(r.procOptions) + "\n");
        // A readable PID 1 is what shows that this user sees through hidepid.
        if (r.firstProcessSeen)
            root.Write("proc/1/stat", "1 (init) S 0 1 1 0 -1 4194560 0 0 0 0\n");
        for (const TProcess &p : r.processes) {
            const std::string dir = "proc/" + std::to_string(p.Pid);
            // The stat line follows the kernel's field order: pid, name in parentheses, state,
            // parent, process group, session, then the controlling terminal's code, with 0 for
            // none.
            root.Write(dir + "/stat",
                       std::to_string(p.Pid) + " (" + p.Name + ") S 1 " + std::to_string(p.Pid) +
                           " " + std::to_string(p.Pid) + " " +
                           std::to_string(p.OnLine ? TerminalCode(line.SlaveDevice()) : 0) +
                           " -1 4194560 0 0 0 0\n");
            // The command line is written even when empty, as for processes that give none.
            root.Write(dir + "/cmdline", p.CommandLine);
        }
        // The port is given by its paths and the root stands in for /, so every /proc read lands
        // in the temporary folder.
        const TUnseenHolders holders =
            UnseenHoldersOf({line.SlavePath()}, r.unseen, root.Path().string());
        EXPECT_EQ(Grabbers(holders), r.grabbers);
        // COM1 and LOOK are what the words quote for the port's name and for the command to look
        // with, whatever the line really is.
        const std::string words = UnseenHoldersWords(holders, "COM1", "LOOK");
        if (r.says.empty()) {
            EXPECT_EQ(words, "");
            continue;
        }
        // rfind from position 0 is a prefix test: the words must begin with the row's text.
        EXPECT_EQ(words.rfind(r.says, 0), 0U) << words;
        // The advice to stop something appears exactly when a grabber was found. This includes the
        // getty rows, though their stop line is not checked.
        EXPECT_EQ(words.find("\nIf nothing here needs") != std::string::npos,
                  !holders.Grabbers.empty())
            << words;
        if (r.stop) {
            EXPECT_NE(words.find(std::string("\n") + r.stop + "\n"), std::string::npos) << words;
        }
        const std::string look =
            "\nTo name the port's holder, look as a user who may see every process: LOOK";
        // Whatever else is said, the words end with how to find the port's holder.
        EXPECT_TRUE(words.ends_with(look)) << words;
    }
}

} // namespace
