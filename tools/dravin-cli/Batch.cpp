// batch: the production loop. Wait for a servo to answer a whole read, program and verify it,
// record it, wait until the line has stayed silent for the settle time, and again, until the
// count is done or a signal stops it. The log is the production record: a row that cannot be
// written stops the batch.
#include "Commands.h"

#include "BatchLog.h"
#include "Session.h"
#include "SettingModel.h"
#include "ShownText.h"
#include "Translate.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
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
        record.PortGone = result.Verdict.Kind == TVerdictKind::LineGone;
        return finish();
    };
    const TExchangeResult programmed = ProgramServoSetting(session.Link(), set, timeOut);
    if (TSession::StopSignal())
        return interrupted("programming");
    if (programmed.Verdict.Kind == TVerdictKind::LineGone)
        return failed("program: ", programmed);
    // An answer that went wrong (noise, a refusal, silence) leaves the servo's setting unknown:
    // the read-back tells what it holds, and the row says both.
    if (!programmed.Verdict.Accepted())
        record.Reason = "program: " + ExchangeFailureLine(programmed, timeOut);
    const TExchangeResult back = ReadServoSetting(session.Link(), timeOut);
    if (TSession::StopSignal())
        return interrupted("reading the setting back");
    if (!back.Verdict.Accepted())
        return failed((record.Reason.empty() ? "" : record.Reason + "; ") + "read-back: ", back);
    record.After = SettingOf(back.Block);
    const bool acknowledged = record.Reason.empty();
    for (const TSettingDifference &d : SettingDifferences(set, *record.After))
        record.Reason += (record.Reason.empty() ? "" : "; ") + DescribeDifference(d, "wrote");
    record.Result = acknowledged && record.Reason.empty() ? TResult::Pass : TResult::Fail;
    return finish();
}

// "pass", "pass (it held ...)", "FAIL: why" or "interrupted: why".
std::string Outcome(const TServoRecord &record) {
    switch (record.Result) {
    case TResult::Pass:
        return record.Reason.empty() ? Tr("Cli", "pass")
                                     : Tr("Cli", "pass (") + record.Reason + ")";
    case TResult::Fail:
        return Tr("Cli", "FAIL: ") + record.Reason;
    default:
        return Tr("Cli", "interrupted: ") + record.Reason;
    }
}

enum class TWaitEnd { Done, Stopped, PortGone };

// A read's answer takes 117 ms on the line: a poll that has heard the answer begin waits little
// more for the rest.
int PollMs(const TSession &session) {
    return std::min(200, session.TimeOutMs());
}

// A poll gives up when the echo and the first byte of the answer (2 character times, 17 ms, on
// the line) have not come within this, so that polls follow each other closely on an empty
// fixture and a servo put on is heard soon. A servo slower to begin is heard by a later poll:
// before its request (and that poll waits for its own answer whole) or in its answer's place
// (a broken answer, see SlowStartMs).
constexpr int AnswerStartMs = 30;

// A servo may begin its answer this long after the echo and still have it whole within a poll
// (8 ms, 80 ms, then 13 characters: 197 ms). After a broken answer, which may be one such servo's
// answer run into by the next poll's request, the line must stay quiet this long before a request
// goes out, so that an answer still owed has begun and is dropped; a request sent sooner would
// take it for its own, and every later one would stay out of step. A servo slower still (its
// answer begins 100 ms or more after the echo, which `read` waits for) breaks the next answer
// again: each broken answer in a row doubles the quiet asked for, up to the time-out, so that
// any servo `read` can read is in step within a few polls.
constexpr int SlowStartMs = 80;

// What the servo on the line held when it was found.
struct TFound {
    TDravin Before;
    std::string OutOfRange; // its values out of their range, in words; empty when none was
};

// Answers that keep coming back broken for this long are no connector bouncing while it is
// seated (that lasts a moment): the operator is told, once.
constexpr auto BrokenAnswersToldAfter = std::chrono::milliseconds(2500);

// Whether a probe brought something beyond the echo that is not a whole answer. Only the echo is
// what an empty fixture gives, since the adapter echoes every request: that is no servo yet.
// Whether a broken answer shows a servo that answers late rather than a bad contact: its answer
// was still coming at the time-out, or a whole answer's length came where the echo belongs (the
// answer to an earlier request, run into this one).
bool LateAnswer(const TExchangeResult &probe) {
    return probe.Verdict.Kind == TVerdictKind::Late ||
           (probe.Verdict.Kind == TVerdictKind::WrongEcho && probe.Count >= ServoReadAnswerSize);
}

bool BrokenAnswer(const TExchangeResult &probe) {
    return probe.Count > 1 && !probe.Verdict.Accepted() &&
           probe.Verdict.Kind != TVerdictKind::OutOfRange;
}

// Polls until a servo answers one whole and well-formed read: a connector that bounces while it
// is seated gives broken answers, which are not a servo yet. An answer whose values are out of
// range is a servo whose setting may be damaged: it is programmed like any other, and its row
// says what it held. Broken answers that go on are told through `tellBroken`, once; the wait
// goes on, as the servo may yet be seated or mended.
TWaitEnd WaitUntilPutOn(TSession &session, TFound &found,
                        const std::function<void(const TExchangeResult &, bool late)> &tellBroken) {
    bool broken = false; // the last probe, and those since brokenSince, brought broken answers
    auto brokenSince = Clock::now();
    bool told = false;
    int quietMs = SlowStartMs;
    bool late = false; // some of the broken answers since brokenSince came late
    for (;;) {
        // An answer owed begins within quietMs and ends within a poll: the wait for quiet
        // covers both.
        if (broken && session.Link().DrainUntilQuiet(quietMs, PollMs(session) + quietMs) < 0)
            return TWaitEnd::PortGone;
        // After a broken answer the servo on the line may be slow to begin, or slow to end: it
        // has the whole time-out, as `read` gives it, so that every servo `read` can read is
        // found.
        const TExchangeResult probe =
            broken ? ReadServoSetting(session.Link(), session.TimeOutMs())
                   : ReadServoSettingIfAnswering(session.Link(), AnswerStartMs, PollMs(session));
        if (TSession::StopSignal())
            return TWaitEnd::Stopped;
        if (probe.Verdict.Kind == TVerdictKind::LineGone)
            return TWaitEnd::PortGone;
        if (probe.Verdict.Accepted() || probe.Verdict.Kind == TVerdictKind::OutOfRange) {
            found.Before = HeldSetting(probe.Block);
            found.OutOfRange = DescribeOutOfRange(probe.Block);
            return TWaitEnd::Done;
        }
        if (!BrokenAnswer(probe)) {
            broken = false;
            quietMs = SlowStartMs;
            continue;
        }
        if (!broken) {
            brokenSince = Clock::now();
            late = false;
        } else {
            quietMs = std::min(2 * quietMs, session.TimeOutMs());
        }
        broken = true;
        late = late || LateAnswer(probe);
        if (!told && Clock::now() - brokenSince >= BrokenAnswersToldAfter) {
            tellBroken(probe, late);
            told = true;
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

} // namespace

int RunBatch(const TCliOptions &options) {
    int exit = ExitDone;
    const std::optional<TSetupFile> file = FileSetting(options, exit);
    if (!file)
        return exit;
    std::vector<TFileIdentity> inputs = InputsOf(options);
    TBatchLog log;
    if (!options.Log.empty()) {
        log = OpenLog(options, inputs, exit);
        if (!log.File)
            return exit;
        if (const auto id = OutputIdentityOf(options.Log, Tr("Cli", "the log"));
            id && options.Log != "-")
            inputs.push_back(*id); // the trace must not overwrite the log
    }
    const std::unique_ptr<TSession> session = TSession::Open(options, inputs, exit);
    if (!session)
        return exit;

    // With the log on standard output the messages go to standard error, so the CSV stays whole.
    FILE *const say = options.Log == "-" ? stderr : stdout;
    const TRunFacts run = RunFactsOf(options, *file, session->Path());
    TProgress progress(!options.Quiet && ::isatty(STDERR_FILENO));
    const std::string of =
        options.Count > 0 ? Tr("Cli", " of ") + std::to_string(options.Count) : "";
    int passed = 0, failed = 0, interrupted = 0;
    bool portGone = false, logLost = false;
    for (int n = 1; options.Count == 0 || n <= options.Count; ++n) {
        const std::string servo = Tr("Cli", "servo ") + std::to_string(n) + of;
        const std::string waiting = Tr("Cli", "waiting for ") + servo + Tr("Cli", " (Ctrl-C ends)");
        progress.Show(waiting);
        TFound found;
        const auto tellBroken = [&](const TExchangeResult &probe, bool late) {
            progress.Clear();
            if (late) {
                std::fprintf(say,
                             Tr("Cli", "%s: it answers slowly, so that its answers run into the "
                                       "next request; waiting longer for each answer until one "
                                       "comes whole\n")
                                 .c_str(),
                             servo.c_str());
            } else {
                std::fprintf(
                    say,
                    Tr("Cli", "%s: its answers keep coming back broken (%s): check the servo's "
                              "connector and power supply, or take it off; still waiting for a "
                              "whole answer\n")
                        .c_str(),
                    servo.c_str(),
                    ExchangeFailureLine(probe, PollMs(*session), TWordsFor::Person).c_str());
                // Broken answers are also what a hidden holder taking a part of each one leaves.
                if (const std::string hint =
                        UnseenHolderHint({session->Path()}, ShownText(options.Port));
                    !hint.empty())
                    std::fprintf(say, "%s\n", hint.c_str());
            }
            std::fflush(say);
            progress.Show(waiting);
        };
        const TWaitEnd on = WaitUntilPutOn(*session, found, tellBroken);
        if (on != TWaitEnd::Done) {
            portGone = on == TWaitEnd::PortGone;
            break;
        }
        progress.Show(Tr("Cli", "programming ") + servo);
        TServoRecord record = ProgramAndVerify(*session, file->Set);
        record.Sequence = n;
        record.Before = found.Before;
        if (!found.OutOfRange.empty())
            record.Reason =
                "it held " + found.OutOfRange + (record.Reason.empty() ? "" : "; " + record.Reason);
        (record.Result == TResult::Pass          ? passed
         : record.Result == TResult::Interrupted ? interrupted
                                                 : failed)++;
        if (log.File && !AppendRow(log, LogRow(run, record, log.LineEnd)))
            logLost = true;
        progress.Clear();
        // Quiet says nothing of a servo that passed: only what needs the operator.
        if (!options.Quiet || record.Result != TResult::Pass) {
            std::fprintf(say, "%s: %s\n", servo.c_str(), Outcome(record).c_str());
            std::fflush(say);
        }
        if (logLost || record.Result == TResult::Interrupted)
            break;
        if (record.PortGone) {
            portGone = true;
            break;
        }
        if (options.Count > 0 && n == options.Count)
            break;
        progress.Show(Tr("Cli", "take ") + servo + Tr("Cli", " off the line"));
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
                     Tr("Cli",
                        "dravin-cli: batch: the log \"%s\" could not be written (%s); stopped "
                        "before the next servo. The last servo's row is not in it: record it by "
                        "hand, or run verify on it\n")
                         .c_str(),
                     log.File->Name().c_str(), LogFailureCause(*log.File).c_str());
    if (portGone)
        std::fprintf(
            stderr,
            Tr("Cli", "dravin-cli: batch: the port closed or its device went away\n").c_str());
    const bool stopped = TSession::StopSignal() != 0;
    if (stopped)
        std::fprintf(say, Tr("Cli", "stopped after %d%s\n").c_str(), finished, of.c_str());
    if (!options.Quiet || failed + interrupted > 0 || stopped || portGone || logLost)
        std::fprintf(say, Tr("Cli", "%d passed, %d failed%s\n").c_str(), passed, failed,
                     interrupted
                         ? (", " + std::to_string(interrupted) + Tr("Cli", " interrupted")).c_str()
                         : "");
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
