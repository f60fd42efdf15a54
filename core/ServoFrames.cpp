/*
 * Converts a setting to the device's parameter block and back, taking each value's offset and
 * width from the setting table, and adds a byte-sum checksum. A program frame is the write
 * command, the block and its checksum. A received block is read back in setup-line order.
 */
#include "ServoFrames.h"

int CalcCheckSum(const ParameterBlock &Block) {
    unsigned sum = 0;
    for (std::uint8_t b : Block)
        sum += b;
    // The sum is taken modulo 256: block bytes 0x80 and 0x90 give 0x10.
    return static_cast<int>(sum & 0xFF);
}

// Byte 0 is the mode and byte 7 is always 0; the table places every value.
ParameterBlock BuildParameterBlock(const TDravin &Set) {
    // Value-initialised, so any byte that no table entry places stays 0.
    ParameterBlock block{};
    block[0] = Set.EraseMode ? ModeErase : ModeProgram;
    for (int i = 0; i < SettingValueCount; ++i) {
        const TSettingValue &value = SettingTable[i];
        const std::int32_t v = SettingValue(Set, i);
        const auto at = static_cast<std::size_t>(value.BlockOffset);
        if (value.BlockBytes == 1) {
            block[at] = static_cast<std::uint8_t>(v & 0xFF);
        } else if (value.BlockBytes == 2) {
            // Two-byte values go high byte first: 300 gives 1, then 44.
            block[at] = static_cast<std::uint8_t>((v / 256) & 0xFF);
            block[at + 1] = static_cast<std::uint8_t>((v % 256) & 0xFF);
        }
    }
    return block;
}

TIncomingSetting SettingInBlock(const ParameterBlock &Block) {
    TSettingLineValues values{};
    for (int line = 0; line < SetupLineCount; ++line) {
        const TSettingValue &value = SettingTable[ValueOnLine(line)];
        const auto at = static_cast<std::size_t>(value.BlockOffset);
        // Each line's value is read back at the same offset and width it is written with.
        values[static_cast<std::size_t>(line)] =
            value.BlockBytes == 2 ? Block[at] * 256 + Block[at + 1] : Block[at];
    }
    return FromLineOrder(values);
}

void StoreParameterBlock(TSettingSink &Sink, const ParameterBlock &Block) {
    StoreSetting(Sink, SettingInBlock(Block));
}

ParameterBlock BlockAt(const std::uint8_t *Frame, int Offset) {
    ParameterBlock block;
    // Frame must hold at least Offset plus the block's size in bytes.
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = Frame[Offset + i];
    return block;
}

std::string BlockWithCheckSum(const TDravin &Set) {
    const ParameterBlock block = BuildParameterBlock(Set);
    std::string bytes(block.begin(), block.end());
    bytes.push_back(static_cast<char>(CalcCheckSum(block)));
    return bytes;
}

std::string ProgramFrame(const TDravin &Set) {
    return static_cast<char>(CmdWrite) + BlockWithCheckSum(Set);
}
