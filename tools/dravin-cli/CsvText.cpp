#include "CsvText.h"

#include <string_view>

namespace {
// What a spreadsheet takes as the start of a formula, and the mark itself, so that a text of
// its own that has it there is told apart from one that got it.
bool NeedsTextMark(char first) {
    return std::string_view("=+-@\t\r'").find(first) != std::string_view::npos;
}
} // namespace

std::string CsvTextField(const std::string &text) {
    std::string field = "\"";
    // A cell starts at the text's start and, for a spreadsheet that splits the line on ';' (as
    // German or French ones do) or on ',' without heeding quotes, after each of those.
    bool cellStarts = true;
    for (const char c : text) {
        if (cellStarts && NeedsTextMark(c))
            field += '\'';
        field += c;
        if (c == '"')
            field += '"';
        cellStarts = c == ',' || c == ';';
    }
    return field + '"';
}

std::vector<std::string> CsvHeaderNames(std::string line) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (line.starts_with(byteOrderMark))
        line.erase(0, byteOrderMark.size());
    if (line.ends_with('\r'))
        line.pop_back();
    std::vector<std::string> names(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"' && quoted && i + 1 < line.size() && line[i + 1] == '"')
            names.back() += line[++i];
        else if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            names.emplace_back();
        else
            names.back() += c;
    }
    return names;
}
