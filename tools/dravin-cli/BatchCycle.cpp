#include "BatchCycle.h"

#include "FailureWords.h"
#include "SettingModel.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace {
using Clock = std::chrono::steady_clock;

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

// Bytes that follow a whole answer within three character times (25 ms at 1200 bit/s) belong to
// it: the answer ran on.
constexpr int RunOnQuietMs = 30;

// Answers that keep coming back broken for this long are no connector bouncing while it is
// seated (that lasts a moment): the operator is told, once.
constexpr auto BrokenAnswersToldAfter = std::chrono::milliseconds(2500);

// While a servo is taken off, each probe waits only for the echo and the first byte of the
// answer (2 character times, 17 ms, on the line), so that probes follow each other closely and a
// connector that makes contact for 100 ms between its gaps still answers one of them.
constexpr int TakeOffProbeMs = 50;

// Whether a broken answer shows a servo that answers late rather than a bad contact: its answer
// was still coming at the time-out, or a whole answer's length came where the echo belongs (the
// answer to an earlier request, run into this one).
bool LateAnswer(const TExchangeResult &probe) {
    return probe.Verdict.Kind == TVerdictKind::Late ||
           (probe.Verdict.Kind == TVerdictKind::WrongEcho && probe.Count >= ServoReadAnswerSize);
}

// Whether a probe brought something beyond the echo that is not a whole answer. Only the echo is
// what an empty fixture gives, since the adapter echoes every request: that is no servo yet.
bool BrokenAnswer(const TExchangeResult &probe) {
    return probe.Count > 1 && !probe.Verdict.Accepted() &&
           probe.Verdict.Kind != TVerdictKind::OutOfRange;
}

bool Whole(const TExchangeResult &read) {
    return read.Verdict.Accepted() || read.Verdict.Kind == TVerdictKind::OutOfRange;
}

// The bytes that followed a whole answer: it ran on (a second device, noise, another protocol);
// -1 for a line gone.
int RunOnOf(TSession &session) {
    return session.Link().DrainUntilQuiet(RunOnQuietMs, PollMs(session));
}
} // namespace

bool SameSetting(const TDravin &a, const TDravin &b) {
    return SettingDifferences(a, b).empty();
}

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
        if (Whole(probe)) {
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

TCycle ProgramAndVerify(TSession &session, const TDravin &set, const TDravin &before) {
    TCycle cycle;
    TServoRecord &record = cycle.Record;
    const auto started = Clock::now();
    const int timeOut = session.TimeOutMs();
    const auto finish = [&] {
        record.CycleMs = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
        return cycle;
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
    TExchangeResult back = ReadServoSetting(session.Link(), timeOut);
    const int ranOn = back.Verdict.Accepted() ? RunOnOf(session) : 0;
    if (ranOn < 0) {
        back.Verdict = {TextCommunicationFailed, TVerdictKind::LineGone};
        back.Lost = session.Link().LineLost();
    }
    if (TSession::StopSignal())
        return interrupted("reading the setting back");
    if (!back.Verdict.Accepted())
        return failed((record.Reason.empty() ? "" : record.Reason + "; ") + "read-back: ", back);
    const bool acknowledged = record.Reason.empty();
    const TDravin after = SettingOf(back.Block);
    // The program's answer lost and the read-back holding neither what was written nor what the
    // servo held: another servo answered, put on while this one's connector was apart. This
    // row keeps to this servo; the other is programmed in its own turn.
    if (!acknowledged && !SameSetting(after, set) && !SameSetting(after, before)) {
        record.Reason += "; read-back: another servo answered, holding neither the setting "
                         "written nor the one this servo held: this servo was taken off and its "
                         "setting is unknown";
        cycle.Other = TFound{HeldSetting(back.Block), DescribeOutOfRange(back.Block)};
        return finish();
    }
    record.After = after;
    for (const TSettingDifference &d : SettingDifferences(set, after))
        record.Reason += (record.Reason.empty() ? "" : "; ") + DescribeDifference(d, "wrote");
    // Programmed and read back, but the answer is not the servo's alone: no pass.
    if (ranOn > 0)
        record.Reason += (record.Reason.empty() ? "" : "; ") +
                         std::string("read-back: the answer ran on by ") + std::to_string(ranOn) +
                         " bytes, so the setting read back may not be this servo's alone: look "
                         "for noise or a second device on the line";
    record.Result = acknowledged && record.Reason.empty() ? TResult::Pass : TResult::Fail;
    return finish();
}

TWaitEnd WaitUntilTakenOff(TSession &session, int settleMs, const std::vector<TDravin> &itsSettings,
                           TFound &next, const std::function<void()> &tellUnsure) {
    auto lastHeard = Clock::now();
    for (;;) {
        const int heard = ProbeServo(session.Link(), std::min(TakeOffProbeMs, session.TimeOutMs()),
                                     session.TimeOutMs());
        if (TSession::StopSignal())
            return TWaitEnd::Stopped;
        if (heard < 0)
            return TWaitEnd::PortGone;
        if (heard == 0) {
            if (Clock::now() - lastHeard >= std::chrono::milliseconds(settleMs))
                return TWaitEnd::Done;
            continue;
        }
        lastHeard = Clock::now();
        // Something answers: the servo just recorded, still on, or another put on before the
        // line fell quiet for the settle time, which is told by what it holds.
        const TExchangeResult read = ReadServoSetting(session.Link(), session.TimeOutMs());
        if (TSession::StopSignal())
            return TWaitEnd::Stopped;
        if (read.Verdict.Kind == TVerdictKind::LineGone)
            return TWaitEnd::PortGone;
        if (read.Count > 1) // beyond the echo: a read that heard nothing leaves the quiet counting
            lastHeard = Clock::now();
        if (!Whole(read))
            continue;
        const TDravin held = HeldSetting(read.Block);
        const auto same = [&](const TDravin &setting) { return SameSetting(held, setting); };
        if (std::none_of(itsSettings.begin(), itsSettings.end(), same)) {
            next = {held, DescribeOutOfRange(read.Block)};
            return TWaitEnd::NewServo;
        }
        if (tellUnsure)
            tellUnsure();
    }
}
