// The servo's wire protocol as the simulated devices speak it: constants, the 12-byte parameter
// block, its checksum and the frames built from it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace servosim {

using Block = std::array<std::uint8_t, 12>;
using Bytes = std::vector<std::uint8_t>;

inline constexpr std::uint8_t kCmdRead = 0xC5;
inline constexpr std::uint8_t kCmdWrite = 0xD5;
inline constexpr std::uint8_t kModeProgram = 0x5A;
inline constexpr std::uint8_t kModeErase = 0x00;
inline constexpr std::uint8_t kAck = 0x06;
// Our servo refuses a program frame whose checksum is wrong with this byte rather than Ack, so a
// corrupted frame is never reported to the host as stored.
inline constexpr std::uint8_t kNak = 0x15;

// Length of a program frame and of a controller frame: command byte, block, checksum.
inline constexpr std::size_t kFrameSize = 14;

// The setting a new simulated servo holds and an erase frame restores.
Block FactorySetting();

// Sum of the 12 block bytes modulo 256, not complemented.
std::uint8_t CheckSum(const Block &block);

// The 13 bytes a servo puts after the echo of a read request: the block, then its checksum.
Bytes ReadAnswer(const Block &block);

// firstByte, the block and the checksum (plus one when rightChecksum is false): 14 bytes.
Bytes Frame(std::uint8_t firstByte, const Block &block, bool rightChecksum = true);

// A copy of block with its mode byte (byte 0) replaced.
Block WithMode(Block block, std::uint8_t mode);

// The filler that faults put on the line (noise, surplus answer bytes): a fixed pattern, so tests
// can name the exact bytes, that never holds CmdRead, CmdWrite or Ack. At most kMaxGarbage bytes,
// so a careless fault parameter cannot exhaust memory.
inline constexpr std::size_t kMaxGarbage = 4096;
Bytes Garbage(std::size_t count);

} // namespace servosim
