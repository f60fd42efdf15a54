// Reads a whole integer from text, or gives the default.
#pragma once

#include <cstdint>
#include <string_view>

// Optional leading blanks, optional sign, then decimal digits or a hexadecimal number with the
// prefix "$" or "0x". Anything else (empty, trailing characters, out of 32-bit range) is Default.
std::int32_t TextToIntDef(std::string_view Text, std::int32_t Default);
