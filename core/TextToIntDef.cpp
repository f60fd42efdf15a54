/*
 * Parses a signed whole number, decimal or hexadecimal, and falls back to Default at the first
 * thing it cannot take. Trailing blanks count as trailing characters too.
 */
#include "TextToIntDef.h"

namespace {
int digitValue(char c, int base) {
    int v = -1;
    if (c >= '0' && c <= '9')
        v = c - '0';
    else if (c >= 'a' && c <= 'f')
        v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        v = c - 'A' + 10;
    // A digit not valid in the base is rejected, so "1a" in decimal gives -1 here.
    return v < base ? v : -1;
}
} // namespace

std::int32_t TextToIntDef(std::string_view Text, std::int32_t Default) {
    std::size_t i = 0;
    while (i < Text.size() && (Text[i] == ' ' || Text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < Text.size() && (Text[i] == '+' || Text[i] == '-'))
        negative = Text[i++] == '-';

    int base = 10;
    if (i < Text.size() && Text[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < Text.size() && Text[i] == '0' &&
               (Text[i + 1] == 'x' || Text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // Empty text, a sign alone or a prefix alone has no digits and gives Default.
    if (i == Text.size())
        return Default;

    // Hexadecimal text is a 32-bit pattern ($FFFFFFFF is -1); decimal text must fit the range.
    const std::uint64_t limit =
        base == 16 ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    std::uint64_t magnitude = 0;
    for (; i < Text.size(); ++i) {
        const int d = digitValue(Text[i], base);
        if (d < 0)
            return Default;
        magnitude = magnitude * base + d;
        // Checked after every digit, so the magnitude never passes 0xFFFFFFFF * 16 + 15, which
        // fits 64 bits.
        if (magnitude > limit)
            return Default;
    }
    const auto pattern = static_cast<std::uint32_t>(magnitude);
    const auto value = static_cast<std::int32_t>(pattern);
    // The negation is done in unsigned arithmetic. "-2147483648" gives 0u - 0x80000000 =
    // 0x80000000, which is INT32_MIN; "-$1" gives -1.
    return negative ? static_cast<std::int32_t>(0u - pattern) : value;
}
