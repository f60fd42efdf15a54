#include "DecimalText.h"

#include <charconv>

std::string OneDecimal(double value) {
    char text[64];
    const auto [end, error] =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 1);
    // Only a value too long for the buffer fails (above 1e60): no cycle or trace time gets there.
    return error == std::errc() ? std::string(text, end) : std::string("inf");
}
