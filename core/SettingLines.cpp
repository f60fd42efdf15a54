#include "SettingLines.h"

#include "TextToIntDef.h"

std::vector<std::string> SettingLines(const TDravin &Set) {
    return {std::to_string(Set.PulseStretch), std::to_string(Set.Speed),
            std::to_string(Set.Punch),        std::to_string(Set.DeadBandWidth),
            std::to_string(Set.Damping),      std::to_string(Set.ProtectionTimer),
            std::to_string(Set.UpperEnd),     std::to_string(Set.LowerEnd)};
}

void StoreSettingLines(TSettingSink &Sink, const std::vector<std::string> &Lines) {
    const auto line = [&](std::size_t i) {
        return TextToIntDef(i < Lines.size() ? Lines[i] : std::string(), -1);
    };
    StoreSetting(Sink, {line(0), line(1), line(2), line(3), line(4), line(5), line(6), line(7)});
}
