/*
 * Escapes each of the first limit bytes: \r, \n, \t and the backslash by name, other control and
 * non-ASCII bytes as \xHH, so the byte 0xE9 becomes \xE9.
 */
#include "PrintableText.h"

#include <cstdio>

std::string Printable(std::string_view text, std::size_t limit) {
    std::string shown;
    for (std::size_t i = 0; i < text.size() && i < limit; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\r' || c == '\n' || c == '\t' || c == '\\') {
            shown += c == '\r' ? "\\r" : c == '\n' ? "\\n" : c == '\t' ? "\\t" : "\\\\";
        } else if (c < 0x20 || c >= 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            shown += hex;
        } else {
            shown += static_cast<char>(c);
        }
    }
    // The limit counts input bytes, so the output can be up to four times as long.
    if (text.size() > limit)
        shown += "...";
    return shown;
}
