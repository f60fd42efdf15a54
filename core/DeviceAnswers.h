// How the answers of a servo or a universal controller are judged: count and bytes in, outcome
// text and verdict out. Shared by the exchanges and their fuzz target; no port needed.
#pragma once

#include <cstdint>
#include <string>

extern const char *const TextReadComplete;
extern const char *const TextCompletion;
extern const char *const TextCommunicationFailed;
extern const char *const TextNoAnswerServo;
extern const char *const TextNoAnswerController;

constexpr int ServoReadAnswerSize = 14;    // request echo, block, checksum
constexpr int ServoProgramAnswerSize = 15; // frame echo, Ack
constexpr int ControllerFrameSize = 14;    // any byte, block, checksum

// What an exchange came to, for code to decide on; the status text is for the user.
enum class TVerdictKind {
    Accepted,
    NoEcho,      // a servo line gave nothing back, not even the echo: wiring, port, adapter
    EchoOnly,    // only the echo of the request came back: the line works, the servo is silent
    NoAnswer,    // the universal controller (no echo) sent nothing: cable, power, port
    LineGone,    // the port closed or its device went away
    WrongLength, // an answer, but cut short or running on
    Late,        // an answer still coming in when the time-out ran out: a slow device
    WrongEcho,   // bytes other than the request came back first: noise, bit rate, a device
    BadChecksum, // a whole answer whose checksum is wrong: noise, or a second device
    OutOfRange,  // a whole answer with a value its setter would not take
    Refused,     // the device said no: no Ack, an erase frame, another request byte
    NotSent,     // the line was lost before our answer to the universal controller went out
};

// Whether nothing came from the device itself (for code that treats every silence alike).
constexpr bool IsSilence(TVerdictKind kind) {
    return kind == TVerdictKind::NoEcho || kind == TVerdictKind::EchoOnly ||
           kind == TVerdictKind::NoAnswer;
}

struct TVerdict {
    const char *StatusText;
    TVerdictKind Kind;
    bool Accepted() const { return Kind == TVerdictKind::Accepted; }
};

// n is what Receive returned (-1 for a failed read); bytes holds at least n bytes.
TVerdict JudgeServoRead(int n, const std::uint8_t *bytes);
// `frame` is the program frame sent: its echo must start the answer.
TVerdict JudgeServoProgram(int n, const std::uint8_t *bytes, const std::uint8_t *frame);
TVerdict JudgeControllerFrame(int n, const std::uint8_t *bytes);
TVerdict JudgeControllerRequest(int n, const std::uint8_t *bytes);
