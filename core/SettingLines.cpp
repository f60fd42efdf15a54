/*
 * Turns a parameter set into its eight file lines and back, and checks lines or a whole setting
 * before anything is stored. WholeSettingOfLines parses strictly and then runs
 * FaultOfWholeSetting, which stores into a throwaway TSettingModel. DescribeSettingFault puts the
 * first fault into words.
 */
#include "SettingLines.h"

#include "SettingModel.h"
#include "ShownText.h"
#include "TextToIntDef.h"
#include "Translatable.h"

// Values are written as decimal text in the table's FileLine order, so the last two lines hold
// UpperEnd and LowerEnd and Limit has no line.
std::vector<std::string> SettingLines(const TDravin &Set) {
    std::vector<std::string> lines;
    for (const std::int32_t value : InLineOrder(IncomingOf(Set)))
        lines.push_back(std::to_string(value));
    return lines;
}

void StoreSettingLines(TSettingSink &Sink, const std::vector<std::string> &Lines) {
    TSettingLineValues values{};
    // Lines past the eighth are ignored, and a short list leaves the last values at -1 for the
    // setters to judge.
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = TextToIntDef(i < Lines.size() ? Lines[i] : std::string(), -1);
    StoreSetting(Sink, FromLineOrder(values));
}

namespace {

bool IsNumber(const std::string &text) {
    // A read -1 still differs from the default 0, and a read 0 differs from the default -1, so
    // text counts as no number only when each call returns its own default.
    return TextToIntDef(text, -1) != -1 || TextToIntDef(text, 0) != 0;
}

// Decimal digits with an optional sign, too large for any value: out of range, not "no number".
bool IsHugeNumber(const std::string &text) {
    std::size_t i = text.find_first_not_of(" \t");
    if (i != std::string::npos && (text[i] == '+' || text[i] == '-'))
        ++i;
    // At least one character must follow the spaces and sign, and all of them must be digits, so
    // "12 " with a trailing space is never huge.
    return i < text.size() && text.find_first_not_of("0123456789", i) == std::string::npos &&
           !IsNumber(text);
}

// Line must lie from 0 to SetupLineCount - 1.
const TSettingValue &ValueAt(int line) {
    return SettingTable[ValueOnLine(line)];
}

} // namespace

std::optional<TIncomingSetting> WholeSettingOfLines(const std::vector<std::string> &Lines,
                                                    TSettingFaultAt &Fault) {
    TSettingLineValues values{};
    for (int i = 0; i < SetupLineCount; ++i) {
        if (i >= static_cast<int>(Lines.size())) {
            Fault = {TSettingFault::Missing, i, {}};
            return std::nullopt;
        }
        const std::string &line = Lines[static_cast<std::size_t>(i)];
        // The huge check comes first so that a long run of digits reads as out of range, not as no
        // number. Fault is written only when nothing is returned.
        if (IsHugeNumber(line) || !IsNumber(line)) {
            Fault = {IsHugeNumber(line) ? TSettingFault::OutOfRange : TSettingFault::NotANumber, i,
                     line};
            return std::nullopt;
        }
        values[static_cast<std::size_t>(i)] = TextToIntDef(line, -1);
    }
    const TIncomingSetting setting = FromLineOrder(values);
    if (std::optional<TSettingFaultAt> fault = FaultOfWholeSetting(setting)) {
        Fault = *fault;
        return std::nullopt;
    }
    return setting;
}

std::optional<TSettingFaultAt> FaultOfWholeSetting(const TIncomingSetting &Setting) {
    const TSettingLineValues values = InLineOrder(Setting);
    if (const int bad = FirstValueOutOfRange(Setting); bad >= 0)
        return TSettingFaultAt{TSettingFault::OutOfRange, bad,
                               std::to_string(values[static_cast<std::size_t>(bad)])};
    TSettingModel model;
    StoreSetting(model, Setting);
    // A fresh model rebuilds both end points from the step the pair implies, so an inexact pair
    // comes back changed. For example, 2005 and 995 give step (2005 - 1700) / 10 = 30, which is
    // stored as 2000 and 1000.
    if (model.Set.UpperEnd != Setting.UpperEnd || model.Set.LowerEnd != Setting.LowerEnd)
        return TSettingFaultAt{TSettingFault::NotALimitStep, -1, std::to_string(Setting.UpperEnd),
                               std::to_string(Setting.LowerEnd)};
    return std::nullopt;
}

std::string DescribeSettingFault(const TSettingFaultAt &Fault) {
    // Only this kind carries Line -1, so it is handled before ValueAt needs a line.
    if (Fault.Kind == TSettingFault::NotALimitStep)
        //: %1: the file's UpperEnd; %2: its LowerEnd.
        return Filled(Tr("Files", "the end points %1 and %2 are not those of a Limit step (1700 + "
                                  "10 x step and 1300 - 10 x step)"),
                      {Fault.Text, Fault.LowerEnd});
    const TSettingValue &value = ValueAt(Fault.Line);
    const std::string name = Tr("Values", value.Name);
    if (Fault.Kind == TSettingFault::Missing)
        //: %1: the value's name, "Speed".
        return Filled(Tr("Files", "%1 is missing"), {name});
    if (Fault.Kind == TSettingFault::NotANumber)
        //: %1: the value's name, "Speed"; %2: what the file holds in its place.
        return Filled(Tr("Files", "%1 is not a number: \"%2\""), {name, ShownText(Fault.Text, 40)});
    //: %1: the value's name, "Speed"; %2: the file's value; %3 to %4: the value's range.
    return Filled(Tr("Files", "%1 %2 is outside %3 to %4"),
                  {name, ShownText(Fault.Text, 40), std::to_string(value.Range.Low),
                   std::to_string(value.Range.High)});
}
