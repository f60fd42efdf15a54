#include "ModelSink.h"

namespace {
// Radio groups fall back to level 1 and store it.
void SetLevel(std::int32_t &field, std::int32_t value, std::int32_t levels) {
    field = value >= 1 && value <= levels ? value : 1;
}

// The steppers keep their old value when refusing.
void SetStepper(std::int32_t &field, std::int32_t value) {
    if (value >= 1 && value <= 10)
        field = value;
}

bool Within(std::int32_t value, std::int32_t low, std::int32_t high) {
    return value >= low && value <= high;
}
} // namespace

void TModelSink::SetPulseStretch(std::int32_t Value) {
    Calls.push_back({TSetter::PulseStretch, Value, 0});
    SetLevel(Set.PulseStretch, Value, 3);
}
void TModelSink::SetSpeed(std::int32_t Value) {
    Calls.push_back({TSetter::Speed, Value, 0});
    SetLevel(Set.Speed, Value, 3);
}
void TModelSink::SetPunch(std::int32_t Value) {
    Calls.push_back({TSetter::Punch, Value, 0});
    SetStepper(Set.Punch, Value);
}
void TModelSink::SetDeadBandWidth(std::int32_t Value) {
    Calls.push_back({TSetter::DeadBandWidth, Value, 0});
    SetLevel(Set.DeadBandWidth, Value, 5);
}
void TModelSink::SetDamping(std::int32_t Value) {
    Calls.push_back({TSetter::Damping, Value, 0});
    SetLevel(Set.Damping, Value, 2);
}
void TModelSink::SetProtectionTimer(std::int32_t Value) {
    Calls.push_back({TSetter::ProtectionTimer, Value, 0});
    SetStepper(Set.ProtectionTimer, Value);
}

void TModelSink::SetLimit(std::int32_t Step) {
    if (!Within(Step, 0, 50))
        return;
    Set.UpperEnd = 1700 + 10 * Step;
    Set.LowerEnd = 1300 - 10 * Step;
}

void TModelSink::SetLimitFromEnds(std::int32_t Upper, std::int32_t Lower) {
    Calls.push_back({TSetter::LimitFromEnds, Upper, Lower});
    if (Within(Upper, 1700, 2200))
        SetLimit((Upper - 1700) / 10);
    else if (Within(Lower, 800, 1300))
        SetLimit((1300 - Lower) / 10);
    else
        SetLimit(30);
}

TDravin DefaultSetting() {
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

TDravin ValidSettingFrom(const std::uint8_t *bytes, std::size_t size) {
    const auto byte = [&](std::size_t i) { return i < size ? bytes[i] : 0; };
    TDravin set;
    set.PulseStretch = 1 + byte(0) % 3;
    set.Speed = 1 + byte(1) % 3;
    set.Punch = 1 + byte(2) % 10;
    set.DeadBandWidth = 1 + byte(3) % 5;
    set.Damping = 1 + byte(4) % 2;
    set.ProtectionTimer = 1 + byte(5) % 10;
    const int step = byte(6) % 51;
    set.UpperEnd = 1700 + 10 * step;
    set.LowerEnd = 1300 - 10 * step;
    return set;
}

std::string RangeFault(const TDravin &set, bool allowZeroSteppers) {
    const auto stepper = [&](std::int32_t v) {
        return Within(v, 1, 10) || (allowZeroSteppers && v == 0);
    };
    std::string fault;
    if (!Within(set.PulseStretch, 1, 3))
        fault += " PulseStretch";
    if (!Within(set.Speed, 1, 3))
        fault += " Speed";
    if (!stepper(set.Punch))
        fault += " Punch";
    if (!Within(set.DeadBandWidth, 1, 5))
        fault += " DeadBandWidth";
    if (!Within(set.Damping, 1, 2))
        fault += " Damping";
    if (!stepper(set.ProtectionTimer))
        fault += " ProtectionTimer";
    if (!Within(set.UpperEnd, 1700, 2200) || set.UpperEnd % 10 != 0 ||
        set.UpperEnd + set.LowerEnd != 3000)
        fault += " UpperEnd/LowerEnd";
    return fault.empty() ? fault : "out of range:" + fault + " in " + Describe(set);
}

bool SameValues(const TDravin &a, const TDravin &b) {
    return a.PulseStretch == b.PulseStretch && a.Speed == b.Speed && a.Punch == b.Punch &&
           a.DeadBandWidth == b.DeadBandWidth && a.Damping == b.Damping &&
           a.ProtectionTimer == b.ProtectionTimer && a.UpperEnd == b.UpperEnd &&
           a.LowerEnd == b.LowerEnd;
}

std::string Describe(const TDravin &set) {
    return std::to_string(set.PulseStretch) + "," + std::to_string(set.Speed) + "," +
           std::to_string(set.Punch) + "," + std::to_string(set.DeadBandWidth) + "," +
           std::to_string(set.Damping) + "," + std::to_string(set.ProtectionTimer) + "," +
           std::to_string(set.UpperEnd) + "," + std::to_string(set.LowerEnd);
}
