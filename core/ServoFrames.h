// The bytes that carry a servo setting on the line: constants, the 12-byte parameter block,
// its checksum and the frames built from it. No window needed.
#pragma once

#include "SettingSink.h"
#include "TDravin.h"

#include <array>
#include <cstdint>
#include <string>

constexpr std::uint8_t CmdRead = 0xC5;
constexpr std::uint8_t CmdWrite = 0xD5;
constexpr std::uint8_t ModeProgram = 0x5A;
constexpr std::uint8_t ModeErase = 0x00;
constexpr std::uint8_t Ack = 0x06;

using ParameterBlock = std::array<std::uint8_t, 12>;

// Sum of the 12 block bytes modulo 256.
int CalcCheckSum(const ParameterBlock &Block);
ParameterBlock BuildParameterBlock(const TDravin &Set);
// The values a block carries (bytes 0 and 7 are not part of the setting).
TIncomingSetting SettingInBlock(const ParameterBlock &Block);
// Hands the block's values to the setters.
void StoreParameterBlock(TSettingSink &Sink, const ParameterBlock &Block);

// Block taken from a received frame at the given offset (the caller has checked the length).
ParameterBlock BlockAt(const std::uint8_t *Frame, int Offset);

// CmdWrite, block, checksum: 14 bytes; the mode byte follows EraseMode.
std::string ProgramFrame(const TDravin &Set);
// Block and checksum without a command byte: what a servo returns after a read request.
std::string BlockWithCheckSum(const TDravin &Set);
