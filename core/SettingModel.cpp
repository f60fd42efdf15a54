#include "SettingModel.h"

void TSettingModel::SetPulseStretch(std::int32_t Value) {
    Set.PulseStretch = LevelTaken(PulseStretchRange, Value);
}
void TSettingModel::SetSpeed(std::int32_t Value) {
    Set.Speed = LevelTaken(SpeedRange, Value);
}
void TSettingModel::SetPunch(std::int32_t Value) {
    Set.Punch = StepperTaken(PunchRange, Set.Punch, Value);
}
void TSettingModel::SetDeadBandWidth(std::int32_t Value) {
    Set.DeadBandWidth = LevelTaken(DeadBandWidthRange, Value);
}
void TSettingModel::SetDamping(std::int32_t Value) {
    Set.Damping = LevelTaken(DampingRange, Value);
}
void TSettingModel::SetProtectionTimer(std::int32_t Value) {
    Set.ProtectionTimer = StepperTaken(ProtectionTimerRange, Set.ProtectionTimer, Value);
}

void TSettingModel::SetLimit(std::int32_t Step) {
    if (!LimitStepRange.Contains(Step))
        return;
    Set.UpperEnd = UpperEndOf(Step);
    Set.LowerEnd = LowerEndOf(Step);
}

void TSettingModel::SetLimitFromEnds(std::int32_t Upper, std::int32_t Lower) {
    SetLimit(LimitStepFromEnds(Upper, Lower));
}

TIncomingSetting IncomingOf(const TDravin &set) {
    return {set.PulseStretch, set.Speed,           set.Punch,    set.DeadBandWidth,
            set.Damping,      set.ProtectionTimer, set.UpperEnd, set.LowerEnd};
}

const char *const SettingValueNames[8] = {"PulseStretch",  "Speed",   "Punch",
                                          "DeadBandWidth", "Damping", "ProtectionTimer",
                                          "UpperEnd",      "LowerEnd"};

const TRange SettingValueRanges[8] = {PulseStretchRange,  SpeedRange,   PunchRange,
                                      DeadBandWidthRange, DampingRange, ProtectionTimerRange,
                                      UpperEndRange,      LowerEndRange};

int FirstValueOutOfRange(const TIncomingSetting &s) {
    const std::int32_t values[8] = {s.PulseStretch, s.Speed,           s.Punch,    s.DeadBandWidth,
                                    s.Damping,      s.ProtectionTimer, s.UpperEnd, s.LowerEnd};
    for (int i = 0; i < 8; ++i)
        if (!SettingValueRanges[i].Contains(values[i]))
            return i;
    return -1;
}

std::vector<TSettingDifference> SettingDifferences(const TDravin &expected, const TDravin &actual) {
    const TSettingDifference all[] = {
        {"PulseStretch", expected.PulseStretch, actual.PulseStretch},
        {"Speed", expected.Speed, actual.Speed},
        {"Punch", expected.Punch, actual.Punch},
        {"DeadBandWidth", expected.DeadBandWidth, actual.DeadBandWidth},
        {"Damping", expected.Damping, actual.Damping},
        {"ProtectionTimer", expected.ProtectionTimer, actual.ProtectionTimer},
        {"Limit", LimitStep(expected), LimitStep(actual)},
    };
    std::vector<TSettingDifference> differences;
    for (const TSettingDifference &d : all)
        if (d.Expected != d.Actual)
            differences.push_back(d);
    return differences;
}

bool IsValidSetting(const TDravin &set) {
    const std::int32_t step = LimitStep(set);
    return FirstValueOutOfRange(IncomingOf(set)) < 0 && LimitStepRange.Contains(step) &&
           set.UpperEnd == UpperEndOf(step) && set.LowerEnd == LowerEndOf(step);
}

std::string DescribeSetting(const TDravin &set) {
    std::string text;
    for (std::int32_t value : {set.PulseStretch, set.Speed, set.Punch, set.DeadBandWidth,
                               set.Damping, set.ProtectionTimer, set.UpperEnd, set.LowerEnd})
        text += (text.empty() ? "" : ",") + std::to_string(value);
    return text;
}
