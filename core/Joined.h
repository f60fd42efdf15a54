// Texts one after another with a separator between them (a CSV row, a setting on one line).
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Appended piece by piece: a literal + std::string trips a false -Wrestrict of GCC 12 at -O3.
inline std::string Joined(const std::vector<std::string> &parts, std::string_view separator) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            text.append(separator);
        text.append(parts[i]);
    }
    return text;
}
