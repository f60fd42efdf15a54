#include "ModelSink.h"

void TModelSink::SetPulseStretch(std::int32_t Value) {
    Calls.push_back({TSetter::PulseStretch, Value, 0});
    TSettingModel::SetPulseStretch(Value);
}
void TModelSink::SetSpeed(std::int32_t Value) {
    Calls.push_back({TSetter::Speed, Value, 0});
    TSettingModel::SetSpeed(Value);
}
void TModelSink::SetPunch(std::int32_t Value) {
    Calls.push_back({TSetter::Punch, Value, 0});
    TSettingModel::SetPunch(Value);
}
void TModelSink::SetDeadBandWidth(std::int32_t Value) {
    Calls.push_back({TSetter::DeadBandWidth, Value, 0});
    TSettingModel::SetDeadBandWidth(Value);
}
void TModelSink::SetDamping(std::int32_t Value) {
    Calls.push_back({TSetter::Damping, Value, 0});
    TSettingModel::SetDamping(Value);
}
void TModelSink::SetProtectionTimer(std::int32_t Value) {
    Calls.push_back({TSetter::ProtectionTimer, Value, 0});
    TSettingModel::SetProtectionTimer(Value);
}
void TModelSink::SetLimitFromEnds(std::int32_t Upper, std::int32_t Lower) {
    Calls.push_back({TSetter::LimitFromEnds, Upper, Lower});
    TSettingModel::SetLimitFromEnds(Upper, Lower);
}

TDravin ValidSettingFrom(const std::uint8_t *bytes, std::size_t size) {
    const auto pick = [&](std::size_t i, TRange range) {
        const int byte = i < size ? bytes[i] : 0;
        return range.Low + byte % (range.High - range.Low + 1);
    };
    TDravin set;
    set.PulseStretch = pick(0, PulseStretchRange);
    set.Speed = pick(1, SpeedRange);
    set.Punch = pick(2, PunchRange);
    set.DeadBandWidth = pick(3, DeadBandWidthRange);
    set.Damping = pick(4, DampingRange);
    set.ProtectionTimer = pick(5, ProtectionTimerRange);
    const int step = pick(6, LimitStepRange);
    set.UpperEnd = UpperEndOf(step);
    set.LowerEnd = LowerEndOf(step);
    return set;
}

std::string RangeFault(const TDravin &set) {
    return IsValidSetting(set) ? std::string() : "not a valid setting: " + DescribeSetting(set);
}

bool SameValues(const TDravin &a, const TDravin &b) {
    return DescribeSetting(a) == DescribeSetting(b);
}
