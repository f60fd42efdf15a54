#include "SettingHelp.h"

#include "SettingRules.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {
// The guide breaks its lines for the window's panel; here a text stands on one line.
// (Copied piece by piece, as the other strings here are appended: GCC 12 at -O3 warns falsely,
// -Wrestrict, about a replace in place and about a literal put before a string.)
std::string OnOneLine(std::string_view text) {
    std::string line;
    for (std::size_t at; (at = text.find("\r\n ")) != std::string_view::npos;) {
        line.append(text.substr(0, at)).append(" ");
        text.remove_prefix(at + 3);
    }
    return line.append(text);
}

std::string RangeWords(TRange range) {
    return std::to_string(range.Low) + " to " + std::to_string(range.High);
}

// An end point's formula, read off the rule: "1700 + 10 * Limit".
std::string EndPointFormula(std::int32_t (*endOf)(std::int32_t)) {
    const std::int32_t step = endOf(1) - endOf(0);
    return std::to_string(endOf(0))
        .append(step < 0 ? " - " : " + ")
        .append(std::to_string(std::abs(step)))
        .append(" * Limit");
}

std::string WhatItDoes(int index) {
    const TSettingValue &value = SettingTable[index];
    if (value.Guide.Does)
        return OnOneLine(value.Guide.Does);
    std::string words =
        index == UpperEndValue ? "Limit's upper end point: " : "Limit's lower end point: ";
    return words.append(EndPointFormula(index == UpperEndValue ? UpperEndOf : LowerEndOf));
}

std::string Padded(std::string text, std::size_t width) {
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
        text += Padded(row.Name, name) + Padded(row.Range, range) + Padded(row.Factory, factory) +
                row.Line + "\n";
        if (i > 0)
            text.append("    ").append(WhatItDoes(static_cast<int>(i - 1))).append("\n");
    }
    return text;
}
