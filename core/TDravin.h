// The parameter set: the seven servo parameters as the editors show them, the erase flag and
// the outcome text of the last device exchange.
#pragma once

#include "SettingRules.h"

#include <cstdint>
#include <string>

// A new instance holds the factory setting: the setters keep an old value when they refuse a
// new one, and a zero kept that way would reach the line.
struct TDravin {
    bool EraseMode = false;
    std::int32_t PulseStretch = DefaultPulseStretch;
    std::int32_t Speed = DefaultSpeed;
    std::int32_t Punch = DefaultPunch;
    std::int32_t DeadBandWidth = DefaultDeadBandWidth;
    std::int32_t Damping = DefaultDamping;
    std::int32_t ProtectionTimer = DefaultProtectionTimer;
    std::int32_t UpperEnd = UpperEndOf(DefaultLimitStep);
    std::int32_t LowerEnd = LowerEndOf(DefaultLimitStep);
    std::string StatusText;
};

inline std::int32_t LimitStep(const TDravin &set) {
    return StepOfUpperEnd(set.UpperEnd);
}

// Where a parameter set keeps each row of the setting table; Limit has no field: it is the step
// of the end points.
inline constexpr std::int32_t TDravin::*SettingFieldOf[SettingValueCount] = {
    &TDravin::PulseStretch, &TDravin::Speed,           &TDravin::Punch, &TDravin::DeadBandWidth,
    &TDravin::Damping,      &TDravin::ProtectionTimer, nullptr,         &TDravin::UpperEnd,
    &TDravin::LowerEnd};

// The value of row `index` of the setting table.
inline std::int32_t SettingValue(const TDravin &set, int index) {
    const auto field = SettingFieldOf[index];
    return field ? set.*field : LimitStep(set);
}
