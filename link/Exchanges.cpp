#include "Exchanges.h"

#include <array>

namespace {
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
    Link.PurgeReceive();
    Link.Send(std::string(1, static_cast<char>(CmdRead)));
    const int n = Link.Receive(answer.data(), static_cast<int>(answer.size()), TimeOutMs);
    return Taken(JudgeServoRead(n, answer.data()), n, answer.data());
}

TExchangeResult ProgramServoSetting(TByteLink &Link, const TDravin &Set, int TimeOutMs) {
    std::array<std::uint8_t, ServoProgramAnswerSize> answer{};
    const std::string frame = ProgramFrame(Set);
    Link.PurgeReceive();
    Link.Send(frame);
    const int n = Link.Receive(answer.data(), static_cast<int>(answer.size()), TimeOutMs);
    return {JudgeServoProgram(n, answer.data()), n, {}};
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
    return Taken(verdict, n, frame.data());
}

TExchangeResult ProgramControllerSetting(TByteLink &Link, const TDravin &Set, int TimeOutMs) {
    const std::string answer = BlockWithCheckSum(Set);
    std::uint8_t request = 0;
    Link.PurgeReceive();
    const int n = Link.Receive(&request, 1, TimeOutMs);
    const TVerdict verdict = JudgeControllerRequest(n, &request);
    if (verdict.Accepted)
        Link.Send(answer);
    return {verdict, n, {}};
}
