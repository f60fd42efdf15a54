/*
 * Classifies a tty by device number and reads sysfs facts about a named tty, all from text files
 * under `root`, without opening the device. TtyKindOf scans /proc/tty/drivers for the driver whose
 * major number and minor range hold the device. TtyNameOf resolves links to get the kernel's name,
 * which UartOf and LatencyOf then use to find files under /sys/class/tty.
 */
#include "TtyFacts.h"

#include "FileText.h"
#include "Translatable.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string_view>
#include <sys/sysmacros.h>
#include <vector>

namespace {

// "64" or "0-1048575" holding `minor`.
bool MinorsHold(const std::string &range, unsigned minor) {
    char *end = nullptr;
    // A single number such as "64" gives first = last = 64. "0-1048575" gives 0 to 1048575. Text
    // that does not start with a digit matches no minor.
    const unsigned long first = std::strtoul(range.c_str(), &end, 10);
    if (end == range.c_str())
        return false;
    unsigned long last = first;
    if (*end == '-')
        last = std::strtoul(end + 1, nullptr, 10);
    return minor >= first && minor <= last;
}

// The words of `line`, split at spaces and tabs.
std::vector<std::string_view> WordsOf(std::string_view line) {
    std::vector<std::string_view> words;
    // Each pass takes one run of non-blank characters; `end` is capped at the size because
    // find_first_of gives npos after the last word.
    for (std::size_t at = line.find_first_not_of(" \t"); at != std::string_view::npos;) {
        const std::size_t end = std::min(line.find_first_of(" \t", at), line.size());
        words.push_back(line.substr(at, end - at));
        at = line.find_first_not_of(" \t", end);
    }
    return words;
}

TTtyKind KindOfType(const std::string &type) {
    if (type == "serial")
        return TTtyKind::Serial;
    if (type == "pty:slave")
        return TTtyKind::PseudoTerminal;
    return TTtyKind::Other;
}

// The low-latency bit of the driver's flags (ASYNC_LOW_LATENCY).
constexpr unsigned long LowLatencyFlag = 1ul << 13;

} // namespace

TTtyKind TtyKindOf(dev_t device, const std::string &root) {
    // Read in one go: a port's open asks this, and a stream per line cost it a fifth of a
    // millisecond.
    const std::optional<std::string> table = TextOf(root + "/proc/tty/drivers");
    if (!table)
        return TTtyKind::Unknown;
    for (std::string_view rest = *table; !rest.empty();) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        const std::vector<std::string_view> words = WordsOf(rest.substr(0, end));
        // Capping at the size lets a last line without a newline empty `rest` instead of
        // overrunning it.
        rest.remove_prefix(std::min(end + 1, rest.size()));
        // name, default node, major, minors, type: the name may be several words long, the
        // last three fields never are.
        if (words.size() < 5)
            continue;
        // Fields are counted from the end: in "usb serial /dev/ttyUSB 188 0-511 serial", 188 is
        // the major, 0-511 the minors and "serial" the type.
        const std::string majorField(words[words.size() - 3]);
        if (std::strtoul(majorField.c_str(), nullptr, 10) == major(device) &&
            MinorsHold(std::string(words[words.size() - 2]), minor(device)))
            return KindOfType(std::string(words.back()));
    }
    // The table was read, but no driver claims this major and minor.
    return TTtyKind::NotTty;
}

std::string TtyNameOf(const std::string &path) {
    char resolved[PATH_MAX];
    if (!::realpath(path.c_str(), resolved))
        return {};
    const std::string device = resolved;
    // Keeps what follows the last '/': "/dev/ttyUSB0" gives "ttyUSB0".
    return device.substr(device.rfind('/') + 1);
}

TUart UartOf(const std::string &name, const std::string &root) {
    const std::string type = FirstLineOf(root + "/sys/class/tty/" + name + "/type");
    // An empty first line, whether the file is missing or blank, means NotTold; only the exact
    // text "0" means Absent.
    return type.empty() ? TUart::NotTold : type == "0" ? TUart::Absent : TUart::Fitted;
}

std::string LatencyOf(const std::string &name, const std::string &root) {
    const std::string tty = root + "/sys/class/tty/" + name;
    // A USB adapter's latency timer is preferred. Without one, the flags are parsed as hexadecimal
    // and bit 13 is tested: "2000" has it set, "0" does not.
    if (const std::string timer = FirstLineOf(tty + "/device/latency_timer"); !timer.empty())
        return "latency timer " + timer + " ms";
    if (const std::string flags = FirstLineOf(tty + "/flags"); !flags.empty())
        return std::strtoul(flags.c_str(), nullptr, 16) & LowLatencyFlag
                   ? QT_TRANSLATE_NOOP("Ports", "low latency on")
                   : QT_TRANSLATE_NOOP("Ports", "low latency off");
    return {};
}
