#include "BatchLog.h"

#include "CsvText.h"
#include "DecimalText.h"
#include "Joined.h"
#include "SettingModel.h"
#include "ShownText.h"
#include "Translate.h"

#include <QDateTime>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The columns before the setting's values, in their order.
const char *const RunColumns[] = {"time",       "run_id",     "sequence",     "station",
                                  "operator",   "lot",        "port",         "device",
                                  "setup_file", "setup_path", "setup_sha256", "tool_version",
                                  "result",     "reason",     "cycle_ms"};

std::vector<std::string> Columns() {
    std::vector<std::string> columns(std::begin(RunColumns), std::end(RunColumns));
    for (const char *prefix : {"before_", ""})
        for (const TSettingValue &value : SettingTable)
            columns.push_back(std::string(prefix) + value.Name);
    return columns;
}

// Texts are appended piece by piece here: a literal + std::string trips a false -Wrestrict of
// GCC 12 at -O3.

// "a, b and c".
std::string Listed(const std::vector<std::string> &names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        text += i == 0 ? "" : i + 1 == names.size() ? " and " : ", ";
        text += names[i];
    }
    return text;
}

// The names of `from` that `in` lacks.
std::vector<std::string> Lacking(const std::vector<std::string> &from,
                                 const std::vector<std::string> &in) {
    std::vector<std::string> lacking;
    for (const std::string &name : from)
        if (std::find(in.begin(), in.end(), name) == in.end())
            lacking.push_back(name);
    return lacking;
}

// Every version's header starts with the time and names the sequence and the tool's version.
bool IsBatchRecord(const std::vector<std::string> &columns) {
    const auto has = [&](const char *name) {
        return std::find(columns.begin(), columns.end(), name) != columns.end();
    };
    return columns.front() == "time" && has("sequence") && has("tool_version");
}

// "tray-2.csv" beside "tray.csv": the first such name that is free.
std::string NewLogName(const std::string &path) {
    const std::size_t slash = path.rfind('/');
    const std::size_t base = slash == std::string::npos ? 0 : slash + 1;
    std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || dot <= base)
        dot = path.size();
    std::string name;
    struct stat st;
    for (int n = 2; n < 1000; ++n) {
        name = path.substr(0, dot) + "-" + std::to_string(n) + path.substr(dot);
        if (::lstat(name.c_str(), &st) != 0 && errno == ENOENT)
            break;
    }
    return name;
}

// Says why a log that has another header is left as it is.
void RefuseOtherColumns(const TRecordFile &log, const std::vector<std::string> &theirs,
                        const std::string &path) {
    const std::vector<std::string> ours = Columns();
    if (!IsBatchRecord(theirs)) {
        std::fprintf(stderr,
                     Tr("Cli",
                        "dravin-cli: --log: \"%s\" has other columns than a batch record of "
                        "dravin-cli; it is left as it is. Give the name of a new file, or of a "
                        "record this version wrote\n")
                         .c_str(),
                     log.Name().c_str());
        return;
    }
    std::string differs;
    if (const auto lacks = Lacking(ours, theirs); !lacks.empty())
        differs = std::string("it lacks ") + Listed(lacks);
    if (const auto extra = Lacking(theirs, ours); !extra.empty()) {
        differs += differs.empty() ? "it has " : "; it has ";
        differs += Listed(extra) + ", which this version does not write";
    }
    if (differs.empty())
        differs = "its columns are in another order";
    std::fprintf(
        stderr,
        Tr("Cli", "dravin-cli: --log: \"%s\" is a record of another version of dravin-cli, with "
                  "other columns (%s); it is left as it is, so that no file mixes two layouts. "
                  "Start a new record under a new name, e.g. --log %s\n")
            .c_str(),
        log.Name().c_str(), ShownText(differs).c_str(), ShownText(NewLogName(path)).c_str());
}

// "20261213T202744Z-3fa9c2d1": the start in UTC and 32 random bits, so that two stations that
// start in the same second and append to one file still name their runs apart.
std::string NewRunId() {
    std::uint32_t random = 0;
    if (::getrandom(&random, sizeof random, GRND_NONBLOCK) != sizeof random) // entropy not ready
        random =
            static_cast<std::uint32_t>(::getpid()) ^
            static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    char id[64];
    std::snprintf(id, sizeof id, "%s-%08x",
                  QDateTime::currentDateTimeUtc()
                      .toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"))
                      .toLatin1()
                      .constData(),
                  static_cast<unsigned>(random));
    return id;
}

// The set-up file's absolute path with its links resolved; empty for standard input.
std::string AbsolutePath(const std::string &name) {
    if (name == "-")
        return {};
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path canonical = fs::canonical(name, ec);
    return (ec ? fs::absolute(name, ec) : canonical).string();
}
} // namespace

TRunFacts RunFactsOf(const TCliOptions &options, const TSetupFile &file,
                     const std::string &devicePath) {
    const QString device = QFileInfo(QString::fromStdString(devicePath)).canonicalFilePath();
    return {NewRunId(),
            options.Station,
            options.Operator,
            options.Lot,
            ShownText(options.Port),
            ShownText(device.isEmpty() ? devicePath : device.toStdString()),
            file.Name,
            ShownText(AbsolutePath(options.File)),
            file.Sha256};
}

namespace {
// The whole record is a part of the header: the first run on it was stopped while writing it.
bool HeaderCutShort(const TRecordFile::TStart &start) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    std::string_view written = start.FirstLine;
    if (written.starts_with(byteOrderMark))
        written.remove_prefix(byteOrderMark.size());
    return !start.FirstLineWhole && static_cast<off_t>(start.FirstLine.size()) == start.Size &&
           Joined(Columns(), ",").starts_with(written);
}

void TellCut(const TRecordFile &log, const TRecordFile::TCut &cut) {
    if (cut.Bytes == 0)
        return;
    std::fprintf(stderr,
                 Tr("Cli", "dravin-cli: --log: \"%s\" ended in a row cut short (a run that was "
                           "stopped, or a disk that filled); its last %lld bytes were moved to "
                           "\"%s\", and the record goes on from its last whole row\n")
                     .c_str(),
                 log.Name().c_str(), static_cast<long long>(cut.Bytes), cut.KeptIn.c_str());
}
} // namespace

std::string LogFailureCause(const TRecordFile &log) {
    const TFailure &failure = log.Failure();
    if (failure.Kind == TFailureKind::Lock)
        return Tr("Cli", "another program has kept it locked for 10 s");
    if (failure.Kind == TFailureKind::Create)
        return Tr("Cli", "the row cut short at its end could not be kept beside it") + ": " +
               std::strerror(failure.Errno);
    return std::strerror(failure.Errno);
}

bool AppendRow(TBatchLog &log, const std::string &row) {
    TRecordFile::TCut cut;
    const bool appended = log.File->Append(row, cut);
    TellCut(*log.File, cut);
    return appended;
}

// A spreadsheet that saved the record may have put a byte order mark before the header, quoted
// its names and ended its lines in CR LF: the names are what count, and the rows take the
// header's line end.
TBatchLog OpenLog(const TCliOptions &options, const std::vector<TFileIdentity> &inputs, int &exit) {
    LineFileError error;
    TBatchLog log;
    log.File = TRecordFile::Open(options.Log, inputs, &error);
    if (!log.File) {
        std::fprintf(stderr, Tr("Cli", "dravin-cli: --log: %s\n").c_str(), error.Message.c_str());
        exit = ExitUsage;
        return {};
    }
    const auto cannotWrite = [&] {
        std::fprintf(stderr, Tr("Cli", "dravin-cli: --log: cannot write \"%s\": %s\n").c_str(),
                     log.File->Name().c_str(), LogFailureCause(*log.File).c_str());
        exit = ExitOutput;
        return TBatchLog{};
    };
    // Held until the header is checked or written: a second batch started at once on a new
    // record finds the header there.
    const TRecordFile::TLock lock(*log.File);
    TRecordFile::TStart start;
    if (!lock || !log.File->Start(lock, start))
        return cannotWrite();
    if (start.Size > 0 && !HeaderCutShort(start)) {
        if (const std::vector<std::string> names = CsvHeaderNames(start.FirstLine);
            names != Columns()) {
            RefuseOtherColumns(*log.File, names, options.Log);
            exit = ExitUsage;
            return {};
        }
        if (start.FirstLine.ends_with('\r'))
            log.LineEnd = "\r\n";
    }
    TRecordFile::TCut cut;
    if (!log.File->CutPartLine(lock, cut))
        return cannotWrite();
    TellCut(*log.File, cut);
    if (start.Size == cut.Bytes &&
        !log.File->AppendWhole(lock, Joined(Columns(), ",") + log.LineEnd))
        return cannotWrite();
    return log;
}

std::string LogRow(const TRunFacts &run, const TServoRecord &r, const std::string &lineEnd) {
    const QDateTime now = QDateTime::currentDateTime();
    const char *const results[] = {"pass", "FAIL", "interrupted"};
    std::vector<std::string> fields = {
        now.toOffsetFromUtc(now.offsetFromUtc()).toString(Qt::ISODateWithMs).toStdString(),
        run.RunId,
        std::to_string(r.Sequence),
        CsvTextField(run.Station),
        CsvTextField(run.Operator),
        CsvTextField(run.Lot),
        CsvTextField(run.Port),
        CsvTextField(run.Device),
        CsvTextField(run.SetupFile),
        CsvTextField(run.SetupPath),
        run.SetupSha256,
        DRAVIN_VERSION,
        results[static_cast<int>(r.Result)],
        CsvTextField(r.Reason),
        OneDecimal(r.CycleMs)};
    for (int i = 0; i < SettingValueCount; ++i)
        fields.push_back(std::to_string(SettingValue(r.Before, i)));
    for (int i = 0; i < SettingValueCount; ++i)
        fields.push_back(r.After ? std::to_string(SettingValue(*r.After, i)) : std::string());
    return Joined(fields, ",") + lineEnd;
}
