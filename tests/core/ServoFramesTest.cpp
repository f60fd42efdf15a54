/*
 * Checks the bytes sent to program or erase a servo and the way a parameter block or a list of
 * text lines is handed back to the settings. DefaultSet gives a known setting to encode. Bytes
 * turns a frame string into byte values so they can be compared with hex literals. RecordingSink
 * records each setter call as a short tag, so a single expectation checks the order of the calls
 * and their arguments together.
 */
#include "ServoFrames.h"
#include "SettingLines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {
// Sets every field explicitly, so the expected frames below do not depend on the values a
// default-constructed TDravin holds.
TDravin DefaultSet() {
    TDravin set;
    set.PulseStretch = 1;
    set.Speed = 1;
    set.Punch = 5;
    set.DeadBandWidth = 1;
    set.Damping = 1;
    set.ProtectionTimer = 5;
    set.UpperEnd = 2000;
    set.LowerEnd = 1000;
    return set;
}

// Casts through unsigned char so bytes from 0x80 up come out as 128 to 255 instead of negative
// values, which lets them match literals such as 0xD5.
std::vector<int> Bytes(const std::string &s) {
    return std::vector<int>(reinterpret_cast<const unsigned char *>(s.data()),
                            reinterpret_cast<const unsigned char *>(s.data()) + s.size());
}

// Records the setter calls in order, as the window would receive them.
struct RecordingSink : TSettingSink {
    std::vector<std::string> calls;
    void SetPulseStretch(std::int32_t v) override { calls.push_back("PS" + std::to_string(v)); }
    void SetSpeed(std::int32_t v) override { calls.push_back("SP" + std::to_string(v)); }
    void SetPunch(std::int32_t v) override { calls.push_back("PU" + std::to_string(v)); }
    void SetDeadBandWidth(std::int32_t v) override { calls.push_back("DB" + std::to_string(v)); }
    void SetDamping(std::int32_t v) override { calls.push_back("DA" + std::to_string(v)); }
    void SetProtectionTimer(std::int32_t v) override { calls.push_back("PT" + std::to_string(v)); }
    // Both ends arrive in one call and are recorded as "LE" followed by upper,lower.
    void SetLimitFromEnds(std::int32_t u, std::int32_t l) override {
        calls.push_back("LE" + std::to_string(u) + "," + std::to_string(l));
    }
};
} // namespace

TEST(ServoFrames, ProgramAndEraseFramesOfTheDefaultSetting) {
    TDravin set = DefaultSet();
    // The frame is the command byte 0xD5, then the 12-byte block, then the checksum. The block
    // holds mode byte 0x5A, six values, a spare 0, 2000 as 0x07 0xD0 and 1000 as 0x03 0xE8.
    // Checksum: 90+14+215+235 = 554, and 554 mod 256 = 42 = 0x2A.
    EXPECT_THAT(Bytes(ProgramFrame(set)), testing::ElementsAre(0xD5, 0x5A, 1, 1, 5, 1, 1, 5, 0,
                                                               0x07, 0xD0, 0x03, 0xE8, 0x2A));
    // Erase mode changes only the mode byte, to 0x00, and the checksum falls by 0x5A: 42 - 90 =
    // -48, which wraps to 208 = 0xD0.
    set.EraseMode = true;
    EXPECT_THAT(Bytes(ProgramFrame(set)), testing::ElementsAre(0xD5, 0x00, 1, 1, 5, 1, 1, 5, 0,
                                                               0x07, 0xD0, 0x03, 0xE8, 0xD0));
}

TEST(ServoFrames, ControllerAnswerIsTheProgramFrameWithoutItsCommand) {
    // The 13 bytes that follow the command byte: the block and its checksum.
    EXPECT_THAT(Bytes(BlockWithCheckSum(DefaultSet())),
                testing::ElementsAre(0x5A, 1, 1, 5, 1, 1, 5, 0, 0x07, 0xD0, 0x03, 0xE8, 0x2A));
}

TEST(ServoFrames, CheckSumIsTheByteSumModulo256) {
    ParameterBlock ff;
    ff.fill(0xFF);
    // Twelve 0xFF bytes sum to 3060, and 3060 mod 256 = 244 = 0xF4.
    EXPECT_EQ(CalcCheckSum(ff), 0xF4);
    EXPECT_EQ(CalcCheckSum(ParameterBlock{}), 0);
}

TEST(ServoFrames, BlockCarriesLowBytesAndBigEndianEndPoints) {
    TDravin set = DefaultSet();
    // 0x1FF keeps only its low byte, 0xFF; the spare byte at index 7 stays 0.
    set.Punch = 0x1FF; // only the low 8 bits travel
    set.UpperEnd = 2200;
    set.LowerEnd = 800;
    const ParameterBlock block = BuildParameterBlock(set);
    EXPECT_EQ(block[3], 0xFF);
    EXPECT_EQ(block[7], 0x00);
    // 2200 = 0x0898 travels as 0x08 then 0x98, high byte first.
    EXPECT_EQ(block[8] * 256 + block[9], 2200);
    EXPECT_EQ(block[10] * 256 + block[11], 800);
}

TEST(ServoFrames, StoreHandsEveryValueToTheSettersInOrderIgnoringModeAndSpareByte) {
    // Mode byte 0x99 and spare byte 0x77 reach no setter. The ends read 0x073A = 1850 and 0x047E =
    // 1150.
    const ParameterBlock block = {0x99, 2, 3, 250, 4, 0, 9, 0x77, 0x07, 0x3A, 0x04, 0x7E};
    RecordingSink sink;
    StoreParameterBlock(sink, block);
    EXPECT_THAT(sink.calls,
                testing::ElementsAre("PS2", "SP3", "PU250", "DB4", "DA0", "PT9", "LE1850,1150"));
}

TEST(SettingLines, WritesPlainDecimalAndReadsMissingLinesAsNotANumber) {
    TDravin set = DefaultSet();
    set.Punch = -3;
    // Eight lines in setting order, written without any range check, so -3 is written as it
    // stands.
    EXPECT_THAT(SettingLines(set),
                testing::ElementsAre("1", "1", "-3", "1", "1", "5", "2000", "1000"));
    RecordingSink sink;
    // Only two lines are given. The unreadable "x" and the six missing lines all reach the setters
    // as -1.
    StoreSettingLines(sink, {"7", "x"});
    EXPECT_THAT(sink.calls,
                testing::ElementsAre("PS7", "SP-1", "PU-1", "DB-1", "DA-1", "PT-1", "LE-1,-1"));
}
