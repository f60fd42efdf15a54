// The value setters through which every whole setting (device, settings file, set-up file)
// reaches the parameter set, always in the same order.
#pragma once

#include "SettingTable.h"

#include <array>
#include <cstdint>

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

inline TSettingLineValues InLineOrder(const TIncomingSetting &s) {
    return {s.PulseStretch, s.Speed,           s.Punch,    s.DeadBandWidth,
            s.Damping,      s.ProtectionTimer, s.UpperEnd, s.LowerEnd};
}
inline TIncomingSetting FromLineOrder(const TSettingLineValues &v) {
    return {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]};
}

inline void StoreSetting(TSettingSink &sink, const TIncomingSetting &s) {
    sink.SetPulseStretch(s.PulseStretch);
    sink.SetSpeed(s.Speed);
    sink.SetPunch(s.Punch);
    sink.SetDeadBandWidth(s.DeadBandWidth);
    sink.SetDamping(s.Damping);
    sink.SetProtectionTimer(s.ProtectionTimer);
    sink.SetLimitFromEnds(s.UpperEnd, s.LowerEnd);
}
