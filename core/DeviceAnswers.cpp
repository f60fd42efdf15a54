#include "DeviceAnswers.h"

#include "ServoFrames.h"
#include "SettingModel.h"
#include "Translatable.h"

#include <algorithm>

// The window shows them in the user's language (context "Status").
const char *const TextReadComplete = QT_TRANSLATE_NOOP("Status", "Read Complete");
const char *const TextCompletion = QT_TRANSLATE_NOOP("Status", "completion");
const char *const TextCommunicationFailed = QT_TRANSLATE_NOOP("Status", "Communication failed");
const char *const TextNoAnswerServo =
    QT_TRANSLATE_NOOP("Status", "Please check connection of a cable or a power supply of Servo");
const char *const TextNoAnswerController = QT_TRANSLATE_NOOP(
    "Status", "Please check connection of a cable or a power supply of universal controller");

namespace {
// Block at offset 1, checksum at offset 13: the layout of a read answer and a controller frame.
// A right checksum is not enough: a setting is taken only when every value in it is one its
// setter takes as it is, so nothing is stored that neither the device nor the user had.
TVerdictKind SettingFault(const std::uint8_t *bytes) {
    const ParameterBlock block = BlockAt(bytes, 1);
    if (CalcCheckSum(block) != bytes[13])
        return TVerdictKind::BadChecksum;
    if (FirstValueOutOfRange(SettingInBlock(block)) >= 0)
        return TVerdictKind::OutOfRange;
    return TVerdictKind::Accepted;
}

TVerdict Failed(TVerdictKind kind) {
    return {TextCommunicationFailed, kind};
}

// A count that is neither the whole answer nor nothing: -1 for a line that is gone.
TVerdictKind ShortOrGone(int n) {
    return n < 0 ? TVerdictKind::LineGone : TVerdictKind::WrongLength;
}

// The fixed text goes by the count (nothing, or the echo's length); the kind says what the echo
// tells: the line joined and the servo silent, nothing joined at all, or the echo garbled.
TVerdict Silent(int n, const std::uint8_t *bytes, const std::uint8_t *sent) {
    const TVerdictKind kind = n == 0                              ? TVerdictKind::NoEcho
                              : std::equal(sent, sent + n, bytes) ? TVerdictKind::EchoOnly
                                                                  : TVerdictKind::WrongEcho;
    return {TextNoAnswerServo, kind};
}
} // namespace

TVerdict JudgeServoRead(int n, const std::uint8_t *bytes) {
    const std::uint8_t request = CmdRead;
    if (n == 0 || n == 1) // nothing, or only as long as our own request byte
        return Silent(n, bytes, &request);
    // The answer starts with our own request coming back over the shared line: bytes that do
    // not are no answer of any length.
    if (n > 0 && bytes[0] != CmdRead)
        return Failed(TVerdictKind::WrongEcho);
    if (n != ServoReadAnswerSize)
        return Failed(ShortOrGone(n));
    if (const TVerdictKind fault = SettingFault(bytes); fault != TVerdictKind::Accepted)
        return Failed(fault);
    return {TextReadComplete, TVerdictKind::Accepted};
}

TVerdict JudgeServoProgram(int n, const std::uint8_t *bytes, const std::uint8_t *frame) {
    if (n == 0 || n == ServoProgramAnswerSize - 1) // nothing, or only as long as our own frame
        return Silent(n, bytes, frame);
    // Noise ahead of the echo pushes another byte into the place of the acknowledge: that is
    // no refusal, and a part of an answer that is not the echo's start is no answer.
    if (n > 0 && !std::equal(bytes, bytes + std::min(n, ServoProgramAnswerSize - 1), frame))
        return Failed(TVerdictKind::WrongEcho);
    if (n != ServoProgramAnswerSize)
        return Failed(ShortOrGone(n));
    if (bytes[14] != Ack)
        return Failed(TVerdictKind::Refused);
    return {TextCompletion, TVerdictKind::Accepted};
}

TVerdict JudgeControllerFrame(int n, const std::uint8_t *bytes) {
    if (n == 0 || n == 1)
        return {TextNoAnswerController, TVerdictKind::NoAnswer};
    if (n != ControllerFrameSize)
        return Failed(ShortOrGone(n));
    if (const TVerdictKind fault = SettingFault(bytes); fault != TVerdictKind::Accepted)
        return Failed(fault);
    if (bytes[1] == ModeErase)
        return Failed(TVerdictKind::Refused);
    return {TextReadComplete, TVerdictKind::Accepted};
}

TVerdict JudgeControllerRequest(int n, const std::uint8_t *bytes) {
    if (n < 0)
        return {TextNoAnswerServo, TVerdictKind::LineGone};
    if (n != 1) // the controller program exchange words a silence as the servo's
        return {TextNoAnswerServo, TVerdictKind::NoAnswer};
    if (bytes[0] != CmdRead)
        return Failed(TVerdictKind::Refused);
    return {TextCompletion, TVerdictKind::Accepted};
}
