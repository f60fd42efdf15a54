// The eight parameter lines shared by the settings file and the set-up files.
#pragma once

#include "SettingSink.h"
#include "TDravin.h"

#include <optional>
#include <string>
#include <vector>

std::vector<std::string> SettingLines(const TDravin &Set);
// Missing lines read as empty text; every line is read with the default -1.
void StoreSettingLines(TSettingSink &Sink, const std::vector<std::string> &Lines);

// Why lines (or a setting from elsewhere) do not hold one whole setting.
enum class TSettingFault { Missing, NotANumber, OutOfRange, NotALimitStep };
struct TSettingFaultAt {
    TSettingFault Kind = TSettingFault::Missing;
    int Line = 0;     // the line at fault, from 0; -1 for end points that are no Limit step's
    std::string Text; // the line as read (the value), or the upper end point
    std::string LowerEnd = {}; // the lower end point, for end points that are no Limit step's
};

// The setting the lines hold when every one of the eight is a number in its range and the end
// points are those of a Limit step; otherwise the first fault, and nothing, so that a file is
// taken whole or not at all.
std::optional<TIncomingSetting> WholeSettingOfLines(const std::vector<std::string> &Lines,
                                                    TSettingFaultAt &Fault);
// The same checks for a setting that came in whole (a JSON file): a value out of range or end
// points that are not a Limit step's.
std::optional<TSettingFaultAt> FaultOfWholeSetting(const TIncomingSetting &Setting);

// The fault in words, without the file or line: "Speed is not a number: \"fast\"".
std::string DescribeSettingFault(const TSettingFaultAt &Fault);
