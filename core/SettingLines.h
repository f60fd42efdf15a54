// The eight parameter lines shared by the settings file and the set-up files.
#pragma once

#include "SettingSink.h"
#include "TDravin.h"

#include <string>
#include <vector>

constexpr int ParameterLineCount = SettingLineCount;

std::vector<std::string> SettingLines(const TDravin &Set);
// Missing lines read as empty text; every line is read with the default -1.
void StoreSettingLines(TSettingSink &Sink, const std::vector<std::string> &Lines);
