// Numbers that programs read back (the batch record, traces): written with a '.' whatever the
// language, since the C library's formatting follows the locale that Qt sets from the
// environment, and a decimal comma would split a CSV cell in two.
#pragma once

#include <string>

// `value` with one digit after the point: "292.3".
std::string OneDecimal(double value);
