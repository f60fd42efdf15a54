// Faults the simulated servo can be told to show. A fault is a mode: it shapes every following
// exchange until another one (or Fault::None) is set.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace servosim {

// "Answer" below means the bytes the servo adds after the echo of a request: 13 for a read
// request (block and checksum), 1 for a program frame (Ack). The echo is never counted in it.
enum class Fault {
    None,
    Silence,       // absent device: no echo, no answer, nothing stored
    EchoOnly,      // absent device on a looped line: the echo only, nothing stored
    MissOnce,      // a lost poll: the next read request gets no echo and no answer, then
                   // Fault::None is in force; program frames before it are served as usual
    ShortAnswer,   // param: answer bytes sent before stopping (default 6)
    LongAnswer,    // param: surplus bytes after the answer (default 3)
    WrongChecksum, // read answers carry checksum + 1; program answers are untouched
    WrongAck,      // param: the byte sent in place of the program answer (default 0x15)
    Noise,         // param: garbage bytes ahead of the echo of a request (default 3)
    SlowBytes, // param: ms from one answer byte to the next (default 100); the echo keeps line pace
    LateAnswer, // param: ms from the echo to the answer's first byte (default 40); the rest keeps
                // line pace
    HangUpMidAnswer, // param: answer bytes sent before the line is removed (default 5)
    KeepsSetting,    // acknowledges a program frame as usual but keeps the setting it had
};

// A fault and its parameter; a negative parameter stands for the fault's default.
struct FaultSetting {
    Fault fault = Fault::None;
    int param = -1;

    // The parameter in force: param, or the fault's default when param is negative.
    int Param() const;
};

// Lower-case names as the program's console takes them ("short", "hangup-mid", ...).
std::optional<Fault> FaultFromName(std::string_view name);
std::string FaultName(Fault fault);

} // namespace servosim
