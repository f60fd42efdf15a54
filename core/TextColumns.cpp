/*
 * Splits UTF-8 text into runs that must stay whole, measures them in terminal columns and packs
 * them greedily into lines. TextPieces drops spaces and keeps only a SpaceBefore mark, so several
 * spaces count as one, and leading or trailing spaces vanish. WrappedLines turns a mark back into
 * one space only where its piece stays on the same line. DisplayWidth and PaddedTo count columns
 * by the same rule as the pieces: two for a wide character, one for any other.
 */
#include "TextColumns.h"

namespace {
// The code point that starts at `at`, and how many bytes it takes; a stray byte counts as one.
char32_t CodePointAt(std::string_view text, std::size_t at, std::size_t &length) {
    const auto byte = static_cast<unsigned char>(text[at]);
    // The lead byte alone picks the length. Below 0xC0 (ASCII, or a stray continuation byte) it is
    // 1; the continuation bytes are not checked.
    length = byte < 0xC0 ? 1 : byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
    // A sequence cut off by the end of the text counts as its lead byte alone, one column wide.
    if (at + length > text.size()) {
        length = 1;
        return byte;
    }
    // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07
    // for four. For "é" (C3 A9): 0xC3 & 0x1F = 3, and (3 << 6) | 0x29 = 0xE9.
    char32_t point = length == 1 ? byte : byte & (0xFFu >> (length + 1));
    for (std::size_t i = 1; i < length; ++i)
        point = (point << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3Fu);
    return point;
}

bool IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) ||
           (c >= 0x3041 && c <= 0x33FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// Marks that close a phrase stay on the line of what they close: 、。」』）：，；
bool IsClosingMark(char32_t c) {
    return c == 0x3001 || c == 0x3002 || c == 0x300D || c == 0x300F || c == 0xFF09 || c == 0xFF0C ||
           c == 0xFF1A || c == 0xFF1B;
}

} // namespace

std::vector<TTextPiece> TextPieces(std::string_view text) {
    std::vector<TTextPiece> pieces;
    bool space = false, lastWide = false;
    for (std::size_t at = 0, length = 0; at < text.size(); at += length) {
        const char32_t c = CodePointAt(text, at, length);
        if (c == ' ') {
            space = true;
            continue;
        }
        const bool wide = IsWide(c);
        // For "ab 漢字。c" the pieces are "ab" (2), "漢" (2, space before), "字。" (4, the closing mark
        // joins the wide character before it) and "c" (1, split off because it follows a wide
        // character).
        const bool startsPiece =
            pieces.empty() || space || (wide && !IsClosingMark(c)) || (!wide && lastWide);
        if (startsPiece)
            pieces.push_back({{}, 0, space && !pieces.empty()});
        pieces.back().Text.append(text.substr(at, length));
        pieces.back().Width += wide ? 2 : 1;
        space = false;
        lastWide = wide;
    }
    return pieces;
}

std::size_t DisplayWidth(std::string_view text) {
    std::size_t width = 0;
    for (std::size_t at = 0, length = 0; at < text.size(); at += length)
        width += IsWide(CodePointAt(text, at, length)) ? 2 : 1;
    return width;
}

std::vector<std::string> WrappedLines(std::string_view text, std::size_t width) {
    return WrappedLines(text, width, width);
}

std::vector<std::string> WrappedLines(std::string_view text, std::size_t firstWidth,
                                      std::size_t laterWidth) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t used = 0;
    for (const TTextPiece &piece : TextPieces(text)) {
        const std::size_t gap = piece.SpaceBefore && !line.empty() ? 1 : 0;
        // A piece that does not fit ends the line; the space before it is dropped rather than
        // carried over. With width 5, "abc de" needs 3 + 1 + 2 = 6 columns, so it gives "abc" and
        // "de". A too-wide piece on an empty line is still placed, whole.
        if (!line.empty() && used + gap + piece.Width > (lines.empty() ? firstWidth : laterWidth)) {
            lines.push_back(std::move(line));
            line.clear();
            used = 0;
        } else if (gap) {
            line += ' ';
            used += 1;
        }
        line += piece.Text;
        used += piece.Width;
    }
    // Empty or all-space text still gives one empty line.
    if (!line.empty() || lines.empty())
        lines.push_back(std::move(line));
    return lines;
}

std::string PaddedTo(std::string text, std::size_t width) {
    const std::size_t used = DisplayWidth(text);
    // Text already at or past `width` comes back unchanged, not cut.
    if (used < width)
        text.append(width - used, ' ');
    return text;
}
