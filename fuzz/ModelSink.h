// The product's setting model (the window's setters without widgets) with every setter call
// recorded, so a target can check what reached the setters and in which order.
#pragma once

#include "SettingModel.h"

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

class TModelSink final : public TSettingModel {
public:
    explicit TModelSink(const TDravin &start) : TSettingModel(start) {}

    void SetPulseStretch(std::int32_t Value) override;
    void SetSpeed(std::int32_t Value) override;
    void SetPunch(std::int32_t Value) override;
    void SetDeadBandWidth(std::int32_t Value) override;
    void SetDamping(std::int32_t Value) override;
    void SetProtectionTimer(std::int32_t Value) override;
    void SetLimitFromEnds(std::int32_t Upper, std::int32_t Lower) override;

    std::vector<TSetterCall> Calls;
};

// A valid setting picked by a byte for each value that has an editor (missing bytes read as 0).
TDravin ValidSettingFrom(const std::uint8_t *bytes, std::size_t size);

// Empty when the set holds a setting the servo can take; otherwise what is wrong.
std::string RangeFault(const TDravin &set);
bool SameValues(const TDravin &a, const TDravin &b);
