// Text from outside (a file's line, a device's name, a path) made safe to show on a terminal, in a
// message box or in a one-line record.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// `text` with every byte that is not printable ASCII shown as \xHH (\r, \n, \t and the backslash
// by name), at most `limit` bytes of it, and "..." when there was more.
std::string Printable(std::string_view text, std::size_t limit = 40);
