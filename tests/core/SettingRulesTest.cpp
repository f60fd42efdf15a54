// The setting rules without a window: what a new parameter set holds, how values from outside
// are taken or refused, and which device answers carry a setting that may be stored.
#include "SettingRules.h"
#include "DeviceAnswers.h"
#include "ServoFrames.h"
#include "SettingModel.h"

#include <array>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {
// Same byte conversion as Bytes in the frame tests: unsigned char keeps 0xD5 as 213.
std::vector<int> Ints(const std::string &s) {
    return std::vector<int>(reinterpret_cast<const unsigned char *>(s.data()),
                            reinterpret_cast<const unsigned char *>(s.data()) + s.size());
}
} // namespace

TEST(SettingRules, ANewParameterSetHoldsTheFactorySettingAndProgramsIt) {
    // DescribeSetting lists the eight values, comma-separated, in the order PulseStretch, Speed,
    // Punch, DeadBandWidth, Damping, ProtectionTimer, upper end, lower end.
    const TDravin fresh;
    EXPECT_EQ(DescribeSetting(fresh), "1,1,5,1,1,5,2000,1000");
    EXPECT_TRUE(IsValidSetting(fresh));
    // Nothing stored yet, and still no 0 on the line.
    EXPECT_THAT(Ints(ProgramFrame(fresh)), testing::ElementsAre(0xD5, 0x5A, 1, 1, 5, 1, 1, 5, 0,
                                                                0x07, 0xD0, 0x03, 0xE8, 0x2A));
}

TEST(SettingRules, RefusedValuesLeaveAValidSetting) {
    const struct {
        const char *name;
        TIncomingSetting in;
        const char *stored;
    } rows[] = {
        {"all valid", {3, 2, 10, 5, 2, 1, 2200, 800}, "3,2,10,5,2,1,2200,800"},
        {"all below", {0, 0, 0, 0, 0, 0, 0, 0}, "1,1,5,1,1,5,2000,1000"},
        {"all above", {4, 4, 11, 6, 3, 11, 2201, 1301}, "1,1,5,1,1,5,2000,1000"},
        {"not numbers", {-1, -1, -1, -1, -1, -1, -1, -1}, "1,1,5,1,1,5,2000,1000"},
        {"upper end decides, truncated", {1, 1, 5, 1, 1, 5, 1759, 0}, "1,1,5,1,1,5,1750,1250"},
        {"lower end decides", {1, 1, 5, 1, 1, 5, 2300, 1100}, "1,1,5,1,1,5,1900,1100"},
        {"step 0", {1, 1, 5, 1, 1, 5, 1709, 0}, "1,1,5,1,1,5,1700,1300"},
    };
    // Each row starts from a fresh model, so a refused value shows up as the factory value. The
    // end rows expect the two ends to move together by 10 per Limit step from 1700 and 1300. For
    // example, 1759 is truncated to step 5, which stores 1750 and 1250. When the upper end is out
    // of range, the lower end 1100 sets step 20 and stores 1900.
    for (const auto &r : rows) {
        TSettingModel model;
        StoreSetting(model, r.in);
        EXPECT_EQ(DescribeSetting(model.Set), r.stored) << r.name;
        EXPECT_TRUE(IsValidSetting(model.Set)) << r.name;
    }
    TSettingModel model;
    model.SetPunch(7);
    // Punch 0 and Limit 51 are both refused, so Punch stays 7 and the ends stay 2000 and 1000.
    model.SetPunch(0); // a stepper keeps its old value
    model.SetLimit(51);
    EXPECT_EQ(DescribeSetting(model.Set), "1,1,7,1,1,5,2000,1000");
}

TEST(SettingRules, FirstValueOutOfRangeNamesTheValue) {
    const TIncomingSetting good = {2, 3, 7, 4, 2, 9, 1850, 1150};
    EXPECT_EQ(FirstValueOutOfRange(good), -1);
    // The bounds follow the field order of TIncomingSetting. Each field is pushed one below its
    // low bound and one above its high bound while every other field stays good, so the first
    // invalid field found must be that one.
    const std::array<std::pair<std::int32_t, std::int32_t>, 8> bounds = {
        {{1, 3}, {1, 3}, {1, 10}, {1, 5}, {1, 2}, {1, 10}, {1700, 2200}, {800, 1300}}};
    for (int field = 0; field < 8; ++field) {
        for (std::int32_t value : {bounds[field].first - 1, bounds[field].second + 1}) {
            std::array<std::int32_t, 8> values = {2, 3, 7, 4, 2, 9, 1850, 1150};
            values[field] = value;
            const TIncomingSetting in = {values[0], values[1], values[2], values[3],
                                         values[4], values[5], values[6], values[7]};
            // ValueOnLine maps a field index to its row in SettingTable; here it only serves to
            // name the value in a failure message.
            EXPECT_EQ(FirstValueOutOfRange(in), field)
                << SettingTable[ValueOnLine(field)].Name << " " << value;
        }
    }
}

namespace {
// A read answer or controller frame: the first byte, the block, its checksum.
std::array<std::uint8_t, 14> Answer(std::uint8_t first, ParameterBlock block,
                                    int checkSumDelta = 0) {
    // 14 bytes: the first byte, the 12-byte block at offsets 1 to 12, and the checksum at offset
    // 13.
    std::array<std::uint8_t, 14> bytes{};
    bytes[0] = first;
    std::copy(block.begin(), block.end(), bytes.begin() + 1);
    // The cast wraps the sum modulo 256; a nonzero delta spoils the checksum on purpose.
    bytes[13] = static_cast<std::uint8_t>(CalcCheckSum(block) + checkSumDelta);
    return bytes;
}

// Writes the ends high byte first, the same layout BuildParameterBlock produces, so 0xFFFF gives
// 65535 for both ends.
ParameterBlock WithEnds(ParameterBlock block, int upper, int lower) {
    block[8] = static_cast<std::uint8_t>(upper >> 8);
    block[9] = static_cast<std::uint8_t>(upper);
    block[10] = static_cast<std::uint8_t>(lower >> 8);
    block[11] = static_cast<std::uint8_t>(lower);
    return block;
}

ParameterBlock WithByte(ParameterBlock block, int offset, std::uint8_t value) {
    block[offset] = value;
    return block;
}
} // namespace

TEST(SettingRules, AReadAnswerIsTakenOnlyWhenItCarriesAWholeSetting) {
    // Mode 0x5A, the six values 2,3,7,4,2,9, spare 0, and ends 0x073A = 1850 and 0x047E = 1150,
    // all inside their ranges.
    const ParameterBlock good = {0x5A, 2, 3, 7, 4, 2, 9, 0, 0x07, 0x3A, 0x04, 0x7E};
    const struct {
        const char *name;
        std::uint8_t first;
        ParameterBlock block;
        int checkSumDelta;
        bool servoTakes, controllerTakes;
    } rows[] = {
        {"good", 0xC5, good, 0, true, true},
        // The controller starts its own frame: its first byte is no echo and is not examined.
        {"first byte not the request's echo", 0xD5, good, 0, false, true},
        {"wrong checksum", 0xC5, good, 1, false, false},
        {"PulseStretch 0", 0xC5, WithByte(good, 1, 0), 0, false, false},
        {"PulseStretch 4", 0xC5, WithByte(good, 1, 4), 0, false, false},
        {"Speed 4", 0xC5, WithByte(good, 2, 4), 0, false, false},
        {"Punch 0", 0xC5, WithByte(good, 3, 0), 0, false, false},
        {"Punch 11", 0xC5, WithByte(good, 3, 11), 0, false, false},
        {"Punch 200", 0xC5, WithByte(good, 3, 200), 0, false, false},
        {"DeadBandWidth 6", 0xC5, WithByte(good, 4, 6), 0, false, false},
        {"Damping 3", 0xC5, WithByte(good, 5, 3), 0, false, false},
        {"ProtectionTimer 0", 0xC5, WithByte(good, 6, 0), 0, false, false},
        {"ProtectionTimer 11", 0xC5, WithByte(good, 6, 11), 0, false, false},
        {"upper end 1699", 0xC5, WithEnds(good, 1699, 1300), 0, false, false},
        {"upper end 2201", 0xC5, WithEnds(good, 2201, 800), 0, false, false},
        {"lower end 799", 0xC5, WithEnds(good, 2200, 799), 0, false, false},
        {"lower end 1301", 0xC5, WithEnds(good, 1700, 1301), 0, false, false},
        {"end points 0xFFFF", 0xC5, WithEnds(good, 0xFFFF, 0xFFFF), 0, false, false},
        {"end points at their bounds", 0xC5, WithEnds(good, 2200, 1300), 0, true, true},
        {"erase mode byte", 0xC5, WithByte(good, 0, 0x00), 0, true, false},
    };
    // The servo read is taken only when the first byte is 0xC5. The controller frame ignores its
    // first byte but, by the last row, refuses a mode byte of 0x00, which the servo read takes.
    for (const auto &r : rows) {
        const auto bytes = Answer(r.first, r.block, r.checkSumDelta);
        const TVerdict servo = JudgeServoRead(14, bytes.data());
        const TVerdict controller = JudgeControllerFrame(14, bytes.data());
        EXPECT_EQ(servo.Accepted(), r.servoTakes) << r.name;
        // Text is compared by content, so a refused answer must carry exactly the
        // communication-failure text.
        EXPECT_STREQ(servo.StatusText, r.servoTakes ? TextReadComplete : TextCommunicationFailed)
            << r.name;
        EXPECT_EQ(controller.Accepted(), r.controllerTakes) << r.name;
        EXPECT_STREQ(controller.StatusText,
                     r.controllerTakes ? TextReadComplete : TextCommunicationFailed)
            << r.name;
    }
}

// The plain words a person chooses a value by state the range and factory value the rules hold,
// and an end point's words its rule.
TEST(SettingRules, PlainWordsStateTheRangeAndFactoryValue) {
    // Every row of SettingTable must state its own Range and Factory numbers, so the text cannot
    // drift from the numbers the rules check.
    for (const TSettingValue &value : SettingTable) {
        SCOPED_TRACE(value.Name);
        // A value the servo takes in levels, not in a unit, says so.
        EXPECT_THAT(value.Plain, testing::ContainsRegex("Range " + std::to_string(value.Range.Low) +
                                                        " to " + std::to_string(value.Range.High) +
                                                        "( levels)?, factory value " +
                                                        std::to_string(value.Factory) + "\\."));
    }
    // The expected words are built from UpperEndOf and LowerEndOf themselves: the value at step 0
    // and the size of one step.
    EXPECT_THAT(SettingTable[UpperEndValue].Plain,
                testing::HasSubstr(std::to_string(UpperEndOf(0)) + " plus " +
                                   std::to_string(UpperEndOf(1) - UpperEndOf(0)) +
                                   " for each step of Limit"));
    EXPECT_THAT(SettingTable[LowerEndValue].Plain,
                testing::HasSubstr(std::to_string(LowerEndOf(0)) + " minus " +
                                   std::to_string(LowerEndOf(0) - LowerEndOf(1)) +
                                   " for each step of Limit"));
}
