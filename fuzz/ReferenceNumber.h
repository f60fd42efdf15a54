// A second, deliberately different reading of integer text, used as the oracle for the product's
// TextToIntDef: it strips leading zeros and compares digit strings instead of accumulating with a
// limit, so a shared mistake in the two is unlikely.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Blanks and tabs, an optional sign, then decimal digits within the 32-bit range, or "$", "0x" or
// "0X" and hexadecimal digits read as a 32-bit pattern (a sign negates the pattern modulo 2^32).
// Nothing for any other text.
std::optional<std::int32_t> ReferenceNumber(std::string_view text);
