// The four device exchanges on CommX1: one request, one blocking read, a verdict. They never
// raise; the outcome is the result and the parameter set's StatusText.
#include "Dravin_u.h"

#include "DeviceAnswers.h"
#include "ServoFrames.h"

#include <array>

namespace {
bool Conclude(TDravin &Set, const TVerdict &verdict)
{
    Set.StatusText = verdict.StatusText;
    return verdict.Accepted;
}
} // namespace

bool TForm1::ReadServo(TDravin &Set)
{
    std::array<std::uint8_t, ServoReadAnswerSize> answer{};
    CommX1->PurgeReceive();
    CommX1->SendString(std::string(1, static_cast<char>(CmdRead)));
    const int n = CommX1->Receive(answer.data(), static_cast<int>(answer.size()));
    if (!Conclude(Set, JudgeServoRead(n, answer.data())))
        return false;
    StoreParameterBlock(*this, BlockAt(answer.data(), 1));
    return true;
}

bool TForm1::WriteServo(TDravin &Set)
{
    std::array<std::uint8_t, ServoProgramAnswerSize> answer{};
    const std::string frame = ProgramFrame(Set);
    CommX1->PurgeReceive();
    CommX1->SendString(frame);
    const int n = CommX1->Receive(answer.data(), static_cast<int>(answer.size()));
    return Conclude(Set, JudgeServoProgram(n, answer.data()));
}

bool TForm1::ReadController(TDravin &Set)
{
    std::array<std::uint8_t, ControllerFrameSize> frame{};
    CommX1->PurgeReceive();
    const int n = CommX1->Receive(frame.data(), static_cast<int>(frame.size()));
    if (!Conclude(Set, JudgeControllerFrame(n, frame.data())))
        return false;
    // The setting is taken only once its acknowledge is on its way.
    CommX1->PurgeTransmit();
    CommX1->SendChar(static_cast<char>(Ack));
    StoreParameterBlock(*this, BlockAt(frame.data(), 1));
    return true;
}

bool TForm1::WriteController(TDravin &Set)
{
    const std::string answer = BlockWithCheckSum(Set);
    std::uint8_t request = 0;
    CommX1->PurgeReceive();
    Set.StatusText = TextCompletion;
    const int n = CommX1->Receive(&request, 1);
    if (!Conclude(Set, JudgeControllerRequest(n, &request)))
        return false;
    CommX1->SendString(answer);
    return true;
}
