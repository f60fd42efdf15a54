/*
 * Applies the setting rules to a TDravin: levels out of range fall back to their lowest, steppers
 * keep their old value, and both end points change together through a Limit step in range. Checks,
 * differences and text are built over the setting table.
 */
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
    // Both ends come from one step, so the two stay a pair. For example, step 0 gives 1700 and
    // 1300.
    Set.UpperEnd = UpperEndOf(Step);
    Set.LowerEnd = LowerEndOf(Step);
}

void TSettingModel::SetLimitFromEnds(std::int32_t Upper, std::int32_t Lower) {
    // Upper 2005 gives step 30, and so ends 2000 and 1000. An upper end out of range lets the
    // lower end decide, and two bad ends give the default step.
    SetLimit(LimitStepFromEnds(Upper, Lower));
}

TIncomingSetting IncomingOf(const TDravin &set) {
    TSettingLineValues values{};
    for (int line = 0; line < SetupLineCount; ++line)
        values[static_cast<std::size_t>(line)] = SettingValue(set, ValueOnLine(line));
    return FromLineOrder(values);
}

int FirstValueOutOfRange(const TIncomingSetting &s) {
    const TSettingLineValues values = InLineOrder(s);
    for (int line = 0; line < SetupLineCount; ++line)
        if (!SettingTable[ValueOnLine(line)].Range.Contains(values[static_cast<std::size_t>(line)]))
            return line;
    return -1;
}

std::vector<TSettingDifference> SettingDifferences(const TDravin &expected, const TDravin &actual) {
    std::vector<TSettingDifference> differences;
    for (int i = 0; i < SettingValueCount; ++i) {
        // The end points differ exactly when the Limit step does.
        if (SettingTable[i].Editor == TValueEditor::EndPoint)
            continue;
        const std::int32_t want = SettingValue(expected, i), have = SettingValue(actual, i);
        if (want != have)
            differences.push_back({SettingTable[i].Name, want, have});
    }
    return differences;
}

bool IsValidSetting(const TDravin &set) {
    const std::int32_t step = LimitStep(set);
    // The end points must equal the exact pair of the step LimitStep reads, not merely lie within
    // their ranges.
    return FirstValueOutOfRange(IncomingOf(set)) < 0 && LimitStepRange.Contains(step) &&
           set.UpperEnd == UpperEndOf(step) && set.LowerEnd == LowerEndOf(step);
}

std::string DescribeSetting(const TDravin &set) {
    std::string text;
    for (const std::int32_t value : InLineOrder(IncomingOf(set))) {
        if (!text.empty())
            text += ',';
        text += std::to_string(value);
    }
    return text;
}
