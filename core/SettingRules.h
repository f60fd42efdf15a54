// The rules of a servo setting, in one place: the range of every parameter, the setting a new
// parameter set starts from, how the Limit step and its two end points relate, and how a value
// from outside is taken or refused. The window's setters and editors, the checks on device
// answers, the file readers and the fuzz targets all use these.
#pragma once

#include "SettingTable.h"

#include <cstdint>

// The ranges and factory values of the table under the names the setters use.
constexpr TRange PulseStretchRange = SettingTable[PulseStretchValue].Range;
constexpr TRange SpeedRange = SettingTable[SpeedValue].Range;
constexpr TRange PunchRange = SettingTable[PunchValue].Range;
constexpr TRange DeadBandWidthRange = SettingTable[DeadBandWidthValue].Range;
constexpr TRange DampingRange = SettingTable[DampingValue].Range;
constexpr TRange ProtectionTimerRange = SettingTable[ProtectionTimerValue].Range;
constexpr TRange LimitStepRange = SettingTable[LimitValue].Range;
constexpr TRange UpperEndRange = SettingTable[UpperEndValue].Range;
constexpr TRange LowerEndRange = SettingTable[LowerEndValue].Range;

// The factory setting; also what a parameter set holds before anything is stored in it, so a
// refused value never leaves a level the servo cannot take.
constexpr std::int32_t DefaultPulseStretch = SettingTable[PulseStretchValue].Factory;
constexpr std::int32_t DefaultSpeed = SettingTable[SpeedValue].Factory;
constexpr std::int32_t DefaultPunch = SettingTable[PunchValue].Factory;
constexpr std::int32_t DefaultDeadBandWidth = SettingTable[DeadBandWidthValue].Factory;
constexpr std::int32_t DefaultDamping = SettingTable[DampingValue].Factory;
constexpr std::int32_t DefaultProtectionTimer = SettingTable[ProtectionTimerValue].Factory;
// Also where a pair of bad end points lands.
constexpr std::int32_t DefaultLimitStep = SettingTable[LimitValue].Factory;

// The end points lie symmetrically about 1500, 10 apart per step.
constexpr std::int32_t UpperEndOf(std::int32_t step) {
    return 1700 + 10 * step;
}
constexpr std::int32_t LowerEndOf(std::int32_t step) {
    return 1300 - 10 * step;
}
// Division truncates toward zero.
constexpr std::int32_t StepOfUpperEnd(std::int32_t upper) {
    return (upper - 1700) / 10;
}
constexpr std::int32_t StepOfLowerEnd(std::int32_t lower) {
    return (1300 - lower) / 10;
}
static_assert(SettingTable[UpperEndValue].Factory == UpperEndOf(DefaultLimitStep) &&
                  SettingTable[LowerEndValue].Factory == LowerEndOf(DefaultLimitStep),
              "the factory end points are those of the factory Limit step");

// The step a pair of end points from outside stands for: the upper one decides when it lies in
// its range, then the lower one, else the default step.
constexpr std::int32_t LimitStepFromEnds(std::int32_t upper, std::int32_t lower) {
    if (UpperEndRange.Contains(upper))
        return StepOfUpperEnd(upper);
    if (LowerEndRange.Contains(lower))
        return StepOfLowerEnd(lower);
    return DefaultLimitStep;
}

// A radio level out of range falls back to level 1.
constexpr std::int32_t LevelTaken(TRange range, std::int32_t value) {
    return range.Contains(value) ? value : range.Low;
}

// A stepper value out of range is refused: the old one stays.
constexpr std::int32_t StepperTaken(TRange range, std::int32_t old, std::int32_t value) {
    return range.Contains(value) ? value : old;
}
