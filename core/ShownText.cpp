/*
 * Makes arbitrary bytes readable in two forms. ShownText produces the message form: it cuts at a
 * byte limit with "..." and writes CR, LF and tab as \r, \n and \t. Escaped produces the record
 * form: it keeps the whole text and also hexes <, > and &. Both forms keep valid UTF-8 characters,
 * double each backslash and write other bytes as \xHH. Unescaped reads the record form back.
 */
#include "ShownText.h"

#include <algorithm>
#include <cstdint>

// Returns the byte length of a well-formed UTF-8 sequence at `at`. It returns 0 at the end of the
// text, for a stray or invalid lead byte, for a sequence cut short, or for a bad follow-on byte.
std::size_t Utf8SequenceAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    if (at >= text.size())
        return 0;
    const std::uint8_t lead = byte(at);
    if (lead < 0x80)
        return 1;
    // The range of the second byte depends on the lead (no overlong form, no surrogate, nothing
    // beyond U+10FFFF); every later byte is 80..BF.
    std::size_t length = 0;
    std::uint8_t low = 0x80, high = 0xBF;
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
    }
    // For example, E0 80 80 is refused at its second byte, since E0 needs A0 or above there.
    if (length == 0 || at + length > text.size() || byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF)
            return 0;
    return length;
}

namespace {

enum class TUse { Message, Record };

// Valid characters that still act on how text is laid out: C1 controls (U+0080-U+009F), the
// direction marks (U+061C, U+200E, U+200F), the line and paragraph separators and the direction
// overrides (U+2028-U+202E, U+2066-U+2069).
bool ActsOnLayout(std::string_view sequence) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(sequence[i]); };
    if (sequence.size() == 2)
        return (byte(0) == 0xC2 && byte(1) <= 0x9F) || (byte(0) == 0xD8 && byte(1) == 0x9C);
    if (sequence.size() == 3 && byte(0) == 0xE2 && byte(1) == 0x80)
        return (byte(2) >= 0x8E && byte(2) <= 0x8F) || (byte(2) >= 0xA8 && byte(2) <= 0xAE);
    if (sequence.size() == 3 && byte(0) == 0xE2 && byte(1) == 0x81)
        return byte(2) >= 0xA6 && byte(2) <= 0xA9;
    return false;
}

// An ASCII byte shown as it is.
bool Plain(char c, TUse use) {
    const auto byte = static_cast<std::uint8_t>(c);
    const bool markup = c == '<' || c == '>' || c == '&';
    // A backslash is left to the caller, which doubles it. In a record, <, > and & are hexed as
    // well.
    return byte >= 0x20 && byte < 0x7F && c != '\\' && !(markup && use == TUse::Record);
}

void AddHex(std::string &text, char c) {
    constexpr char digits[] = "0123456789ABCDEF";
    const auto byte = static_cast<std::uint8_t>(c);
    text += "\\x";
    text += digits[byte >> 4];
    text += digits[byte & 0x0F];
}

std::string Escape(std::string_view text, std::size_t limit, TUse use) {
    std::string shown;
    shown.reserve(std::min(text.size(), limit));
    std::size_t at = 0;
    while (at < text.size() && at < limit) {
        const char c = text[at];
        const std::size_t length = Utf8SequenceAt(text, at);
        if (c == '\\') {
            shown += "\\\\";
        } else if (use == TUse::Message && (c == '\r' || c == '\n' || c == '\t')) {
            shown += c == '\r' ? "\\r" : c == '\n' ? "\\n" : "\\t";
        } else if (Plain(c, use)) {
            shown += c;
        } else if (length < 2 || at + length > limit) {
            AddHex(shown, c);
        } else {
            const std::string_view sequence = text.substr(at, length);
            // A layout-changing character is shown as its bytes, so U+200E becomes \xE2\x80\x8E
            // instead of acting on the text around it.
            if (ActsOnLayout(sequence))
                for (const char part : sequence)
                    AddHex(shown, part);
            else
                shown += sequence;
            at += length;
            continue;
        }
        ++at;
    }
    if (text.size() > limit)
        shown += "...";
    return shown;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::string ShownText(std::string_view text, std::size_t limit) {
    return Escape(text, limit, TUse::Message);
}

bool ShownAsIs(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = Utf8SequenceAt(text, at);
        // Here a backslash counts as shown as it is. An invalid byte, CR, LF, tab or a
        // layout-changing character does not, and the limit plays no part.
        if (length == 0 || (length == 1 && !Plain(text[at], TUse::Message) && text[at] != '\\') ||
            (length > 1 && ActsOnLayout(text.substr(at, length))))
            return false;
        at += length;
    }
    return true;
}

std::string Escaped(std::string_view bytes) {
    return Escape(bytes, std::string_view::npos, TUse::Record);
}

std::optional<std::string> Unescaped(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\\') {
            bytes += text[at];
            continue;
        }
        if (at + 1 < text.size() && text[at + 1] == '\\') {
            bytes += '\\';
            ++at;
            continue;
        }
        // A backslash not followed by a second one needs "x" and two hex digits of either case. A
        // lone backslash at the end, or any other pattern, makes the whole text unreadable.
        if (at + 3 >= text.size())
            return std::nullopt;
        const int high = text[at + 1] == 'x' ? HexValue(text[at + 2]) : -1;
        const int low = high < 0 ? -1 : HexValue(text[at + 3]);
        if (low < 0)
            return std::nullopt;
        // A record holds only plain bytes, doubled backslashes, \xHH and multibyte characters, so
        // Unescaped(Escaped(b)) gives b back. The message form's \r, \n and \t are refused here.
        bytes += static_cast<char>(high * 16 + low);
        at += 3;
    }
    return bytes;
}
