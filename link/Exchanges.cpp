#include "Exchanges.h"

#include <algorithm>
#include <array>
#include <chrono>

namespace {
// Three character times at 1200 bit/s: longer than the pause between two bytes of one answer,
// so a line this long quiet carries no answer any more.
constexpr int QuietGapMs = 25;

using Clock = std::chrono::steady_clock;

int MsLeft(Clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, left.count()));
}

// What the wait for a quiet line found: the bytes dropped (-1 for a line gone), and whether the
// line fell quiet before the exchange's deadline.
struct TQuiet {
    int Dropped = 0;
    bool Fell = false;
};

// A request goes out only on a quiet line: the purge drops only what has come in already, and a
// request sent into the tail of an earlier answer or into noise would take that for its answer
// and every later one would be out of step. The wait shares the exchange's deadline with the
// answer, so a line that never falls quiet costs one time-out, not two; it gets no request.
TQuiet QuietLine(TByteLink &Link, Clock::time_point deadline) {
    const int dropped = Link.DrainUntilQuiet(QuietGapMs, MsLeft(deadline));
    if (dropped < 0)
        return {dropped, false};
    Link.PurgeReceive();
    return {dropped, Clock::now() < deadline};
}

// The wait for the answer: its whole time-out from the request, as long as that ends within
// three character times of the exchange's deadline. A quiet line's wait for quiet takes no more
// than that, so it costs a healthy servo nothing; a line that fell quiet only late has spent its
// time-out on noise, and its answer has what is left.
int AnswerWaitMs(Clock::time_point deadline, int TimeOutMs) {
    return std::min(TimeOutMs, MsLeft(deadline + std::chrono::milliseconds(QuietGapMs)));
}

// A line still not quiet at the deadline carried noise where the echo belongs; nothing was sent.
// The count stays below an answer's size: however much noise came, none of it was an answer.
TVerdict NoQuiet(int dropped, int answerSize, int &count) {
    count = std::min(dropped, answerSize - 1);
    return {TextCommunicationFailed, TVerdictKind::WrongEcho};
}

// An answer not whole at the time-out is a slow one, not a garbled one, when it began with the
// echo of the request (the judge calls nothing else a short answer) and its last byte came within
// this long of the time-out: a slow device spaces its bytes far wider than the line does. The link
// knows when it last heard a byte, so telling it costs no wait past the time-out.
constexpr auto LateGap = std::chrono::milliseconds(120);

TVerdict LateOr(TVerdict verdict, const TByteLink &Link) {
    if (verdict.Kind == TVerdictKind::WrongLength && Clock::now() - Link.LastHeard() < LateGap)
        verdict.Kind = TVerdictKind::Late;
    return verdict;
}

// The time `count` bytes take on the line at 1200 bit/s (10 bits each), rounded up.
int LineTimeMs(std::size_t count) {
    return static_cast<int>((count * 10 * 1000 + 1199) / 1200);
}

// Our answer to the universal controller has gone out once it has had its time on the line with
// the line still there: a connection closed or reset meanwhile took none of it. What comes in
// meanwhile is the next exchange's to purge.
bool WentOut(TByteLink &Link, const std::string &bytes) {
    if (!Link.Send(bytes))
        return false;
    std::array<std::uint8_t, 64> scrap{};
    return Link.Receive(scrap.data(), static_cast<int>(scrap.size()), LineTimeMs(bytes.size())) >=
           0;
}

TVerdict NotSent() {
    return {TextCommunicationFailed, TVerdictKind::NotSent};
}

std::string ReadRequest() {
    return std::string(1, static_cast<char>(CmdRead));
}

// ReadAtOnce's word for "something other than the echo came first".
constexpr int AskAgain = -2;

// What follows an echo: the answer's first byte within `beginMs`, the rest by `end`.
int ReceiveAfterEcho(TByteLink &Link, std::uint8_t *buffer, int size, int beginMs,
                     Clock::time_point end) {
    const int first = Link.Receive(buffer, 1, std::min(beginMs, MsLeft(end)));
    if (first < 1)
        return first;
    const int rest = Link.Receive(buffer + 1, size - 1, MsLeft(end));
    return rest < 0 ? -1 : 1 + rest;
}

// Receives the echo of a request and up to `size` - 1 bytes after it within `waitMs`, but gives
// up when the answer's first byte has not come `beginMs` after the echo: the answer has not
// begun. The echo itself has the whole wait, since a line far away (a port server) brings it
// late and a line with the adapter on echoes at once anyway. The count received, -1 for a line
// gone.
int ReceiveOnceBegun(TByteLink &Link, std::uint8_t *buffer, int size, int beginMs, int waitMs) {
    if (beginMs >= waitMs)
        return Link.Receive(buffer, size, waitMs);
    const auto end = Clock::now() + std::chrono::milliseconds(waitMs);
    const int echo = Link.Receive(buffer, 1, waitMs);
    if (echo < 1)
        return echo;
    const int rest = ReceiveAfterEcho(Link, buffer + 1, size - 1, beginMs, end);
    return rest < 0 ? -1 : 1 + rest;
}

// A line silent since it was opened has said nothing that could be taken for an answer, so the
// read request goes out at once, without three character times of quiet first, and its echo is
// judged strictly: the first byte back must be the request itself. After anything else (noise,
// the tail of an answer from before the open) the caller asks again on a quiet line; a read
// changes nothing in the servo, so asking twice is harmless. The answer's first byte must come
// within `BeginMs` of the echo. The count received, -1 for a line gone, or AskAgain.
int ReadAtOnce(TByteLink &Link, std::uint8_t *answer, int size, int TimeOutMs, int BeginMs,
               Clock::time_point deadline) {
    Link.Send(ReadRequest());
    // The whole time-out for the echo, as any request waits for its answer; the answer's first
    // byte within `BeginMs` of it, the rest in what is left.
    const int first = Link.Receive(answer, 1, TimeOutMs);
    if (first <= 0)
        return first;
    if (answer[0] != CmdRead)
        return AskAgain;
    const int rest = BeginMs >= TimeOutMs
                         ? Link.Receive(answer + 1, size - 1, MsLeft(deadline))
                         : ReceiveAfterEcho(Link, answer + 1, size - 1, BeginMs, deadline);
    return rest < 0 ? -1 : 1 + rest;
}

// The outcome, told to the link (a trace writes it beside the bytes); a line lost keeps why.
TExchangeResult Told(TByteLink &Link, TExchangeResult result) {
    if (result.Verdict.Kind == TVerdictKind::LineGone ||
        result.Verdict.Kind == TVerdictKind::NotSent)
        result.Lost = Link.LineLost();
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
    if (verdict.Accepted() || verdict.Kind == TVerdictKind::OutOfRange)
        result.Block = BlockAt(frame, 1);
    return result;
}

// A read whose answer must have begun `BeginMs` after the request's echo; at the time-out or
// beyond, a read that waits its whole time-out for the answer.
TExchangeResult ReadServo(TByteLink &Link, int TimeOutMs, int BeginMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(TimeOutMs);
    std::array<std::uint8_t, ServoReadAnswerSize> answer{};
    const int size = static_cast<int>(answer.size());
    int n = AskAgain;
    bool heard = false; // something other than the echo came back first
    if (Link.SilentSinceOpen()) {
        n = ReadAtOnce(Link, answer.data(), size, TimeOutMs, BeginMs, deadline);
        heard = n == AskAgain;
    }
    if (n == AskAgain) {
        // Asked again after a wrong echo, it has what is left of the time-out.
        const TQuiet quiet = QuietLine(Link, deadline);
        if (quiet.Dropped < 0)
            return Told(Link, Gone());
        if (!quiet.Fell) {
            TExchangeResult result;
            result.Verdict = NoQuiet(quiet.Dropped, size, result.Count);
            return Told(Link, result);
        }
        // Bytes heard before the request may be the answer of a servo that began it only after
        // an earlier read gave up: this one has its whole time-out, so such a servo is found a
        // read later, never missed for good.
        const int beginMs = heard || quiet.Dropped > 0 ? TimeOutMs : BeginMs;
        Link.Send(ReadRequest());
        n = ReceiveOnceBegun(Link, answer.data(), size, beginMs, AnswerWaitMs(deadline, TimeOutMs));
    }
    return Told(Link, Taken(LateOr(JudgeServoRead(n, answer.data()), Link), n, answer.data()));
}
} // namespace

TExchangeResult ReadServoSetting(TByteLink &Link, int TimeOutMs) {
    return ReadServo(Link, TimeOutMs, TimeOutMs);
}

TExchangeResult ReadServoSettingIfAnswering(TByteLink &Link, int AnswerStartMs, int TimeOutMs) {
    return ReadServo(Link, TimeOutMs, AnswerStartMs);
}

int ProbeServo(TByteLink &Link, int WaitMs, int TimeOutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(TimeOutMs);
    const TQuiet quiet = QuietLine(Link, deadline);
    if (quiet.Dropped < 0)
        return -1;
    // A line that never fell quiet has been heard: that is all a probe asks.
    if (!quiet.Fell)
        return quiet.Dropped;
    std::array<std::uint8_t, 2> echoAndFirst{};
    Link.Send(ReadRequest());
    const int n = Link.Receive(echoAndFirst.data(), static_cast<int>(echoAndFirst.size()),
                               AnswerWaitMs(deadline, WaitMs));
    if (n < 0)
        return -1;
    return quiet.Dropped + std::max(0, n - 1);
}

TExchangeResult ProgramServoSetting(TByteLink &Link, const TDravin &Set, int TimeOutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(TimeOutMs);
    std::array<std::uint8_t, ServoProgramAnswerSize> answer{};
    const int size = static_cast<int>(answer.size());
    const std::string frame = ProgramFrame(Set);
    const TQuiet quiet = QuietLine(Link, deadline);
    if (quiet.Dropped < 0)
        return Told(Link, Gone());
    TExchangeResult result;
    if (!quiet.Fell) {
        result.Verdict = NoQuiet(quiet.Dropped, size, result.Count);
        return Told(Link, result);
    }
    result.FrameSent = Link.Send(frame);
    result.Count = Link.Receive(answer.data(), size, AnswerWaitMs(deadline, TimeOutMs));
    result.Verdict = LateOr(JudgeServoProgram(result.Count, answer.data(),
                                              reinterpret_cast<const std::uint8_t *>(frame.data())),
                            Link);
    return Told(Link, result);
}

TExchangeResult ReadControllerSetting(TByteLink &Link, int TimeOutMs) {
    std::array<std::uint8_t, ControllerFrameSize> frame{};
    Link.PurgeReceive();
    const int n = Link.Receive(frame.data(), static_cast<int>(frame.size()), TimeOutMs);
    TVerdict verdict = JudgeControllerFrame(n, frame.data());
    if (verdict.Accepted()) {
        // Nothing of ours may go out ahead of the acknowledge.
        Link.PurgeTransmit();
        // Unacknowledged, the controller takes its setting as not handed over: nor is it taken.
        if (!WentOut(Link, std::string(1, static_cast<char>(Ack))))
            verdict = NotSent();
    }
    return Told(Link, Taken(verdict, n, frame.data()));
}

TExchangeResult ProgramControllerSetting(TByteLink &Link, const TDravin &Set, int TimeOutMs) {
    const std::string answer = BlockWithCheckSum(Set);
    std::uint8_t request = 0;
    Link.PurgeReceive();
    const int n = Link.Receive(&request, 1, TimeOutMs);
    TVerdict verdict = JudgeControllerRequest(n, &request);
    if (verdict.Accepted() && !WentOut(Link, answer))
        verdict = NotSent();
    return Told(Link, {verdict, n, {}});
}
