/*
 * Each setter override adds a TSetterCall to Calls and then passes the call on to TSettingModel's
 * setter, so Calls holds the order and the arguments the setters received. ValidSettingFrom turns
 * fuzz bytes into a setting whose every value lies within its range. RangeFault and SameValues
 * judge settings only through IsValidSetting and DescribeSetting.
 */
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
    // The only setter with two arguments; the one-value setters store 0 in Second.
    Calls.push_back({TSetter::LimitFromEnds, Upper, Lower});
    TSettingModel::SetLimitFromEnds(Upper, Lower);
}

// One byte for each value of the setting table that has an editor of its own; the end points
// follow the Limit step.
TDravin ValidSettingFrom(const std::uint8_t *bytes, std::size_t size) {
    TDravin set;
    std::size_t next = 0;
    for (int i = 0; i < SettingValueCount; ++i) {
        const TSettingValue &value = SettingTable[i];
        // End-point entries use no byte, so the byte index advances only for entries that have an
        // editor of their own.
        if (value.Editor == TValueEditor::EndPoint)
            continue;
        // Past the input's end the byte is 0, which picks Range.Low.
        const int byte = next < size ? bytes[next] : 0;
        ++next;
        // The modulo keeps the pick within Low..High inclusive: Low 10, High 20, byte 200 gives
        // 200 % 11 = 2, so 12.
        const std::int32_t picked =
            value.Range.Low + byte % (value.Range.High - value.Range.Low + 1);
        // An entry without a member pointer stores nothing itself; both end points are derived
        // from its pick instead.
        if (SettingFieldOf[i]) {
            set.*SettingFieldOf[i] = picked;
        } else {
            set.UpperEnd = UpperEndOf(picked);
            set.LowerEnd = LowerEndOf(picked);
        }
    }
    return set;
}

std::string RangeFault(const TDravin &set) {
    // An empty string means valid. A fault message carries the whole description so the failing
    // setting can be read from the log.
    return IsValidSetting(set) ? std::string() : "not a valid setting: " + DescribeSetting(set);
}

bool SameValues(const TDravin &a, const TDravin &b) {
    // Equality of the two descriptions, so only what DescribeSetting writes out is compared.
    return DescribeSetting(a) == DescribeSetting(b);
}
