#include "SettingLines.h"

#include "SettingModel.h"
#include "TextToIntDef.h"

std::vector<std::string> SettingLines(const TDravin &Set) {
    std::vector<std::string> lines;
    for (const std::int32_t value : InLineOrder(IncomingOf(Set)))
        lines.push_back(std::to_string(value));
    return lines;
}

void StoreSettingLines(TSettingSink &Sink, const std::vector<std::string> &Lines) {
    TSettingLineValues values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = TextToIntDef(i < Lines.size() ? Lines[i] : std::string(), -1);
    StoreSetting(Sink, FromLineOrder(values));
}
