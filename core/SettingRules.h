// The rules of a servo setting, in one place: the range of every parameter, the setting a new
// parameter set starts from, how the Limit step and its two end points relate, and how a value
// from outside is taken or refused. The window's setters and editors, the checks on device
// answers, the file readers and the fuzz targets all use these.
#pragma once

#include <cstdint>

struct TRange {
    std::int32_t Low, High;
    constexpr bool Contains(std::int32_t value) const { return value >= Low && value <= High; }
};

constexpr TRange PulseStretchRange{1, 3};
constexpr TRange SpeedRange{1, 3};
constexpr TRange PunchRange{1, 10};
constexpr TRange DeadBandWidthRange{1, 5};
constexpr TRange DampingRange{1, 2};
constexpr TRange ProtectionTimerRange{1, 10};
constexpr TRange LimitStepRange{0, 50};
constexpr TRange UpperEndRange{1700, 2200};
constexpr TRange LowerEndRange{800, 1300};

// The factory setting; also what a parameter set holds before anything is stored in it, so a
// refused value never leaves a level the servo cannot take.
constexpr std::int32_t DefaultPulseStretch = 1;
constexpr std::int32_t DefaultSpeed = 1;
constexpr std::int32_t DefaultPunch = 5;
constexpr std::int32_t DefaultDeadBandWidth = 1;
constexpr std::int32_t DefaultDamping = 1;
constexpr std::int32_t DefaultProtectionTimer = 5;
constexpr std::int32_t DefaultLimitStep = 30; // also where a pair of bad end points lands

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
