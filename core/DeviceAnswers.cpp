#include "DeviceAnswers.h"

#include "ServoFrames.h"
#include "SettingModel.h"

const char *const TextReadComplete = "Read Complete";
const char *const TextCompletion = "completion";
const char *const TextCommunicationFailed = "Communication failed";
const char *const TextNoAnswerServo =
    "Please check connection of a cable or a power supply of Servo";
const char *const TextNoAnswerController =
    "Please check connection of a cable or a power supply of universal controller";

namespace {
// Block at offset 1, checksum at offset 13: the layout of a read answer and a controller frame.
// A right checksum is not enough: a setting is taken only when every value in it is one its
// setter takes as it is, so nothing is stored that neither the device nor the user had.
bool CarriesWholeSetting(const std::uint8_t *bytes) {
    const ParameterBlock block = BlockAt(bytes, 1);
    return CalcCheckSum(block) == bytes[13] && FirstValueOutOfRange(SettingInBlock(block)) < 0;
}
} // namespace

TVerdict JudgeServoRead(int n, const std::uint8_t *bytes) {
    if (n == 0 || n == 1) // nothing, or only our own request byte
        return {false, TextNoAnswerServo};
    // The answer starts with our own request coming back over the shared line.
    if (n != ServoReadAnswerSize || bytes[0] != CmdRead || !CarriesWholeSetting(bytes))
        return {false, TextCommunicationFailed};
    return {true, TextReadComplete};
}

TVerdict JudgeServoProgram(int n, const std::uint8_t *bytes) {
    if (n == 0 || n == ServoProgramAnswerSize - 1) // nothing, or only our own frame
        return {false, TextNoAnswerServo};
    if (n == ServoProgramAnswerSize && bytes[14] == Ack)
        return {true, TextCompletion};
    return {false, TextCommunicationFailed};
}

TVerdict JudgeControllerFrame(int n, const std::uint8_t *bytes) {
    if (n == 0 || n == 1)
        return {false, TextNoAnswerController};
    if (n != ControllerFrameSize || !CarriesWholeSetting(bytes) || bytes[1] == ModeErase)
        return {false, TextCommunicationFailed};
    return {true, TextReadComplete};
}

TVerdict JudgeControllerRequest(int n, const std::uint8_t *bytes) {
    if (n != 1) // the controller program exchange words a silence as the servo's
        return {false, TextNoAnswerServo};
    if (bytes[0] != CmdRead)
        return {false, TextCommunicationFailed};
    return {true, TextCompletion};
}
