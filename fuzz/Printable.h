// Bytes of a fuzz input shown in a failure message: printable ASCII as is, the rest escaped,
// long texts cut short.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

inline std::string Printable(std::string_view bytes, std::size_t limit = 120) {
    std::string shown;
    for (std::size_t i = 0; i < bytes.size() && i < limit; ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            shown += static_cast<char>(c);
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            shown += escaped;
        }
    }
    if (bytes.size() > limit)
        shown += "... (" + std::to_string(bytes.size()) + " bytes)";
    return shown;
}
