#include "TtyFacts.h"

#include "FileText.h"

#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/sysmacros.h>
#include <vector>

namespace {

// "64" or "0-1048575" holding `minor`.
bool MinorsHold(const std::string &range, unsigned minor) {
    char *end = nullptr;
    const unsigned long first = std::strtoul(range.c_str(), &end, 10);
    if (end == range.c_str())
        return false;
    unsigned long last = first;
    if (*end == '-')
        last = std::strtoul(end + 1, nullptr, 10);
    return minor >= first && minor <= last;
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
    std::ifstream drivers(root + "/proc/tty/drivers");
    if (!drivers)
        return TTtyKind::Unknown;
    std::string line;
    while (std::getline(drivers, line)) {
        // name, default node, major, minors, type: the name may be several words long, the
        // last three fields never are.
        std::istringstream fields(line);
        std::string word;
        std::vector<std::string> words;
        while (fields >> word)
            words.push_back(word);
        if (words.size() < 5)
            continue;
        const std::string &type = words[words.size() - 1];
        const std::string &minors = words[words.size() - 2];
        const std::string &majorField = words[words.size() - 3];
        if (std::strtoul(majorField.c_str(), nullptr, 10) == major(device) &&
            MinorsHold(minors, minor(device)))
            return KindOfType(type);
    }
    return TTtyKind::NotTty;
}

std::string TtyNameOf(const std::string &path) {
    char resolved[PATH_MAX];
    if (!::realpath(path.c_str(), resolved))
        return {};
    const std::string device = resolved;
    return device.substr(device.rfind('/') + 1);
}

TUart UartOf(const std::string &name, const std::string &root) {
    const std::string type = FirstLineOf(root + "/sys/class/tty/" + name + "/type");
    return type.empty() ? TUart::NotTold : type == "0" ? TUart::Absent : TUart::Fitted;
}

std::string LatencyOf(const std::string &name, const std::string &root) {
    const std::string tty = root + "/sys/class/tty/" + name;
    if (const std::string timer = FirstLineOf(tty + "/device/latency_timer"); !timer.empty())
        return "latency timer " + timer + " ms";
    if (const std::string flags = FirstLineOf(tty + "/flags"); !flags.empty())
        return std::strtoul(flags.c_str(), nullptr, 16) & LowLatencyFlag ? "low latency on"
                                                                         : "low latency off";
    return {};
}
