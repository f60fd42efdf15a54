// The servo's behaviour on the line, free of any I/O: it takes the bytes the host sends, one at a
// time with their arrival time, and says what the servo puts on the line in reply.
#pragma once

#include "Fault.h"
#include "LineSchedule.h"
#include "Protocol.h"

#include <vector>

namespace servosim {

class ServoDevice {
public:
    // A program frame whose bytes are further apart than frameGap is dropped unanswered.
    explicit ServoDevice(Clock::duration frameGap) : frameGap_(frameGap) {}

    // One received byte; appends to `out` what goes on the line because of it.
    void Receive(std::uint8_t byte, Clock::time_point at, std::vector<Emit> &out);
    // Forgets a partly received frame (line removed, role changed).
    void ResetFrame() { frame_.clear(); }

    void SetFault(FaultSetting fault) { fault_ = fault; }
    FaultSetting CurrentFault() const { return fault_; }
    const Block &Setting() const { return setting_; }
    void SetSetting(const Block &block) { setting_ = block; }
    // Requests answered (faults that shape the answer included; Silence, EchoOnly and a request
    // MissOnce drops answer none).
    int Answered() const { return answered_; }

private:
    void AnswerProgramFrame(std::vector<Emit> &out);
    void PutAnswer(Bytes answer, std::vector<Emit> &out);

    Clock::duration frameGap_;
    FaultSetting fault_;
    Block setting_ = FactorySetting();
    Bytes frame_; // program frame received so far; empty between frames
    Clock::time_point lastByteAt_{};
    int answered_ = 0;
};

} // namespace servosim
