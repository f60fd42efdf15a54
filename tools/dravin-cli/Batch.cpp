// batch: the production loop. Wait for a servo to answer a whole read, program and verify it,
// record it, wait until the line has stayed silent for the settle time, and again, until the
// count is done or a signal stops it. The log is the production record: a row that cannot be
// written stops the batch.
#include "Commands.h"

#include "Session.h"
#include "SettingModel.h"
#include "ShownText.h"

#include <QDateTime>
#include <QFileInfo>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

// A line on standard error that the next one replaces, only where a person watches a terminal.
class TProgress {
public:
    explicit TProgress(bool shown) : FShown(shown) {}
    void Show(const std::string &text) {
        if (FShown)
            std::fprintf(stderr, "\r\033[K%s", text.c_str());
    }
    void Clear() {
        if (FShown)
            std::fprintf(stderr, "\r\033[K");
    }

private:
    bool FShown;
};

std::string CsvField(const std::string &text) {
    std::string field = "\"";
    for (const char c : text)
        field += c == '"' ? std::string("\"\"") : std::string(1, c);
    return field + '"';
}

std::string LogHeader() {
    std::string header = "time,sequence,port,device,setup_file,setup_sha256,tool_version,result,"
                         "reason,cycle_ms";
    for (const char *prefix : {"before_", ""})
        for (const TSettingValue &value : SettingTable)
            header += std::string(",") + prefix + value.Name;
    return header;
}

enum class TResult { Pass, Fail, Interrupted };

struct TServoRecord {
    int Sequence = 0;
    TResult Result = TResult::Fail;
    std::string Reason;
    double CycleMs = 0;
    TDravin Before;
    std::optional<TDravin> After;
    bool PortGone = false;
};

// What a whole batch records in each row beside the servo's own outcome.
struct TStation {
    std::string Port, Device, SetupFile, SetupSha256;
};

std::string CsvRow(const TStation &station, const TServoRecord &r) {
    const QDateTime now = QDateTime::currentDateTime();
    const char *const results[] = {"pass", "FAIL", "interrupted"};
    char cycle[32];
    std::snprintf(cycle, sizeof cycle, "%.1f", r.CycleMs);
    std::vector<std::string> fields = {
        now.toOffsetFromUtc(now.offsetFromUtc()).toString(Qt::ISODateWithMs).toStdString(),
        std::to_string(r.Sequence),
        CsvField(station.Port),
        CsvField(station.Device),
        CsvField(station.SetupFile),
        station.SetupSha256,
        DRAVIN_VERSION,
        results[static_cast<int>(r.Result)],
        CsvField(r.Reason),
        cycle};
    for (int i = 0; i < SettingValueCount; ++i)
        fields.push_back(std::to_string(SettingValue(r.Before, i)));
    for (int i = 0; i < SettingValueCount; ++i)
        fields.push_back(r.After ? std::to_string(SettingValue(*r.After, i)) : std::string());
    // Appended field by field: "," + std::string trips a false -Wrestrict of GCC 12 at -O3.
    std::string row;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            row += ',';
        row += fields[i];
    }
    return row += '\n';
}

TServoRecord ProgramAndVerify(TSession &session, const TDravin &set) {
    TServoRecord record;
    const auto started = Clock::now();
    const int timeOut = session.TimeOutMs();
    const auto finish = [&] {
        record.CycleMs = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
        return record;
    };
    const auto interrupted = [&](const char *underWay) {
        record.Result = TResult::Interrupted;
        record.Reason = std::string("stopped by a signal while ") + underWay +
                        ": the servo's setting is unknown and must be verified";
        return finish();
    };
    const auto failed = [&](const std::string &stage, const TExchangeResult &result) {
        record.Reason = stage + ExchangeFailureLine(result, timeOut);
        record.PortGone = result.Count < 0;
        return finish();
    };
    const TExchangeResult programmed = ProgramServoSetting(session.Link(), set, timeOut);
    if (TSession::StopSignal())
        return interrupted("programming");
    if (programmed.Count < 0)
        return failed("program: ", programmed);
    // An answer that went wrong (noise, a refusal, silence) leaves the servo's setting unknown:
    // the read-back tells what it holds, and the row says both.
    if (!programmed.Verdict.Accepted)
        record.Reason = "program: " + ExchangeFailureLine(programmed, timeOut);
    const TExchangeResult back = ReadServoSetting(session.Link(), timeOut);
    if (TSession::StopSignal())
        return interrupted("reading the setting back");
    if (!back.Verdict.Accepted)
        return failed((record.Reason.empty() ? "" : record.Reason + "; ") + "read-back: ", back);
    record.After = SettingOf(back.Block);
    const bool acknowledged = record.Reason.empty();
    for (const TSettingDifference &d : SettingDifferences(set, *record.After))
        record.Reason += (record.Reason.empty() ? "" : "; ") + DescribeDifference(d, "wrote");
    record.Result = acknowledged && record.Reason.empty() ? TResult::Pass : TResult::Fail;
    return finish();
}

enum class TWaitEnd { Done, Stopped, PortGone };

// A read's answer takes 117 ms on the line: a poll waits little more, so that a servo put on
// is found within two polls.
int PollMs(const TSession &session) {
    return std::min(200, session.TimeOutMs());
}

// Short reads until a servo answers one whole and valid: a connector that bounces while it is
// seated gives broken answers, which are not a servo yet. The answer is its setting before.
TWaitEnd WaitUntilPutOn(TSession &session, TDravin &before) {
    for (;;) {
        const TExchangeResult probe = ReadServoSetting(session.Link(), PollMs(session));
        if (TSession::StopSignal())
            return TWaitEnd::Stopped;
        if (probe.Count < 0)
            return TWaitEnd::PortGone;
        if (probe.Verdict.Accepted) {
            before = SettingOf(probe.Block);
            return TWaitEnd::Done;
        }
    }
}

// While a servo is taken off, each probe waits only for the echo and the first byte of the
// answer (2 character times, 17 ms, on the line), so that probes follow each other closely and a
// connector that makes contact for 100 ms between its gaps still answers one of them.
constexpr int TakeOffProbeMs = 50;

// Probes until nothing beyond the echo has come back for `settleMs`: a servo that misses a poll
// or a connector that bounces is still on the line, and any part of an answer restarts the count.
TWaitEnd WaitUntilTakenOff(TSession &session, int settleMs) {
    auto lastHeard = Clock::now();
    for (;;) {
        const int heard = ProbeServo(session.Link(), std::min(TakeOffProbeMs, session.TimeOutMs()),
                                     session.TimeOutMs());
        if (TSession::StopSignal())
            return TWaitEnd::Stopped;
        if (heard < 0)
            return TWaitEnd::PortGone;
        if (heard > 0)
            lastHeard = Clock::now();
        else if (Clock::now() - lastHeard >= std::chrono::milliseconds(settleMs))
            return TWaitEnd::Done;
    }
}

// Opens the log for appending; a new file gets the header, an old one must have it. An old one
// whose last line lost its newline (a hand edit) keeps that line: the rows start on their own.
std::unique_ptr<TOutputFile> OpenLog(const TCliOptions &options,
                                     const std::vector<TFileIdentity> &inputs, int &exit) {
    LineFileError error;
    auto log =
        TOutputFile::Open(options.Log, TOutputFile::TMode::Append, STDOUT_FILENO, inputs, &error);
    if (!log) {
        std::fprintf(stderr, "dravin-cli: --log: %s\n", error.Message.c_str());
        exit = ExitUsage;
        return nullptr;
    }
    std::string first = log->FirstLine();
    if (!first.empty() && first.back() == '\r')
        first.pop_back();
    if (log->SizeAtOpen() > 0 && first != LogHeader()) {
        std::fprintf(stderr,
                     "dravin-cli: --log: \"%s\" has other columns than this version writes; "
                     "give a new file name, so that no record is mixed\n",
                     log->Name().c_str());
        exit = ExitUsage;
        return nullptr;
    }
    const std::string start = log->SizeAtOpen() == 0  ? LogHeader() + "\n"
                              : log->EndsInPartLine() ? "\n"
                                                      : "";
    if (!start.empty() && !(log->Write(start) && log->Sync())) {
        std::fprintf(stderr, "dravin-cli: --log: cannot write \"%s\": %s\n", log->Name().c_str(),
                     std::strerror(log->Errno()));
        exit = ExitOutput;
        return nullptr;
    }
    return log;
}
} // namespace

int RunBatch(const TCliOptions &options) {
    int exit = ExitDone;
    const std::optional<TSetupFile> file = FileSetting(options, exit);
    if (!file)
        return exit;
    std::vector<TFileIdentity> inputs = InputsOf(options);
    std::unique_ptr<TOutputFile> log;
    if (!options.Log.empty()) {
        log = OpenLog(options, inputs, exit);
        if (!log)
            return exit;
        if (const auto id = OutputIdentityOf(options.Log, "the log"); id && options.Log != "-")
            inputs.push_back(*id); // the trace must not overwrite the log
    }
    const std::unique_ptr<TSession> session = TSession::Open(options, inputs, exit);
    if (!session)
        return exit;

    // With the log on standard output the messages go to standard error, so the CSV stays whole.
    FILE *const say = options.Log == "-" ? stderr : stdout;
    const QString device = QFileInfo(QString::fromStdString(session->Path())).canonicalFilePath();
    const TStation station{ShownText(options.Port),
                           ShownText(device.isEmpty() ? session->Path() : device.toStdString()),
                           file->Name, file->Sha256};
    TProgress progress(!options.Quiet && ::isatty(STDERR_FILENO));
    const std::string of = options.Count > 0 ? " of " + std::to_string(options.Count) : "";
    int passed = 0, failed = 0, interrupted = 0;
    bool portGone = false, logLost = false;
    for (int n = 1; options.Count == 0 || n <= options.Count; ++n) {
        const std::string servo = "servo " + std::to_string(n) + of;
        progress.Show("waiting for " + servo + " (Ctrl-C ends)");
        TServoRecord record;
        const TWaitEnd on = WaitUntilPutOn(*session, record.Before);
        if (on != TWaitEnd::Done) {
            portGone = on == TWaitEnd::PortGone;
            break;
        }
        progress.Show("programming " + servo);
        const TDravin before = record.Before;
        record = ProgramAndVerify(*session, file->Set);
        record.Sequence = n;
        record.Before = before;
        (record.Result == TResult::Pass          ? passed
         : record.Result == TResult::Interrupted ? interrupted
                                                 : failed)++;
        if (log && !(log->Write(CsvRow(station, record)) && log->Sync()))
            logLost = true;
        progress.Clear();
        const char *const shown[] = {"pass", "FAIL: ", "interrupted: "};
        std::fprintf(say, "%s: %s%s\n", servo.c_str(), shown[static_cast<int>(record.Result)],
                     record.Result == TResult::Pass ? "" : record.Reason.c_str());
        std::fflush(say);
        if (logLost || record.Result == TResult::Interrupted)
            break;
        if (record.PortGone) {
            portGone = true;
            break;
        }
        if (options.Count > 0 && n == options.Count)
            break;
        progress.Show("take " + servo + " off the line");
        const TWaitEnd off = WaitUntilTakenOff(*session, options.SettleMs);
        if (off != TWaitEnd::Done) {
            portGone = off == TWaitEnd::PortGone;
            break;
        }
    }
    progress.Clear();
    const int finished = passed + failed + interrupted;
    if (logLost)
        std::fprintf(stderr,
                     "dravin-cli: batch: the log \"%s\" could not be written (%s); stopped "
                     "before the next servo. The last servo's row is not in it: record it by "
                     "hand, or run verify on it\n",
                     log->Name().c_str(), std::strerror(log->Errno()));
    if (portGone)
        std::fprintf(stderr, "dravin-cli: batch: the port closed or its device went away\n");
    const bool stopped = TSession::StopSignal() != 0;
    if (stopped)
        std::fprintf(say, "stopped after %d%s\n", finished, of.c_str());
    std::fprintf(say, "%d passed, %d failed%s\n", passed, failed,
                 interrupted ? (", " + std::to_string(interrupted) + " interrupted").c_str() : "");
    std::fflush(say);
    int status = failed + interrupted == 0 ? ExitDone : ExitWrongAnswer;
    if (portGone)
        status = ExitPort;
    if (logLost)
        status = ExitOutput;
    if (stopped)
        status = ExitSignalBase + TSession::StopSignal();
    return session->Finish(status);
}
