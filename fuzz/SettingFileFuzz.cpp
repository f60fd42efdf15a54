// Fuzz target: the settings and set-up file reader. The input is the file's content. Checks the
// lines ReadLines keeps against an independent split, then stores them into the setter model the
// two ways the window does: a settings file into a fresh parameter set (start-up), and a set-up
// file into a valid one (the Load button).
#include "FuzzCheck.h"
#include "LineFile.h"
#include "ModelSink.h"
#include "ReferenceNumber.h"
#include "SettingLines.h"
#include "ShownText.h"

#include <cstdint>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {
constexpr int SettingsFileLineCount = 9;

// One anonymous in-memory file for the whole run: nothing is left on disk if the run is killed.
std::string WriteInput(const std::uint8_t *data, std::size_t size) {
    static const int fd = ::memfd_create("setting-file", MFD_CLOEXEC);
    FUZZ_CHECK(fd >= 0, "memfd_create failed");
    FUZZ_CHECK(::ftruncate(fd, 0) == 0, "ftruncate failed");
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(fd, data + done, size - done, static_cast<off_t>(done));
        FUZZ_CHECK(n > 0, "pwrite failed");
        done += static_cast<std::size_t>(n);
    }
    return "/proc/self/fd/" + std::to_string(fd);
}

// Lines as a reader should see them: split at LF, one CR before the LF dropped, an unterminated
// tail a line of its own unless empty; a line longer than the kept length is cut and marked with
// a NUL byte so that it can never read as a number.
std::vector<std::string> ExpectedLines(std::string_view content, int maxLines) {
    if (content.substr(0, 3) == "\xEF\xBB\xBF") // a byte order mark is no part of a line
        content.remove_prefix(3);
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (static_cast<int>(lines.size()) < maxLines && from < content.size()) {
        const std::size_t end = content.find('\n', from);
        std::string_view line =
            content.substr(from, end == std::string_view::npos ? end : end - from);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.size() > MaxKeptLineBytes)
            lines.push_back(std::string(line.substr(0, MaxKeptLineBytes)) + '\0');
        else
            lines.emplace_back(line);
        if (end == std::string_view::npos)
            break;
        from = end + 1;
    }
    return lines;
}

void CheckLines(const std::vector<std::string> &lines, std::string_view content) {
    FUZZ_CHECK(lines.size() <= SettingsFileLineCount, "%zu lines kept", lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        FUZZ_CHECK(lines[i].size() <= MaxKeptLineBytes + 1, "line %zu kept with %zu bytes", i + 1,
                   lines[i].size());
        FUZZ_CHECK(lines[i].find('\n') == std::string::npos, "line %zu holds a LF: \"%s\"", i + 1,
                   ShownText(lines[i], 120).c_str());
    }
    const std::vector<std::string> expected = ExpectedLines(content, SettingsFileLineCount);
    FUZZ_CHECK(lines.size() == expected.size(), "%zu lines read, expected %zu", lines.size(),
               expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool shortLine = expected[i].size() <= MaxKeptLineBytes;
        FUZZ_CHECK(lines[i] == expected[i], "%s line %zu read as \"%s\", expected \"%s\"",
                   shortLine ? "short" : "long", i + 1, ShownText(lines[i], 120).c_str(),
                   ShownText(expected[i], 120).c_str());
    }
}

// Every setter called once, in the fixed order, with the line read with the default -1; a
// missing line reads as empty text.
void CheckCalls(const TModelSink &sink, const std::vector<std::string> &lines) {
    const auto value = [&](std::size_t i) {
        return ReferenceNumber(i < lines.size() ? lines[i] : std::string()).value_or(-1);
    };
    constexpr TSetter order[] = {TSetter::PulseStretch,  TSetter::Speed,   TSetter::Punch,
                                 TSetter::DeadBandWidth, TSetter::Damping, TSetter::ProtectionTimer,
                                 TSetter::LimitFromEnds};
    FUZZ_CHECK(sink.Calls.size() == std::size(order), "%zu setter calls", sink.Calls.size());
    for (std::size_t i = 0; i < std::size(order); ++i) {
        const TSetterCall &call = sink.Calls[i];
        FUZZ_CHECK(call.Setter == order[i], "setter call %zu out of order", i + 1);
        FUZZ_CHECK(call.Value == value(i), "setter call %zu got %d, line reads %d", i + 1,
                   call.Value, value(i));
    }
    FUZZ_CHECK(sink.Calls.back().Second == value(7), "lower end point %d, line 8 reads %d",
               sink.Calls.back().Second, value(7));
}

// Whatever the file holds, the set is left holding a setting the servo can take.
void CheckStore(const TDravin &start, const std::vector<std::string> &lines) {
    TModelSink sink(start);
    StoreSettingLines(sink, lines);
    CheckCalls(sink, lines);
    const std::string fault = RangeFault(sink.Set);
    FUZZ_CHECK(fault.empty(), "after storing from %s: %s", DescribeSetting(start).c_str(),
               fault.c_str());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string path = WriteInput(data, size);
    const std::string_view content(reinterpret_cast<const char *>(data), size);

    LineFileError error;
    const auto settings = ReadLines(path, SettingsFileLineCount, &error);
    FUZZ_CHECK(settings, "ReadLines failed: %s", error.Message.c_str());
    CheckLines(*settings, content);

    // A set-up file is read with fewer lines; it must see the same first lines.
    const auto setup = ReadLines(path, SetupLineCount, &error);
    FUZZ_CHECK(setup, "ReadLines failed: %s", error.Message.c_str());
    const std::size_t common = std::min<std::size_t>(settings->size(), SetupLineCount);
    FUZZ_CHECK(*setup == std::vector<std::string>(settings->begin(), settings->begin() + common),
               "reading %d lines differs from the first lines of reading %d", SetupLineCount,
               SettingsFileLineCount);

    CheckStore(TDravin{}, *settings);                 // start-up: a new parameter set
    CheckStore(ValidSettingFrom(data, size), *setup); // the Load button
    return 0;
}
