// Parsing and running the console commands.
#include "Console.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <sstream>
#include <vector>

namespace servosim {

namespace {

// Stream extraction splits on any run of whitespace, so a blank or all-space line gives no words,
// and RunConsoleCommand answers it with an empty reply.
std::vector<std::string> Words(std::string_view line) {
    std::istringstream in{std::string(line)};
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

std::optional<int> Number(const std::string &text, int base) {
    int value = 0;
    // The whole text must be the number: "12x" stops short of the end and fails. from_chars takes
    // no "0x" prefix and no '+', but does take a leading '-', which is why callers check for
    // negatives.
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
        // The length check turns away padded forms such as "0FF", and the sign check turns away
        // "-1". A single digit is allowed: "7" gives 0x07.
        if (!value || *value < 0 || *value > 0xFF || words[i].size() > 2)
            return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(*value));
    }
    return bytes;
}

std::string Sent(bool sent) {
    return sent ? "ok" : "error: the line is down";
}

// A console line checked and made ready to run, or why it cannot be: checking first lets
// "after" refuse a bad command when it is given rather than when it falls due.
struct Command {
    std::function<std::string(ServoSim &)> run;
    std::string error;
};

Command Refuse(const std::string &why) {
    return {nullptr, "error: " + why};
}

// A command that does act and replies "ok".
Command Ok(std::function<void(ServoSim &)> act) {
    // `act` is moved into the closure; once it returns, the reply is always "ok".
    return {[act = std::move(act)](ServoSim &sim) {
                act(sim);
                return std::string("ok");
            },
            {}};
}

// Used only to echo an unknown command back, with its whitespace collapsed to single spaces.
std::string Joined(const std::vector<std::string> &words) {
    std::string text;
    for (const std::string &word : words)
        text += (text.empty() ? "" : " ") + word;
    return text;
}

Command ParseFault(const std::vector<std::string> &words) {
    const std::optional<Fault> fault = words.size() >= 2 ? FaultFromName(words[1]) : std::nullopt;
    // More than one parameter is refused, as is an unknown or missing name, since FaultFromName is
    // only tried when a name is present.
    if (!fault || words.size() > 3)
        return Refuse("usage: fault NAME [N]");
    // -1 leaves the fault's default in force through FaultSetting::Param. For example, "fault
    // short" gives 6 answer bytes, while "fault short 0" gives 0.
    int param = -1;
    if (words.size() == 3) {
        const std::optional<int> value = Number(words[2], 10);
        if (!value || *value < 0)
            return Refuse("N must be a number from 0");
        param = *value;
    }
    return Ok([fault = *fault, param](ServoSim &sim) { sim.SetFault(fault, param); });
}

// The 12 hex bytes of a setting in words[1...]; nullopt when they are not that.
std::optional<Block> SettingArgs(const std::vector<std::string> &words) {
    const std::optional<Bytes> bytes = HexArgs(words, 1);
    Block block;
    // Fewer or more bytes than Block holds are refused, as is any word that is not a byte.
    if (!bytes || bytes->size() != block.size())
        return std::nullopt;
    std::copy(bytes->begin(), bytes->end(), block.begin());
    return block;
}

Command ParseSetting(const std::vector<std::string> &words) {
    if (words.size() == 1)
        return {[](ServoSim &sim) {
                    const Block block = sim.Setting();
                    return HexBytes(Bytes(block.begin(), block.end()));
                },
                {}};
    const std::optional<Block> block = SettingArgs(words);
    if (!block)
        return Refuse("usage: setting followed by 12 hex bytes");
    return Ok([block = *block](ServoSim &sim) { sim.SetSetting(block); });
}

// A servo put on the line, with a setting of its own when one is given.
Command ParseOn(const std::vector<std::string> &words) {
    std::optional<Block> block;
    // SettingArgs is tried only when words follow "on"; a bare "on" keeps the current setting.
    if (words.size() > 1 && !(block = SettingArgs(words)))
        return Refuse("usage: on [12 hex bytes]");
    return Ok([block](ServoSim &sim) {
        if (block)
            sim.SetSetting(*block);
        // The new setting is stored before the fault is cleared.
        sim.SetFault(Fault::None);
    });
}

Command Parse(const std::vector<std::string> &words);

// The command runs later on the simulator's worker; its own reply is not printed, so that every
// line typed gets exactly one reply, in order.
Command ParseAfter(const std::vector<std::string> &words) {
    // At least MS and one command word are needed, so the inner Parse never gets an empty list.
    const std::optional<int> ms = words.size() >= 3 ? Number(words[1], 10) : std::nullopt;
    if (!ms || *ms < 0)
        return Refuse("usage: after MS COMMAND...");
    // The inner command is parsed now, so a bad one is refused with its own error at once. Nested
    // "after" works through the same recursion.
    Command later = Parse({words.begin() + 2, words.end()});
    if (!later.run)
        return later;
    return Ok([ms = std::chrono::milliseconds(*ms), run = std::move(later.run)](ServoSim &sim) {
        // `run`'s reply is dropped. `sim` is captured by reference, so the callback uses the same
        // ServoSim the command ran on.
        sim.After(ms, [&sim, run] { run(sim); });
    });
}

Command Parse(const std::vector<std::string> &words) {
    const std::string &command = words[0];
    const bool alone = words.size() == 1;
    // Commands that take no arguments need `alone`; given extra words, they fall through to
    // "unknown command".
    if (command == "frame" && alone)
        return {[](ServoSim &sim) {
                    return Sent(sim.ControllerSend(ServoSim::ControllerFrame(sim.Setting())));
                },
                {}};
    if (command == "read" && alone)
        return {[](ServoSim &sim) { return Sent(sim.ControllerSend({kCmdRead})); }, {}};
    if (command == "send") {
        const std::optional<Bytes> bytes = HexArgs(words, 1);
        if (!bytes || bytes->empty())
            return Refuse("usage: send HH ...");
        return {[bytes = *bytes](ServoSim &sim) { return Sent(sim.ControllerSend(bytes)); }, {}};
    }
    if (command == "setting")
        return ParseSetting(words);
    if (command == "fault")
        return ParseFault(words);
    if (command == "off" && alone)
        return Ok([](ServoSim &sim) { sim.SetFault(Fault::Silence); });
    if (command == "on")
        return ParseOn(words);
    if ((command == "part" || command == "seat") && alone)
        return Ok([seat = command == "seat"](ServoSim &sim) { sim.SetConnected(seat); });
    if (command == "hangup" && alone)
        return Ok([](ServoSim &sim) { sim.HangUp(); });
    if (command == "recreate" && alone)
        return {[](ServoSim &sim) {
                    return sim.Recreate() ? sim.SlavePath()
                                          : std::string("error: no pseudo-terminal to be had");
                },
                {}};
    if (command == "after")
        return ParseAfter(words);
    return Refuse("unknown command: " + Joined(words));
}

} // namespace

std::string HexBytes(const Bytes &bytes) {
    std::string text;
    char hex[4];
    for (std::uint8_t b : bytes) {
        // The buffer of 4 holds two digits and the NUL. For example, {0xC5, 0x0A} gives "C5 0A".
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
    const Command command = Parse(words);
    // Parsing and running are separate so the same Command shape serves both immediate commands
    // and delayed ones under "after".
    return command.run ? command.run(sim) : command.error;
}

} // namespace servosim
