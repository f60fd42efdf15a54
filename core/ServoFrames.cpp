#include "ServoFrames.h"

int CalcCheckSum(const ParameterBlock &Block) {
    unsigned sum = 0;
    for (std::uint8_t b : Block)
        sum += b;
    return static_cast<int>(sum & 0xFF);
}

ParameterBlock BuildParameterBlock(const TDravin &Set) {
    const auto low = [](std::int32_t v) { return static_cast<std::uint8_t>(v & 0xFF); };
    return {Set.EraseMode ? ModeErase : ModeProgram,
            low(Set.PulseStretch),
            low(Set.Speed),
            low(Set.Punch),
            low(Set.DeadBandWidth),
            low(Set.Damping),
            low(Set.ProtectionTimer),
            0x00,
            low(Set.UpperEnd / 256),
            low(Set.UpperEnd % 256),
            low(Set.LowerEnd / 256),
            low(Set.LowerEnd % 256)};
}

TIncomingSetting SettingInBlock(const ParameterBlock &Block) {
    return {Block[1],
            Block[2],
            Block[3],
            Block[4],
            Block[5],
            Block[6],
            Block[8] * 256 + Block[9],
            Block[10] * 256 + Block[11]};
}

void StoreParameterBlock(TSettingSink &Sink, const ParameterBlock &Block) {
    StoreSetting(Sink, SettingInBlock(Block));
}

ParameterBlock BlockAt(const std::uint8_t *Frame, int Offset) {
    ParameterBlock block;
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
