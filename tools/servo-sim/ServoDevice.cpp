// Parsing of the host's frames and the servo's answers, faults applied.
#include "ServoDevice.h"

#include <algorithm>

namespace servosim {

namespace {

// Every byte gets the same spacing, and the third field is false here; only the echoed host byte
// sets it to true.
void PutBytes(const Bytes &bytes, std::vector<Emit> &out, Clock::duration spacing = {}) {
    for (std::uint8_t b : bytes)
        out.push_back({Emit::Kind::Byte, b, false, spacing});
}

} // namespace

void ServoDevice::Receive(std::uint8_t byte, Clock::time_point at, std::vector<Emit> &out) {
    // The gap is measured even under Silence, because lastByteAt_ is updated before any fault
    // returns.
    if (!frame_.empty() && at - lastByteAt_ > frameGap_)
        frame_.clear(); // the host gave up on that frame; this byte starts afresh
    lastByteAt_ = at;

    if (fault_.fault == Fault::Silence)
        return;
    // Only a read command outside a frame is dropped, and the fault is then cleared, so the next
    // read is answered.
    if (fault_.fault == Fault::MissOnce && frame_.empty() && byte == kCmdRead) {
        fault_ = {}; // only this one request goes unheard
        return;
    }
    // The noise goes before the echo of a byte outside a frame, and only then.
    if (frame_.empty() && fault_.fault == Fault::Noise)
        PutBytes(Garbage(static_cast<std::size_t>(fault_.Param())), out);
    out.push_back({Emit::Kind::Byte, byte, true, {}});
    // Under EchoOnly, frame_ never grows, so no frame is ever answered.
    if (fault_.fault == Fault::EchoOnly)
        return;

    if (!frame_.empty()) {
        // Inside a program frame every byte is data, CmdRead included.
        frame_.push_back(byte);
        // 14 bytes are CmdWrite, the 12-byte block and the checksum.
        if (frame_.size() == kFrameSize)
            AnswerProgramFrame(out);
    } else if (byte == kCmdRead) {
        Bytes answer = ReadAnswer(setting_);
        if (fault_.fault == Fault::WrongChecksum)
            ++answer.back();
        PutAnswer(std::move(answer), out);
    } else if (byte == kCmdWrite) {
        // Any other byte outside a frame is echoed and otherwise ignored.
        frame_.push_back(byte);
    }
}

void ServoDevice::AnswerProgramFrame(std::vector<Emit> &out) {
    Block block;
    std::copy(frame_.begin() + 1, frame_.begin() + 13, block.begin());
    const bool intact = CheckSum(block) == frame_[13];
    // The frame is cleared before answering, so the next byte starts a new frame.
    frame_.clear();
    if (intact && fault_.fault != Fault::KeepsSetting)
        setting_ = block[0] == kModeErase ? FactorySetting() : block;
    std::uint8_t reply = intact ? kAck : kNak;
    if (fault_.fault == Fault::WrongAck)
        reply = static_cast<std::uint8_t>(fault_.Param());
    PutAnswer({reply}, out);
}

void ServoDevice::PutAnswer(Bytes answer, std::vector<Emit> &out) {
    // Counted before any fault shortens, delays or cuts the answer.
    ++answered_;
    const auto count = static_cast<std::size_t>(fault_.Param());
    switch (fault_.fault) {
    case Fault::ShortAnswer:
        // E.g. count 5 on a 13-byte read answer leaves its first 5 bytes.
        answer.resize(std::min(count, answer.size()));
        break;
    case Fault::LongAnswer: {
        const Bytes extra = Garbage(count);
        answer.insert(answer.end(), extra.begin(), extra.end());
        break;
    }
    case Fault::SlowBytes:
        PutBytes(answer, out, std::chrono::milliseconds(fault_.Param()));
        return;
    case Fault::LateAnswer:
        // Only the first byte is delayed; the rest follow it without extra spacing.
        out.push_back(
            {Emit::Kind::Byte, answer.front(), false, std::chrono::milliseconds(fault_.Param())});
        answer.erase(answer.begin());
        break;
    case Fault::HangUpMidAnswer:
        // The line is hung up after the first count bytes of the answer.
        answer.resize(std::min(count, answer.size()));
        PutBytes(answer, out);
        out.push_back({Emit::Kind::HangUp, 0, false, {}});
        return;
    default:
        break;
    }
    PutBytes(answer, out);
}

} // namespace servosim
