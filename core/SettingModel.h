// A parameter set without a window: the value setters applied to a TDravin by the setting rules.
// The window's setters store what this stores (a test holds the two together); the fuzz targets
// and anything else without a window use it.
#pragma once

#include "SettingSink.h"
#include "TDravin.h"

#include <cstdint>
#include <string>
#include <vector>

class TSettingModel : public TSettingSink {
public:
    explicit TSettingModel(TDravin start = {}) : Set(std::move(start)) {}
    virtual ~TSettingModel() = default;

    void SetPulseStretch(std::int32_t Value) override;
    void SetSpeed(std::int32_t Value) override;
    void SetPunch(std::int32_t Value) override;
    void SetDeadBandWidth(std::int32_t Value) override;
    void SetDamping(std::int32_t Value) override;
    void SetProtectionTimer(std::int32_t Value) override;
    void SetLimitFromEnds(std::int32_t Upper, std::int32_t Lower) override;
    // A step outside its range is refused.
    void SetLimit(std::int32_t Step);

    TDravin Set;
};

// The values of a parameter set in the form a whole setting arrives in.
TIncomingSetting IncomingOf(const TDravin &set);

// Index (0 to 7, in line order: see ValueOnLine) of the first value outside the range its setter
// accepts, or -1 when the setting can be stored as it is.
int FirstValueOutOfRange(const TIncomingSetting &setting);

// Every level in its range and the end points those of a Limit step.
bool IsValidSetting(const TDravin &set);
// The eight values as "1,1,5,1,1,5,2000,1000", for messages.
std::string DescribeSetting(const TDravin &set);

// One of the seven parameters (Limit as its step) that two settings hold differently.
struct TSettingDifference {
    const char *Name;
    std::int32_t Expected, Actual;
};
std::vector<TSettingDifference> SettingDifferences(const TDravin &expected, const TDravin &actual);
