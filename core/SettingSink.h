// The value setters through which every whole setting (device, settings file, set-up file)
// reaches the parameter set, always in the same order.
#pragma once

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

// One whole setting as it arrives from outside, before the setters check it.
struct TIncomingSetting {
    std::int32_t PulseStretch, Speed, Punch, DeadBandWidth, Damping, ProtectionTimer;
    std::int32_t UpperEnd, LowerEnd;
};

inline void StoreSetting(TSettingSink &sink, const TIncomingSetting &s) {
    sink.SetPulseStretch(s.PulseStretch);
    sink.SetSpeed(s.Speed);
    sink.SetPunch(s.Punch);
    sink.SetDeadBandWidth(s.DeadBandWidth);
    sink.SetDamping(s.Damping);
    sink.SetProtectionTimer(s.ProtectionTimer);
    sink.SetLimitFromEnds(s.UpperEnd, s.LowerEnd);
}
