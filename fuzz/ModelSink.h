// A plain model of the main window's value setters: the same range rules applied to a TDravin,
// without widgets, so the fuzz targets can store settings at full speed. It also records every
// call, so a target can check what reached the setters and in which order.
#pragma once

#include "SettingSink.h"
#include "TDravin.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class TSetter {
    PulseStretch,
    Speed,
    Punch,
    DeadBandWidth,
    Damping,
    ProtectionTimer,
    LimitFromEnds
};

struct TSetterCall {
    TSetter Setter;
    std::int32_t Value;
    std::int32_t Second; // the lower end point for LimitFromEnds, else 0
};

class TModelSink final : public TSettingSink {
public:
    explicit TModelSink(const TDravin &start) : Set(start) {}

    void SetPulseStretch(std::int32_t Value) override;
    void SetSpeed(std::int32_t Value) override;
    void SetPunch(std::int32_t Value) override;
    void SetDeadBandWidth(std::int32_t Value) override;
    void SetDamping(std::int32_t Value) override;
    void SetProtectionTimer(std::int32_t Value) override;
    void SetLimitFromEnds(std::int32_t Upper, std::int32_t Lower) override;
    void SetLimit(std::int32_t Step);

    TDravin Set;
    std::vector<TSetterCall> Calls;
};

// The setting a start without a settings file stores.
TDravin DefaultSetting();
// A valid setting picked by up to seven bytes (missing bytes read as 0).
TDravin ValidSettingFrom(const std::uint8_t *bytes, std::size_t size);

// Empty when every value lies where the setters can put it; otherwise what is wrong. With
// allowZeroSteppers, Punch and ProtectionTimer may still hold the 0 of a fresh parameter set,
// which the setters keep when they refuse a value.
std::string RangeFault(const TDravin &set, bool allowZeroSteppers);
bool SameValues(const TDravin &a, const TDravin &b);
std::string Describe(const TDravin &set);
