// The parameter set: the seven servo parameters as the editors show them, the erase flag and
// the outcome text of the last device exchange.
#pragma once

#include <cstdint>
#include <string>

struct TDravin {
    bool EraseMode = false;
    std::int32_t PulseStretch = 0;
    std::int32_t Speed = 0;
    std::int32_t Punch = 0;
    std::int32_t DeadBandWidth = 0;
    std::int32_t Damping = 0;
    std::int32_t ProtectionTimer = 0;
    std::int32_t UpperEnd = 0; // 1700 + 10 * Limit step
    std::int32_t LowerEnd = 0; // 1300 - 10 * Limit step
    std::string StatusText;
};

// Limit step from the stored end point; division truncates toward zero.
inline std::int32_t LimitStep(const TDravin &set) { return (set.UpperEnd - 1700) / 10; }
