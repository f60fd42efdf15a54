#include "SettingHelp.h"

#include "SettingTable.h"
#include "TextColumns.h"
#include "Translatable.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {
// A value's plain words, broken into lines of at most `width` columns after `indent`: the manual
// shows this text as it is, so no line may run past its page.
std::string Wrapped(const std::string &words, const std::string &indent, std::size_t width) {
    std::string text;
    for (const std::string &line : WrappedLines(words, width))
        text.append(indent).append(line).append("\n");
    return text;
}
} // namespace

std::string SettingHelp() {
    struct TRow {
        std::string Name, Range, Factory, Line;
    };
    //: the headings of help setting's table; "file line" is also named in the text above it.
    std::vector<TRow> rows = {
        {Tr("Cli", "value"), Tr("Cli", "range"), Tr("Cli", "factory"), Tr("Cli", "file line")}};
    for (const TSettingValue &value : SettingTable)
        //: a value's range in help setting; %1 and %2: its lowest and highest.
        rows.push_back({value.Name,
                        Filled(Tr("Cli", "%1 to %2"),
                               {std::to_string(value.Range.Low), std::to_string(value.Range.High)}),
                        std::to_string(value.Factory),
                        value.FileLine >= 0 ? std::to_string(value.FileLine + 1) : "-"});
    std::size_t name = 0, range = 0, factory = 0;
    for (const TRow &row : rows) {
        name = std::max(name, DisplayWidth(row.Name) + 2);
        range = std::max(range, DisplayWidth(row.Range) + 2);
        factory = std::max(factory, DisplayWidth(row.Factory) + 2);
    }
    // Short lines: the manual shows this text indented, as it is.
    std::string text = Wrapped(Tr("Cli", "The values of a servo setting: the seven that the window "
                                         "edits, then the two end points that Limit stands for. A "
                                         "set-up file holds them a line each, in the order of "
                                         "\"file line\"; JSON and CSV name them as here."),
                               "", 71) +
                       "\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TRow &row = rows[i];
        text += PaddedTo(row.Name, name) + PaddedTo(row.Range, range) +
                PaddedTo(row.Factory, factory) + row.Line + "\n";
        if (i > 0)
            text += Wrapped(Tr("Guide", SettingTable[i - 1].Plain), "    ", 66);
    }
    return text;
}
