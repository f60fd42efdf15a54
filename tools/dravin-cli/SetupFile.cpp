#include "SetupFile.h"

#include "LineFile.h"
#include "OutputFile.h"
#include "SettingLines.h"
#include "SettingModel.h"
#include "ShownText.h"
#include "Translatable.h"
#include "WriteAll.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// Reads at most one byte beyond what any setting file may hold from `fd`.
bool ReadBounded(int fd, std::string &bytes, int &err) {
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            err = errno;
            return false;
        }
        if (n == 0 || bytes.size() > MaxReadBytes)
            return true;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

// The bytes of the file (or of standard input), read once and whole: the setting and its
// checksum come from the same bytes, all of them. Regular files only, as the window's Load takes
// them.
std::optional<std::string> LoadBytes(const std::string &name, const std::string &shownName,
                                     std::string &error) {
    int err = 0;
    std::string bytes;
    if (name == "-") {
        if (!ReadBounded(STDIN_FILENO, bytes, err)) {
            error = std::string("cannot read standard input: ") + std::strerror(err);
            return std::nullopt;
        }
        if (bytes.empty()) {
            error = "standard input is empty; give the setting on it, or a set-up file";
            return std::nullopt;
        }
    } else {
        LineFileError failure; // its messages say why a file is refused, and it opens no device
        if (!ReadLines(name, SetupLineCount, &failure)) {
            error = failure.Message;
            return std::nullopt;
        }
        const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0 || !ReadBounded(fd, bytes, err)) {
            error = "cannot read \"" + shownName + "\": " + std::strerror(fd < 0 ? errno : err);
            if (fd >= 0)
                ::close(fd);
            return std::nullopt;
        }
        ::close(fd);
    }
    // Its checksum goes into the production record: it must be that of the whole file.
    if (bytes.size() > MaxReadBytes) {
        error = shownName + ": larger than " + std::to_string(MaxReadBytes / 1024) +
                " KiB, the most a set-up file is read whole; a setting takes a few dozen bytes: "
                "give the file that the window's Save or read wrote";
        return std::nullopt;
    }
    return bytes;
}

// The lines of `bytes` as the bounded line reader takes them from a file.
std::optional<std::vector<std::string>> LinesOf(const std::string &bytes, const std::string &where,
                                                std::string &error) {
    const int fd = ::memfd_create("setup-file", MFD_CLOEXEC);
    const int err = fd < 0 ? errno : WriteAll(fd, bytes);
    if (err != 0) {
        error = "cannot read " + where + ": " + std::strerror(err);
        if (fd >= 0)
            ::close(fd);
        return std::nullopt;
    }
    LineFileError failure;
    auto lines = ReadLines("/proc/self/fd/" + std::to_string(fd), SetupLineCount, &failure);
    ::close(fd);
    if (!lines)
        error = where + ": " + std::strerror(failure.Errno) +
                (failure.Errno == EFBIG ? " (too large to hold a setting)" : "");
    return lines;
}

// The keys of the outermost object of `json`, a document the JSON reader took, as written and
// each decoded: the reader keeps only the last value of a key given twice.
std::vector<QString> OuterKeys(const std::string &json) {
    std::vector<QString> keys;
    int depth = 0;
    for (std::size_t i = 0; i < json.size(); ++i) {
        if (json[i] == '{' || json[i] == '[') {
            ++depth;
        } else if (json[i] == '}' || json[i] == ']') {
            --depth;
        } else if (json[i] == '"') {
            const std::size_t start = i;
            for (++i; i < json.size() && json[i] != '"'; ++i)
                if (json[i] == '\\')
                    ++i;
            const std::size_t next = json.find_first_not_of(" \t\r\n", i + 1);
            if (depth == 1 && next != std::string::npos && json[next] == ':') {
                const QByteArray token(json.data() + start, static_cast<qsizetype>(i + 1 - start));
                keys.push_back(QJsonDocument::fromJson("[" + token + "]").array().at(0).toString());
            }
        }
    }
    return keys;
}

// The same from the JSON object `read --json` writes; the Limit step must match the end points.
std::optional<TIncomingSetting> FromJson(const std::string &bytes, const std::string &shownName,
                                         std::string &error) {
    QJsonParseError parsed;
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromStdString(bytes), &parsed);
    if (!document.isObject()) {
        error = shownName + ": not a JSON object (" + parsed.errorString().toStdString() + ")";
        return std::nullopt;
    }
    std::set<QString> seen;
    for (const QString &key : OuterKeys(bytes))
        if (!seen.insert(key).second) {
            error = shownName + ": the key \"" + ShownText(key.toStdString(), 40) +
                    "\" is given twice; give each value once";
            return std::nullopt;
        }
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it)
        if (std::none_of(
                std::begin(SettingTable), std::end(SettingTable),
                [&](const TSettingValue &v) { return it.key() == QLatin1String(v.Name); })) {
            error = shownName + ": unknown key \"" + ShownText(it.key().toStdString(), 40) + "\"";
            return std::nullopt;
        }
    std::int32_t values[SettingValueCount];
    for (int i = 0; i < SettingValueCount; ++i) {
        const char *const key = SettingTable[i].Name;
        const QJsonValue v = object.value(key);
        const double number = v.toDouble();
        if (v.isUndefined()) {
            error = shownName + ": \"" + key + "\" is missing";
            return std::nullopt;
        }
        if (!v.isDouble() || number != static_cast<double>(static_cast<std::int64_t>(number))) {
            error = shownName + ": \"" + key + "\" is not a whole number";
            return std::nullopt;
        }
        if (number < INT32_MIN || number > INT32_MAX) {
            error = shownName + ": \"" + key + "\" is out of range";
            return std::nullopt;
        }
        values[i] = static_cast<std::int32_t>(number);
    }
    TSettingLineValues lineValues{};
    for (int line = 0; line < SetupLineCount; ++line)
        lineValues[static_cast<std::size_t>(line)] = values[ValueOnLine(line)];
    const TIncomingSetting in = FromLineOrder(lineValues);
    const std::int32_t step = values[LimitValue];
    // The end points carry the setting; Limit must agree with them (a value out of range is
    // told by the whole setting's check).
    if (FirstValueOutOfRange(in) >= 0 || LimitStepFromEnds(in.UpperEnd, in.LowerEnd) == step)
        return in;
    const TRange range = LimitStepRange;
    error =
        shownName + ": Limit " + std::to_string(step) +
        (range.Contains(step)
             ? " needs UpperEnd " + std::to_string(UpperEndOf(step)) + " and LowerEnd " +
                   std::to_string(LowerEndOf(step)) + " (the file has " +
                   std::to_string(in.UpperEnd) + " and " + std::to_string(in.LowerEnd) + ")"
             : " is outside " + std::to_string(range.Low) + " to " + std::to_string(range.High));
    return std::nullopt;
}

// Editors that save "UTF-8 with BOM" put one first; the line reader skips it too. The checksum
// stays that of the file's bytes.
std::string WithoutByteOrderMark(const std::string &bytes) {
    return bytes.rfind("\xEF\xBB\xBF", 0) == 0 ? bytes.substr(3) : bytes;
}

bool LooksLikeJson(const std::string &bytes) {
    const std::size_t first = bytes.find_first_not_of(" \t\r\n");
    return first != std::string::npos && bytes[first] == '{';
}
} // namespace

std::optional<TSetupFile> ReadSetupFile(const std::string &name, std::string &error) {
    const std::string shownName = name == "-" ? std::string("standard input") : ShownText(name);
    const std::optional<std::string> bytes = LoadBytes(name, shownName, error);
    if (!bytes)
        return std::nullopt;
    std::optional<TIncomingSetting> in;
    TSettingFaultAt fault;
    const bool json = LooksLikeJson(WithoutByteOrderMark(*bytes));
    if (json) {
        in = FromJson(WithoutByteOrderMark(*bytes), shownName, error);
        if (const std::optional<TSettingFaultAt> whole =
                in ? FaultOfWholeSetting(*in) : std::nullopt) {
            fault = *whole;
            in.reset();
        }
    } else if (const auto lines = LinesOf(*bytes, shownName, error)) {
        in = WholeSettingOfLines(*lines, fault);
    }
    if (!in) {
        if (error.empty())
            //: %1: the file's name; %2: the line number; %3: what is wrong there.
            error = !json && fault.Line >= 0 ? Filled(Tr("Files", "%1, line %2: %3"),
                                                      {shownName, std::to_string(fault.Line + 1),
                                                       DescribeSettingFault(fault)})
                                             : shownName + ": " + DescribeSettingFault(fault);
        return std::nullopt;
    }
    TSettingModel model;
    StoreSetting(model, *in);
    const QByteArray digest =
        QCryptographicHash::hash(QByteArray::fromStdString(*bytes), QCryptographicHash::Sha256);
    return TSetupFile{model.Set, shownName, digest.toHex().toStdString()};
}

std::string SettingJson(const TDravin &set) {
    QJsonObject object;
    for (int i = 0; i < SettingValueCount; ++i)
        object.insert(SettingTable[i].Name, SettingValue(set, i));
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

bool WriteOutput(const std::string &name, const std::vector<std::string> &lines,
                 const char *standardEnd, std::string &error) {
    if (name.empty() || name == "-") {
        for (const std::string &line : lines)
            std::printf("%s%s", line.c_str(), standardEnd);
        return true; // standard output is checked once the command ends
    }
    LineFileError failure;
    if (WriteLinesReplacing(FollowLinks(name), lines, &failure))
        return true;
    error = failure.Message;
    return false;
}
