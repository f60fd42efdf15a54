// batch: the production loop. Wait for a servo, program and verify it, log it, wait until it is
// taken off, and again, until the count is done or Ctrl-C (which ends between servos).
#include "Commands.h"

#include "Session.h"
#include "SettingModel.h"
#include "TerminationSignals.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <chrono>
#include <cstdio>
#include <unistd.h>

namespace {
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

QByteArray CsvField(const std::string &text) {
    QByteArray field = QByteArray::fromStdString(text);
    field.replace('"', "\"\"");
    return '"' + field + '"';
}

struct TServoOutcome {
    bool Passed = false;
    std::string Reason;
    std::optional<TDravin> ReadBack;
    double CycleMs = 0;
    bool PortGone = false;
};

TServoOutcome ProgramAndVerify(TSession &session, const TDravin &set) {
    TServoOutcome outcome;
    const auto started = std::chrono::steady_clock::now();
    const int timeOut = session.TimeOutMs();
    const TExchangeResult programmed = ProgramServoSetting(session.Link(), set, timeOut);
    if (!programmed.Verdict.Accepted) {
        outcome.Reason = "program: " + DescribeFailure(programmed, timeOut);
        outcome.PortGone = programmed.Count < 0;
    } else {
        const TExchangeResult back = ReadServoSetting(session.Link(), timeOut);
        if (!back.Verdict.Accepted) {
            outcome.Reason = "read-back: " + DescribeFailure(back, timeOut);
            outcome.PortGone = back.Count < 0;
        } else {
            outcome.ReadBack = SettingOf(back.Block);
            for (const TSettingDifference &d : SettingDifferences(set, *outcome.ReadBack))
                outcome.Reason +=
                    (outcome.Reason.empty() ? "" : "; ") + DescribeDifference(d, "wrote");
            outcome.Passed = outcome.Reason.empty();
        }
    }
    outcome.CycleMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
            .count();
    return outcome;
}

QByteArray CsvRow(const TServoOutcome &o) {
    QByteArray row = QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toUtf8();
    row += o.Passed ? ",pass" : ",fail";
    for (const std::int32_t value :
         o.ReadBack ? std::vector<std::int32_t>{o.ReadBack->PulseStretch, o.ReadBack->Speed,
                                                o.ReadBack->Punch, o.ReadBack->DeadBandWidth,
                                                o.ReadBack->Damping, o.ReadBack->ProtectionTimer,
                                                LimitStep(*o.ReadBack)}
                    : std::vector<std::int32_t>{})
        row += ',' + QByteArray::number(value);
    if (!o.ReadBack)
        row += ",,,,,,,";
    row += ',' + QByteArray::number(o.CycleMs, 'f', 1) + ',' + CsvField(o.Reason) + '\n';
    return row;
}

enum class TWaitEnd { Present, Absent, Stopped, PortGone };

// Short reads until a servo is there (answers beyond the echo) or, with `present` false, until
// none is.
TWaitEnd WaitFor(bool present, TSession &session, const bool &stopping) {
    const int pollMs = std::min(300, session.TimeOutMs());
    for (;;) {
        QCoreApplication::processEvents(); // a Ctrl-C is seen here
        if (stopping)
            return TWaitEnd::Stopped;
        const TExchangeResult probe = ReadServoSetting(session.Link(), pollMs);
        if (probe.Count < 0)
            return TWaitEnd::PortGone;
        const bool answered = probe.Count >= 2;
        if (answered == present)
            return present ? TWaitEnd::Present : TWaitEnd::Absent;
    }
}
} // namespace

int RunBatch(const TCliOptions &options) {
    int exit = ExitDone;
    const std::optional<TDravin> set = FileSetting(options, exit);
    if (!set)
        return exit;
    QFile log(options.Log);
    if (!options.Log.isEmpty()) {
        if (!log.open(QIODevice::WriteOnly | QIODevice::Append)) {
            std::fprintf(stderr, "dravin-cli: cannot write the log %s: %s\n",
                         qPrintable(options.Log), qPrintable(log.errorString()));
            return ExitUsage;
        }
        if (log.size() == 0)
            log.write("time,result,PulseStretch,Speed,Punch,DeadBandWidth,Damping,"
                      "ProtectionTimer,Limit,cycle_ms,reason\n");
        log.flush();
    }
    const std::unique_ptr<TSession> session = TSession::Open(options, exit);
    if (!session)
        return exit;

    bool stopping = false;
    TTerminationSignals endSignals({SIGINT, SIGTERM, SIGHUP});
    QObject::connect(&endSignals, &TTerminationSignals::Raised, [&stopping] { stopping = true; });
    TProgress progress(!options.Quiet && ::isatty(STDERR_FILENO));
    const std::string of = options.Count > 0 ? " of " + std::to_string(options.Count) : "";
    int passed = 0, failed = 0;
    bool portGone = false;
    for (int n = 1; options.Count == 0 || n <= options.Count; ++n) {
        const std::string servo = "servo " + std::to_string(n) + of;
        progress.Show("waiting for " + servo + " (Ctrl-C ends)");
        TWaitEnd waited = WaitFor(true, *session, stopping);
        if (waited != TWaitEnd::Present) {
            portGone = waited == TWaitEnd::PortGone;
            break;
        }
        progress.Show("programming " + servo);
        const TServoOutcome outcome = ProgramAndVerify(*session, *set);
        (outcome.Passed ? passed : failed)++;
        if (log.isOpen()) {
            log.write(CsvRow(outcome));
            log.flush();
        }
        progress.Clear();
        std::printf("%s: %s%s\n", servo.c_str(),
                    outcome.Passed ? "pass" : "FAIL: ", outcome.Reason.c_str());
        std::fflush(stdout);
        if (outcome.PortGone) {
            portGone = true;
            break;
        }
        if (options.Count > 0 && n == options.Count)
            break;
        progress.Show("take " + servo + " off the line");
        waited = WaitFor(false, *session, stopping);
        if (waited != TWaitEnd::Absent) {
            portGone = waited == TWaitEnd::PortGone;
            break;
        }
    }
    progress.Clear();
    if (portGone)
        std::fprintf(stderr, "dravin-cli: batch: the port closed or its device went away\n");
    std::printf("%d passed, %d failed\n", passed, failed);
    std::fflush(stdout);
    if (portGone)
        return ExitPort;
    return failed == 0 ? ExitDone : ExitWrongAnswer;
}
