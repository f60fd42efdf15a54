/*
 * Reads integer text by stripping leading blanks and tabs, taking one sign and then choosing
 * hexadecimal or decimal by prefix. Leading zeros are removed before any arithmetic, so digit
 * counts bound the value. Hexadecimal builds an unsigned 32-bit pattern, while decimal is
 * range-checked as a digit string and summed in 64 bits. Trailing blanks or any other stray
 * character give nothing.
 */
#include "ReferenceNumber.h"

#include <bit>
#include <string>

namespace {
constexpr std::string_view DecimalDigits = "0123456789";
// Digits sit at 0..9, lowercase letters at 10..15 and uppercase letters at 16..21; HexValue relies
// on this order.
constexpr std::string_view HexDigits = "0123456789abcdefABCDEF";

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Text of only zeros gives an empty view, which the digit loops read as 0.
std::string_view WithoutLeadingZeros(std::string_view digits) {
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view() : digits.substr(first);
}

// Callers pass only characters already checked against HexDigits; uppercase is shifted down by 6,
// so 'A' at 16 gives 10.
unsigned HexValue(char c) {
    const std::size_t at = HexDigits.find(c);
    return at < 16 ? static_cast<unsigned>(at) : static_cast<unsigned>(at - 6);
}
} // namespace

std::optional<std::int32_t> ReferenceNumber(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return std::nullopt;
    std::string_view rest = text.substr(start);

    bool negative = false;
    // At most one sign; "+-5" fails because '-' is not a digit.
    if (StartsWith(rest, "+") || StartsWith(rest, "-")) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }

    if (StartsWith(rest, "$") || StartsWith(rest, "0x") || StartsWith(rest, "0X")) {
        rest.remove_prefix(rest.front() == '$' ? 1 : 2);
        // A bare prefix such as "0x" gives nothing.
        if (rest.empty() || rest.find_first_not_of(HexDigits) != std::string_view::npos)
            return std::nullopt;
        const std::string_view significant = WithoutLeadingZeros(rest);
        // More than 8 significant digits cannot fit 32 bits, but any number of leading zeros is
        // allowed: "0x000000001" reads as 1.
        if (significant.size() > 8)
            return std::nullopt;
        std::uint32_t pattern = 0;
        for (char c : significant)
            pattern = pattern << 4 | HexValue(c);
        // "-$1" gives pattern 0xFFFFFFFF, so -1; "-0x80000000" gives 0x80000000, the 32-bit
        // minimum.
        return std::bit_cast<std::int32_t>(negative ? 0u - pattern : pattern);
    }

    if (rest.empty() || rest.find_first_not_of(DecimalDigits) != std::string_view::npos)
        return std::nullopt;
    const std::string_view significant = WithoutLeadingZeros(rest);
    // A negative number may reach one further, to a magnitude of 2147483648.
    const std::string_view largest = negative ? "2147483648" : "2147483647";
    // Equal lengths of digit strings without leading zeros compare like their numbers.
    if (significant.size() > largest.size() ||
        (significant.size() == largest.size() && significant > largest))
        return std::nullopt;
    std::int64_t magnitude = 0;
    for (char c : significant)
        magnitude = magnitude * 10 + (c - '0');
    // 64 bits hold 2147483648 before negation, so -2147483648 converts exactly.
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}
