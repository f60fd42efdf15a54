#include "Exchanges.h"

#include <algorithm>
#include <array>

namespace {
// Three character times at 1200 bit/s: longer than the pause between two bytes of one answer,
// so a line this long quiet carries no answer any more.
constexpr int QuietGapMs = 25;

// A request goes out only on a quiet line: the purge drops only what has come in already, and a
// request sent into the tail of an earlier answer or into noise would take that for its answer
// and every later one would be out of step. A line that never falls quiet within the time-out
// gets the request all the same, and the answer tells what it is.
// The bytes dropped, -1 for a line gone.
int QuietLine(TByteLink &Link, int TimeOutMs) {
    const int dropped = Link.DrainUntilQuiet(QuietGapMs, TimeOutMs);
    if (dropped >= 0)
        Link.PurgeReceive();
    return dropped;
}

// An answer not whole at the time-out whose bytes are still coming in is a slow answer, not a
// garbled one. A slow device spaces its bytes far wider than the line does: still coming in
// means a byte within this long of the last.
constexpr int LateGapMs = 120;

TVerdict LateOr(TVerdict verdict, TByteLink &Link, int n, int echoSize, int size, int TimeOutMs) {
    // Nothing, or just the echo's length (right or garbled), is no answer under way.
    if (verdict.Accepted || n <= 0 || n == echoSize || n >= size)
        return verdict;
    if (Link.DrainUntilQuiet(LateGapMs, TimeOutMs) > 0)
        verdict.Kind = TVerdictKind::Late;
    return verdict;
}

// The outcome, told to the link (a trace writes it beside the bytes).
TExchangeResult Told(TByteLink &Link, TExchangeResult result) {
    Link.Judged(result.Verdict.Kind);
    return result;
}

TExchangeResult Gone() {
    return {JudgeServoRead(-1, nullptr), -1, {}};
}

// Block at offset 1 of a read answer and of a controller frame; also kept when a value in it is
// out of range, so the failure can name that value.
TExchangeResult Taken(TVerdict verdict, int n, const std::uint8_t *frame) {
    TExchangeResult result{verdict, n, {}};
    if (verdict.Accepted || verdict.Kind == TVerdictKind::OutOfRange)
        result.Block = BlockAt(frame, 1);
    return result;
}
} // namespace

TExchangeResult ReadServoSetting(TByteLink &Link, int TimeOutMs) {
    std::array<std::uint8_t, ServoReadAnswerSize> answer{};
    const int size = static_cast<int>(answer.size());
    if (QuietLine(Link, TimeOutMs) < 0)
        return Told(Link, Gone());
    Link.Send(std::string(1, static_cast<char>(CmdRead)));
    const int n = Link.Receive(answer.data(), size, TimeOutMs);
    return Told(Link, Taken(LateOr(JudgeServoRead(n, answer.data()), Link, n, 1, size, TimeOutMs),
                            n, answer.data()));
}

int ProbeServo(TByteLink &Link, int WaitMs, int TimeOutMs) {
    const int dropped = QuietLine(Link, TimeOutMs);
    if (dropped < 0)
        return -1;
    std::array<std::uint8_t, 2> echoAndFirst{};
    Link.Send(std::string(1, static_cast<char>(CmdRead)));
    const int n = Link.Receive(echoAndFirst.data(), static_cast<int>(echoAndFirst.size()), WaitMs);
    if (n < 0)
        return -1;
    return dropped + std::max(0, n - 1);
}

TExchangeResult ProgramServoSetting(TByteLink &Link, const TDravin &Set, int TimeOutMs) {
    std::array<std::uint8_t, ServoProgramAnswerSize> answer{};
    const int size = static_cast<int>(answer.size());
    const std::string frame = ProgramFrame(Set);
    if (QuietLine(Link, TimeOutMs) < 0)
        return Told(Link, Gone());
    Link.Send(frame);
    const int n = Link.Receive(answer.data(), size, TimeOutMs);
    const TVerdict verdict =
        JudgeServoProgram(n, answer.data(), reinterpret_cast<const std::uint8_t *>(frame.data()));
    return Told(Link,
                {LateOr(verdict, Link, n, ServoProgramAnswerSize - 1, size, TimeOutMs), n, {}});
}

TExchangeResult ReadControllerSetting(TByteLink &Link, int TimeOutMs) {
    std::array<std::uint8_t, ControllerFrameSize> frame{};
    Link.PurgeReceive();
    const int n = Link.Receive(frame.data(), static_cast<int>(frame.size()), TimeOutMs);
    const TVerdict verdict = JudgeControllerFrame(n, frame.data());
    if (verdict.Accepted) {
        // Nothing of ours may go out ahead of the acknowledge.
        Link.PurgeTransmit();
        Link.Send(std::string(1, static_cast<char>(Ack)));
    }
    return Told(Link, Taken(verdict, n, frame.data()));
}

TExchangeResult ProgramControllerSetting(TByteLink &Link, const TDravin &Set, int TimeOutMs) {
    const std::string answer = BlockWithCheckSum(Set);
    std::uint8_t request = 0;
    Link.PurgeReceive();
    const int n = Link.Receive(&request, 1, TimeOutMs);
    const TVerdict verdict = JudgeControllerRequest(n, &request);
    if (verdict.Accepted)
        Link.Send(answer);
    return Told(Link, {verdict, n, {}});
}
