// Frames and checksum of the servo protocol.
#include "Protocol.h"

#include <algorithm>
#include <numeric>

namespace servosim {

Block FactorySetting() {
    // Byte 0 is the mode byte, here kModeProgram, so a fresh servo reads back a block in program
    // mode.
    return {kModeProgram, 0x01, 0x01, 0x05, 0x01, 0x01, 0x05, 0x00, 0x07, 0xD0, 0x03, 0xE8};
}

std::uint8_t CheckSum(const Block &block) {
    // Summing into an unsigned avoids wrapping at each step, and the cast keeps the low byte, e.g.
    // a total of 0x1F3 gives 0xF3.
    return static_cast<std::uint8_t>(std::accumulate(block.begin(), block.end(), 0u));
}

Bytes ReadAnswer(const Block &block) {
    Bytes answer(block.begin(), block.end());
    answer.push_back(CheckSum(block));
    return answer;
}

Bytes Frame(std::uint8_t firstByte, const Block &block, bool rightChecksum) {
    Bytes frame(kFrameSize);
    frame[0] = firstByte;
    std::copy(block.begin(), block.end(), frame.begin() + 1);
    // The wrong checksum wraps too: 0xFF plus one becomes 0x00, which still differs from the right
    // one.
    frame[13] = static_cast<std::uint8_t>(CheckSum(block) + (rightChecksum ? 0 : 1));
    return frame;
}

Block WithMode(Block block, std::uint8_t mode) {
    block[0] = mode;
    return block;
}

Bytes Garbage(std::size_t count) {
    count = std::min(count, kMaxGarbage);
    static constexpr std::array<std::uint8_t, 6> pattern{0xFF, 0x00, 0xAA, 0x55, 0xF0, 0x0F};
    Bytes bytes(count);
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = pattern[i % pattern.size()];
    return bytes;
}

} // namespace servosim
