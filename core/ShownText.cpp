#include "ShownText.h"

#include <algorithm>
#include <cstdio>

std::size_t Utf8SequenceAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) {
        return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u;
    };
    const unsigned lead = byte(at);
    if (at >= text.size())
        return 0;
    if (lead < 0x80)
        return 1;
    // The range of the second byte depends on the lead (no overlong form, no surrogate, nothing
    // beyond U+10FFFF); every later byte is 80..BF.
    std::size_t length = 0;
    unsigned low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF)
            return 0;
    return length;
}

std::string ShownText(std::string_view text, std::size_t limit) {
    std::string shown;
    const auto escape = [&](unsigned char c) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02X", c);
        shown += hex;
    };
    std::size_t i = 0;
    while (i < text.size() && i < limit) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const std::size_t length = Utf8SequenceAt(text, i);
        // U+0080..U+009F, the C1 controls, are C2 80..C2 9F.
        const bool c1 = length == 2 && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
        if (c == '\r' || c == '\n' || c == '\t' || c == '\\') {
            shown += c == '\r' ? "\\r" : c == '\n' ? "\\n" : c == '\t' ? "\\t" : "\\\\";
            ++i;
        } else if (length == 0 || c < 0x20 || c == 0x7F || c1 || i + length > limit) {
            for (std::size_t end = i + (c1 ? 2 : 1); i < end; ++i)
                escape(static_cast<unsigned char>(text[i]));
        } else {
            shown.append(text.substr(i, length));
            i += length;
        }
    }
    if (text.size() > limit)
        shown += "...";
    return shown;
}

std::string ShownLines(std::string_view text) {
    std::string shown;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        shown += ShownText(text.substr(start, end - start));
        if (end < text.size())
            shown += '\n';
        start = end + 1;
    }
    return shown;
}
