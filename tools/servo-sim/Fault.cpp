// Fault names and default parameters.
#include "Fault.h"

#include <array>
#include <utility>

namespace servosim {

namespace {

struct FaultInfo {
    Fault fault;
    std::string_view name;
    int defaultParam;
};

// Names are matched exactly by a linear search in FaultFromName. The third column is used only
// when a FaultSetting's param is negative.
constexpr std::array<FaultInfo, 13> kFaults{{
    {Fault::None, "none", 0},
    {Fault::Silence, "silence", 0},
    {Fault::EchoOnly, "echo-only", 0},
    {Fault::MissOnce, "miss-once", 0},
    {Fault::ShortAnswer, "short", 6},
    {Fault::LongAnswer, "long", 3},
    {Fault::WrongChecksum, "wrong-checksum", 0},
    {Fault::WrongAck, "wrong-ack", 0x15},
    {Fault::Noise, "noise", 3},
    {Fault::SlowBytes, "slow", 100},
    {Fault::LateAnswer, "late", 40},
    {Fault::HangUpMidAnswer, "hangup-mid", 5},
    {Fault::KeepsSetting, "keeps-setting", 0},
}};

const FaultInfo &Info(Fault fault) {
    for (const FaultInfo &info : kFaults)
        if (info.fault == fault)
            return info;
    // A Fault missing from the table falls back to the None entry, so FaultName gives "none" and
    // the default parameter is 0.
    return kFaults[0];
}

} // namespace

int FaultSetting::Param() const {
    // For example, {ShortAnswer, -1} gives 6, while {ShortAnswer, 2} gives 2.
    return param >= 0 ? param : Info(fault).defaultParam;
}

std::optional<Fault> FaultFromName(std::string_view name) {
    for (const FaultInfo &info : kFaults)
        if (info.name == name)
            return info.fault;
    return std::nullopt;
}

std::string FaultName(Fault fault) {
    return std::string(Info(fault).name);
}

} // namespace servosim
