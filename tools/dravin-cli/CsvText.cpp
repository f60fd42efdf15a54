#include "CsvText.h"

#include <string_view>

namespace {
// What a spreadsheet takes as the start of a formula, and the mark itself, so that a text of
// its own that starts with it is told apart from one that got it.
bool NeedsTextMark(const std::string &text) {
    return !text.empty() && std::string_view("=+-@\t\r'").find(text.front()) != std::string::npos;
}
} // namespace

std::string CsvTextField(const std::string &text) {
    std::string field = NeedsTextMark(text) ? "\"'" : "\"";
    for (const char c : text) {
        field += c;
        if (c == '"')
            field += '"';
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
