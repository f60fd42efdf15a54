// Parsing and running the console commands.
#include "Console.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>
#include <sstream>
#include <vector>

namespace servosim {

namespace {

std::vector<std::string> Words(std::string_view line) {
    std::istringstream in{std::string(line)};
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

std::optional<int> Number(const std::string &text, int base) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (ec != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The hex bytes in words[first...]; nullopt if one is not a byte.
std::optional<Bytes> HexArgs(const std::vector<std::string> &words, std::size_t first) {
    Bytes bytes;
    for (std::size_t i = first; i < words.size(); ++i) {
        const std::optional<int> value = Number(words[i], 16);
        if (!value || *value < 0 || *value > 0xFF || words[i].size() > 2)
            return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(*value));
    }
    return bytes;
}

std::string Sent(bool sent) {
    return sent ? "ok" : "error: the line is down";
}

std::string RunFault(ServoSim &sim, const std::vector<std::string> &words) {
    const std::optional<Fault> fault = words.size() >= 2 ? FaultFromName(words[1]) : std::nullopt;
    if (!fault || words.size() > 3)
        return "error: usage: fault NAME [N]";
    int param = -1;
    if (words.size() == 3) {
        const std::optional<int> value = Number(words[2], 10);
        if (!value || *value < 0)
            return "error: N must be a number from 0";
        param = *value;
    }
    sim.SetFault(*fault, param);
    return "ok";
}

std::string RunSetting(ServoSim &sim, const std::vector<std::string> &words) {
    if (words.size() == 1) {
        const Block block = sim.Setting();
        return HexBytes(Bytes(block.begin(), block.end()));
    }
    const std::optional<Bytes> bytes = HexArgs(words, 1);
    Block block;
    if (!bytes || bytes->size() != block.size())
        return "error: usage: setting followed by 12 hex bytes";
    std::copy(bytes->begin(), bytes->end(), block.begin());
    sim.SetSetting(block);
    return "ok";
}

} // namespace

std::string HexBytes(const Bytes &bytes) {
    std::string text;
    char hex[4];
    for (std::uint8_t b : bytes) {
        std::snprintf(hex, sizeof hex, "%02X", b);
        if (!text.empty())
            text += ' ';
        text += hex;
    }
    return text;
}

std::string RunConsoleCommand(ServoSim &sim, std::string_view line) {
    const std::vector<std::string> words = Words(line);
    if (words.empty())
        return "";
    const std::string &command = words[0];
    if (command == "frame" && words.size() == 1)
        return Sent(sim.ControllerSend(ServoSim::ControllerFrame(sim.Setting())));
    if (command == "read" && words.size() == 1)
        return Sent(sim.ControllerSend({kCmdRead}));
    if (command == "send") {
        const std::optional<Bytes> bytes = HexArgs(words, 1);
        if (!bytes || bytes->empty())
            return "error: usage: send HH ...";
        return Sent(sim.ControllerSend(*bytes));
    }
    if (command == "setting")
        return RunSetting(sim, words);
    if (command == "fault")
        return RunFault(sim, words);
    // A servo taken off the line, and another one (with its setting) put on.
    if (command == "off" && words.size() == 1) {
        sim.SetFault(Fault::Silence);
        return "ok";
    }
    if (command == "on") {
        if (words.size() > 1) {
            const std::string set = RunSetting(sim, words);
            if (set != "ok")
                return "error: usage: on [12 hex bytes]";
        }
        sim.SetFault(Fault::None);
        return "ok";
    }
    if (command == "hangup" && words.size() == 1) {
        sim.HangUp();
        return "ok";
    }
    if (command == "recreate" && words.size() == 1)
        return sim.Recreate() ? sim.SlavePath() : "error: no pseudo-terminal to be had";
    return "error: unknown command: " + std::string(line);
}

} // namespace servosim
