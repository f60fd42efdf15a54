// batch: the production loop. Wait for a servo to answer a whole read, program and verify it,
// record it, wait until the line has stayed silent for the settle time, and again, until the
// count is done or a signal stops it. The log is the production record: a row that cannot be
// written stops the batch.
#include "Commands.h"

#include "BatchCycle.h"
#include "BatchLog.h"
#include "Session.h"
#include "SettingModel.h"
#include "ShownText.h"
#include "Translate.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <thread>
#include <unistd.h>
#include <utility>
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

// "pass", "pass (it held ...)", "FAIL: why" or "interrupted: why".
std::string Outcome(const TServoRecord &record) {
    switch (record.Result) {
    case TResult::Pass:
        //: a servo's outcome; %1: what the servo held before, "it held Speed 9".
        return record.Reason.empty() ? Tr("Cli", "pass")
                                     : Filled(Tr("Cli", "pass (%1)"), {record.Reason});
    case TResult::Fail:
        //: a servo's outcome; %1: why it failed.
        return Filled(Tr("Cli", "FAIL: %1"), {record.Reason});
    default:
        //: a servo's outcome when the batch was stopped; %1: what was under way.
        return Filled(Tr("Cli", "interrupted: %1"), {record.Reason});
    }
}

// How soon after a servo was judged taken off the same setting coming back is taken for that
// servo put back (a connector apart for longer than the settle time, then in contact again)
// rather than a new servo that held the setting already: an operator's hands need longer to put
// the next one on.
constexpr auto PutBackWithin = std::chrono::seconds(2);

// Rests `ms` while nothing stops the batch: a servo found while the last was taken off is given
// the settle time before it is programmed, as its connector may still be bouncing.
bool Rest(int ms) {
    const auto until = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < until) {
        if (TSession::StopSignal())
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return !TSession::StopSignal();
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
        if (const auto id = OutputIdentityOf(options.Log, TOutputUse::Log);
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
    // "servo 3 of 10", or "servo 3" without a count.
    const auto servoWords = [&options](int n) {
        //: the servo the batch is at; %1: its number; %2: the servos asked for.
        return options.Count > 0 ? Filled(Tr("Cli", "servo %1 of %2"),
                                          {std::to_string(n), std::to_string(options.Count)})
                                 //: the servo the batch is at; %1: its number.
                                 : Filled(Tr("Cli", "servo %1"), {std::to_string(n)});
    };
    int passed = 0, failed = 0, interrupted = 0;
    bool portGone = false, logLost = false;
    std::optional<TFound> waiting; // a servo found on the line before its turn came
    // Whether the last servo passed and was judged taken off, and when.
    bool passedOff = false;
    Clock::time_point passedOffAt;
    // Waits until the servo of `record` is taken off; false when the batch ends there.
    const auto takenOff = [&](const TServoRecord &record, const std::string &servo) {
        TFound next;
        // What it holds tells it from the next one: its read-back, else what it held before or
        // what it was programmed to, which another servo may hold as well.
        const std::vector<TDravin> its = record.After
                                             ? std::vector<TDravin>{*record.After}
                                             : std::vector<TDravin>{record.Before, file->Set};
        bool told = false;
        const auto tellUnsure = [&] {
            if (std::exchange(told, true))
                return;
            progress.Clear();
            std::fprintf(say,
                         Tr("Cli", "%s: a servo answers that holds what this one held or was "
                                   "programmed to; as this one's setting could not be read back, "
                                   "it is taken for this one and not programmed. If it is "
                                   "another servo, take it off and put it on again\n")
                             .c_str(),
                         servo.c_str());
            std::fflush(say);
        };
        const TWaitEnd off = WaitUntilTakenOff(*session, options.SettleMs, its, next,
                                               record.After ? std::function<void()>() : tellUnsure);
        if (off == TWaitEnd::NewServo)
            waiting = next;
        portGone = off == TWaitEnd::PortGone;
        return off == TWaitEnd::Done || off == TWaitEnd::NewServo;
    };
    for (int n = 1; options.Count == 0 || n <= options.Count; ++n) {
        const std::string servo = servoWords(n);
        //: %1: the servo, "servo 3 of 10".
        const std::string waitingFor = Filled(Tr("Cli", "waiting for %1 (Ctrl-C ends)"), {servo});
        progress.Show(waitingFor);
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
                    ExchangeFailureLine(probe, session->TimeOutMs(), TWordsFor::Person).c_str());
                // Broken answers are also what a hidden holder taking a part of each one leaves.
                if (const std::string hint =
                        UnseenHolderHint({session->Path()}, ShownText(options.Port));
                    !hint.empty())
                    std::fprintf(say, "%s\n", hint.c_str());
            }
            std::fflush(say);
            progress.Show(waitingFor);
        };
        if (waiting) {
            // Put on while the last one was taken off: its connector may still be settling.
            found = *std::exchange(waiting, std::nullopt);
            if (!Rest(options.SettleMs))
                break;
        } else {
            const TWaitEnd on = WaitUntilPutOn(*session, found, tellBroken);
            if (on != TWaitEnd::Done) {
                portGone = on == TWaitEnd::PortGone;
                break;
            }
            // The setting just programmed, back within moments: the last servo put back after
            // a gap longer than the settle time. Not programmed twice, nor given a second row.
            if (passedOff && Clock::now() - passedOffAt < PutBackWithin &&
                SameSetting(found.Before, file->Set)) {
                progress.Clear();
                std::fprintf(say,
                             Tr("Cli", "%s: the servo on the line holds the setting just "
                                       "programmed and came back within 2 s: taken for the "
                                       "last servo put back, so it is not programmed again; "
                                       "take it off\n")
                                 .c_str(),
                             servo.c_str());
                std::fflush(say);
                TServoRecord back;
                back.Before = back.After.emplace(found.Before);
                if (!takenOff(back, servo))
                    break;
                passedOffAt = Clock::now();
                --n;
                continue;
            }
        }
        //: %1: the servo, "servo 3 of 10".
        progress.Show(Filled(Tr("Cli", "programming %1"), {servo}));
        TCycle cycle = ProgramAndVerify(*session, file->Set, found.Before);
        TServoRecord &record = cycle.Record;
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
        passedOff = false;
        if (cycle.Other) { // the servo that answered the read-back in this one's place
            waiting = cycle.Other;
            continue;
        }
        //: %1: the servo, "servo 3 of 10".
        progress.Show(Filled(Tr("Cli", "take %1 off the line"), {servo}));
        if (!takenOff(record, servo))
            break;
        passedOff = !waiting && record.Result == TResult::Pass;
        passedOffAt = Clock::now();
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
        //: %n: the servos done; %1: the servos asked for.
        std::fprintf(say, "%s\n",
                     (options.Count > 0
                          ? Filled(TrN("Cli", "stopped after %n of %1", nullptr, finished),
                                   {std::to_string(options.Count)})
                          //: %n: the servos done.
                          : TrN("Cli", "stopped after %n", nullptr, finished))
                         .c_str());
    if (!options.Quiet || failed + interrupted > 0 || stopped || portGone || logLost)
        //: the batch's counts; %1: servos passed; %2: failed; %3: interrupted.
        std::fprintf(
            say, "%s\n",
            Filled(interrupted ? Tr("Cli", "%1 passed, %2 failed, %3 interrupted")
                               //: the batch's counts; %1: servos passed; %2: failed.
                               : Tr("Cli", "%1 passed, %2 failed"),
                   {std::to_string(passed), std::to_string(failed), std::to_string(interrupted)})
                .c_str());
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
