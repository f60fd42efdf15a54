// The value setters through which every whole setting (device, settings file, set-up file)
// reaches the parameter set, always in the same order.
#pragma once

#include "SettingTable.h"

#include <array>
#include <cstdint>
#include <iterator>

class TSettingSink {
public:
    virtual void SetPulseStretch(std::int32_t Value) = 0;
    virtual void SetSpeed(std::int32_t Value) = 0;
    virtual void SetPunch(std::int32_t Value) = 0;
    virtual void SetDeadBandWidth(std::int32_t Value) = 0;
    virtual void SetDamping(std::int32_t Value) = 0;
    virtual void SetProtectionTimer(std::int32_t Value) = 0;
    virtual void SetLimitFromEnds(std::int32_t Upper, std::int32_t Lower) = 0;

protected:
    ~TSettingSink() = default;
};

// One whole setting as it arrives from outside, before the setters check it, in the order of the
// files' lines.
struct TIncomingSetting {
    std::int32_t PulseStretch, Speed, Punch, DeadBandWidth, Damping, ProtectionTimer;
    std::int32_t UpperEnd, LowerEnd;
};
static_assert(sizeof(TIncomingSetting) == SetupLineCount * sizeof(std::int32_t),
              "one value for each line of the setting table");

using TSettingLineValues = std::array<std::int32_t, SetupLineCount>;

// Where an incoming setting keeps a value of the setting table, and the setter that stores a
// level; the end points have none of their own: SetLimitFromEnds takes the two together, last.
struct TSettingSetter {
    TSettingValueIndex Value;
    std::int32_t TIncomingSetting::*Field;
    void (TSettingSink::*Set)(std::int32_t);
};
inline constexpr TSettingSetter SettingSetters[] = {
    {PulseStretchValue, &TIncomingSetting::PulseStretch, &TSettingSink::SetPulseStretch},
    {SpeedValue, &TIncomingSetting::Speed, &TSettingSink::SetSpeed},
    {PunchValue, &TIncomingSetting::Punch, &TSettingSink::SetPunch},
    {DeadBandWidthValue, &TIncomingSetting::DeadBandWidth, &TSettingSink::SetDeadBandWidth},
    {DampingValue, &TIncomingSetting::Damping, &TSettingSink::SetDamping},
    {ProtectionTimerValue, &TIncomingSetting::ProtectionTimer, &TSettingSink::SetProtectionTimer},
    {UpperEndValue, &TIncomingSetting::UpperEnd, nullptr},
    {LowerEndValue, &TIncomingSetting::LowerEnd, nullptr},
};
static_assert(std::size(SettingSetters) == SetupLineCount, "a setter row for each file line");

inline TSettingLineValues InLineOrder(const TIncomingSetting &s) {
    TSettingLineValues values{};
    for (const TSettingSetter &setter : SettingSetters)
        values[static_cast<std::size_t>(SettingTable[setter.Value].FileLine)] = s.*setter.Field;
    return values;
}
inline TIncomingSetting FromLineOrder(const TSettingLineValues &v) {
    TIncomingSetting s{};
    for (const TSettingSetter &setter : SettingSetters)
        s.*setter.Field = v[static_cast<std::size_t>(SettingTable[setter.Value].FileLine)];
    return s;
}

inline void StoreSetting(TSettingSink &sink, const TIncomingSetting &s) {
    for (const TSettingSetter &setter : SettingSetters)
        if (setter.Set)
            (sink.*setter.Set)(s.*setter.Field);
    sink.SetLimitFromEnds(s.UpperEnd, s.LowerEnd);
}
