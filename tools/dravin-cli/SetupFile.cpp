#include "SetupFile.h"

#include "LineFile.h"
#include "SettingLines.h"
#include "SettingModel.h"
#include "TextToIntDef.h"

#include <cstdio>
#include <sys/mman.h>
#include <unistd.h>

namespace {
// Standard input is copied into an in-memory file, so it is read by the same bounded reader as
// any file.
std::optional<std::vector<std::string>> ReadStandardInput(std::string &error) {
    const int fd = ::memfd_create("setup-file", MFD_CLOEXEC);
    if (fd < 0) {
        error = "cannot read standard input";
        return std::nullopt;
    }
    char buffer[4096];
    std::size_t total = 0;
    for (;;) {
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0)
            break;
        total += static_cast<std::size_t>(n);
        if (total > MaxReadBytes + 1 || ::write(fd, buffer, static_cast<std::size_t>(n)) != n)
            break; // more than any setting: the reader refuses it as too large
    }
    LineFileError failure;
    auto lines = ReadLines("/proc/self/fd/" + std::to_string(fd), ParameterLineCount, &failure);
    ::close(fd);
    if (!lines)
        error = failure.Message;
    return lines;
}

bool IsNumber(const std::string &text) {
    return TextToIntDef(text, -1) != -1 || TextToIntDef(text, 0) != 0;
}
} // namespace

std::optional<TDravin> ReadSetupFile(const std::string &name, std::string &error) {
    std::optional<std::vector<std::string>> lines;
    if (name == "-") {
        lines = ReadStandardInput(error);
    } else {
        LineFileError failure;
        lines = ReadLines(name, ParameterLineCount, &failure);
        if (!lines)
            error = failure.Message;
    }
    if (!lines)
        return std::nullopt;
    const std::string where = (name == "-" ? std::string("standard input") : name) + ", line ";
    for (int i = 0; i < ParameterLineCount; ++i) {
        const std::string line = i < static_cast<int>(lines->size()) ? (*lines)[i] : "";
        if (i >= static_cast<int>(lines->size()) || !IsNumber(line)) {
            error = where + std::to_string(i + 1) + ": " + SettingValueNames[i] +
                    (i >= static_cast<int>(lines->size())
                         ? " is missing"
                         : " is not a number: \"" + line.substr(0, 40) + "\"");
            return std::nullopt;
        }
    }
    TSettingModel model;
    const auto value = [&](int i) { return TextToIntDef((*lines)[i], -1); };
    const TIncomingSetting in = {value(0), value(1), value(2), value(3),
                                 value(4), value(5), value(6), value(7)};
    if (const int bad = FirstValueOutOfRange(in); bad >= 0) {
        const TRange range = SettingValueRanges[bad];
        error = where + std::to_string(bad + 1) + ": " + SettingValueNames[bad] + " " +
                std::to_string(value(bad)) + " is outside " + std::to_string(range.Low) + " to " +
                std::to_string(range.High);
        return std::nullopt;
    }
    StoreSetting(model, in);
    if (model.Set.UpperEnd != in.UpperEnd || model.Set.LowerEnd != in.LowerEnd) {
        error = (name == "-" ? std::string("standard input") : name) +
                ", lines 7 and 8: the end points " + std::to_string(in.UpperEnd) + " and " +
                std::to_string(in.LowerEnd) +
                " are not those of a Limit step (1700 + 10 x step and 1300 - 10 x step)";
        return std::nullopt;
    }
    return model.Set;
}

bool WriteSetupFile(const std::string &name, const TDravin &set, std::string &error) {
    const std::vector<std::string> lines = SettingLines(set);
    if (name.empty() || name == "-") {
        for (const std::string &line : lines)
            std::printf("%s\r\n", line.c_str());
        return std::fflush(stdout) == 0;
    }
    LineFileError failure;
    if (WriteLinesReplacing(name, lines, &failure))
        return true;
    error = failure.Message;
    return false;
}
