// Fuzz target: TextToIntDef against an independent reading of the same text, and the round trip
// of every 32-bit value through its decimal and hexadecimal forms.
// Input: four bytes (little-endian) give the default and the round-trip value; the rest is the
// text.
#include "FuzzCheck.h"
#include "ReferenceNumber.h"
#include "ShownText.h"
#include "TextToIntDef.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

namespace {
std::int32_t Flipped(std::int32_t value) {
    return std::bit_cast<std::int32_t>(~std::bit_cast<std::uint32_t>(value));
}

std::string Hex(std::uint32_t pattern, bool upper) {
    char digits[9];
    std::snprintf(digits, sizeof digits, upper ? "%X" : "%x", pattern);
    return digits;
}

void CheckReading(std::string_view text, std::int32_t fallback) {
    const std::optional<std::int32_t> reference = ReferenceNumber(text);
    // Two defaults, so a number that happens to equal the default cannot hide a wrong verdict.
    for (const std::int32_t def : {fallback, Flipped(fallback)}) {
        const std::int32_t got = TextToIntDef(text, def);
        const std::int32_t want = reference.value_or(def);
        FUZZ_CHECK(got == want, "TextToIntDef(\"%s\", %d) gave %d, expected %d",
                   ShownText(text, 120).c_str(), def, got, want);
    }
}

void CheckRoundTrip(std::int32_t value) {
    const std::string decimal = std::to_string(value);
    const auto pattern = std::bit_cast<std::uint32_t>(value);
    // A sign in front of a hexadecimal number negates the pattern modulo 2^32.
    const std::string forms[] = {decimal,
                                 " \t" + decimal,
                                 "$" + Hex(pattern, true),
                                 "0x" + Hex(pattern, false),
                                 "0X00" + Hex(pattern, true),
                                 value >= 0 ? "+" + decimal : "-$" + Hex(0u - pattern, false)};
    for (const std::string &text : forms) {
        const std::int32_t got = TextToIntDef(text, Flipped(value));
        FUZZ_CHECK(got == value, "TextToIntDef(\"%s\") gave %d, expected %d", text.c_str(), got,
                   value);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size < 4)
        return 0;
    std::uint32_t raw = 0;
    for (int i = 3; i >= 0; --i)
        raw = raw << 8 | data[i];
    const std::int32_t number = std::bit_cast<std::int32_t>(raw);
    CheckReading(std::string_view(reinterpret_cast<const char *>(data) + 4, size - 4), number);
    CheckRoundTrip(number);
    return 0;
}
