#include "SettingHelp.h"

#include "SettingTable.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {
std::string RangeWords(TRange range) {
    return std::to_string(range.Low) + " to " + std::to_string(range.High);
}

// A value's plain words, broken between words into lines of at most `width` after `indent`: the
// manual shows this text as it is, so no line may run past its page.
// (Appended piece by piece: GCC 12 at -O3 warns falsely, -Wrestrict, about a literal put before a
// string.)
std::string Wrapped(std::string_view words, std::string_view indent, std::size_t width) {
    std::string text, line;
    while (!words.empty()) {
        const std::size_t end = std::min(words.find(' '), words.size());
        const std::string_view word = words.substr(0, end);
        words.remove_prefix(std::min(end + 1, words.size()));
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            text.append(indent).append(line).append("\n");
            line.clear();
        }
        line.append(line.empty() ? "" : " ").append(word);
    }
    return text.append(indent).append(line).append("\n");
}

std::string PaddedColumn(std::string text, std::size_t width) {
    text.resize(std::max(text.size(), width), ' ');
    return text;
}
} // namespace

std::string SettingHelp() {
    struct TRow {
        std::string Name, Range, Factory, Line;
    };
    std::vector<TRow> rows = {{"value", "range", "factory", "file line"}};
    for (const TSettingValue &value : SettingTable)
        rows.push_back({value.Name, RangeWords(value.Range), std::to_string(value.Factory),
                        value.FileLine >= 0 ? std::to_string(value.FileLine + 1) : "-"});
    std::size_t name = 0, range = 0, factory = 0;
    for (const TRow &row : rows) {
        name = std::max(name, row.Name.size() + 2);
        range = std::max(range, row.Range.size() + 2);
        factory = std::max(factory, row.Factory.size() + 2);
    }
    // Short lines: the manual shows this text indented, as it is.
    std::string text = "The values of a servo setting: the seven that the window edits, then\n"
                       "the two end points that Limit stands for. A set-up file holds them a\n"
                       "line each, in the order of \"file line\"; JSON and CSV name them as here."
                       "\n\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TRow &row = rows[i];
        text += PaddedColumn(row.Name, name) + PaddedColumn(row.Range, range) +
                PaddedColumn(row.Factory, factory) + row.Line + "\n";
        if (i > 0)
            text += Wrapped(SettingTable[i - 1].Plain, "    ", 66);
    }
    return text;
}
