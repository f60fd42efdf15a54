// Text from outside the program (a path as the user gave it, a line of a file) as it may be put
// before a person: on a terminal, in a message box or in a record.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The length of the valid UTF-8 sequence that starts at `text[at]` (1 to 4), or 0 where the byte
// there starts none (a stray continuation byte, an overlong form, a surrogate, a cut sequence).
std::size_t Utf8SequenceAt(std::string_view text, std::size_t at);

// `text` with its printable characters as they are and every other byte as \xHH: control bytes
// (C0, DEL and the C1 controls that terminals obey), and bytes that are no part of valid UTF-8;
// \r, \n, \t and the backslash itself as \r, \n, \t and \\, so the shown text reads back to the
// bytes. At most `limit` bytes of `text`, then "...".
std::string ShownText(std::string_view text, std::size_t limit = std::string_view::npos);

// Text of several lines with each line shown as ShownText shows it.
std::string ShownLines(std::string_view text);
