#include "ProcessFacts.h"

#include "FileText.h"

#include <sstream>
#include <sys/sysmacros.h>

std::optional<TProcessStat> ProcessStatOf(const std::string &proc, int pid) {
    // "12 (agetty) S 1 12 12 1088 ...": the name may hold spaces and parentheses; the state, the
    // parent, the group, the session and the controlling terminal follow the last one.
    const std::string stat = FirstLineOf(proc + "/" + std::to_string(pid) + "/stat");
    const std::size_t open = stat.find('('), close = stat.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close < open ||
        close + 2 >= stat.size())
        return std::nullopt;
    std::istringstream fields(stat.substr(close + 1));
    char state = '?';
    long long parent = 0, group = 0, session = 0, terminal = 0;
    fields >> state >> parent >> group >> session >> terminal;
    // The kernel's encoding: the major number in bits 8 to 19, the minor in bits 0 to 7 and 20 to
    // 31.
    const auto code = static_cast<unsigned long long>(terminal) & 0xffffffffULL;
    const auto major = static_cast<unsigned>((code >> 8) & 0xfff);
    const auto minor = static_cast<unsigned>((code & 0xff) | ((code >> 12) & 0xfff00));
    return TProcessStat{stat.substr(open + 1, close - open - 1), state,
                        code != 0 ? makedev(major, minor) : 0};
}

std::vector<std::string> CommandLineOf(const std::string &proc, int pid) {
    const std::string text =
        TextOf(proc + "/" + std::to_string(pid) + "/cmdline", 4096).value_or(std::string());
    std::vector<std::string> arguments;
    std::istringstream each(text);
    for (std::string argument; std::getline(each, argument, '\0');)
        arguments.push_back(argument);
    return arguments;
}
