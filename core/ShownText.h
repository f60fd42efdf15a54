// Text from outside the program (a path as the user gave it, a line of a file, a device's name, a
// process name) as it may be put before a person or into a record: a crafted name cannot move the
// cursor, clear a line, start a second line, turn its text around or be taken for markup, and
// every byte stays told.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The length of the valid UTF-8 sequence that starts at `text[at]` (1 to 4), or 0 where the byte
// there starts none (a stray continuation byte, an overlong form, a surrogate, a cut sequence).
std::size_t Utf8SequenceAt(std::string_view text, std::size_t at);

// For a message: printable characters as they are; \r, \n, \t and the backslash as \r, \n, \t
// and \\; every other control (C0, DEL, C1), line or paragraph separator, direction mark or
// override and byte that is no part of valid UTF-8 as \xHH. At most `limit` bytes of `text`, then
// "...".
std::string ShownText(std::string_view text, std::size_t limit = std::string_view::npos);

// Whether ShownText shows each character of `text` as it is (a backslash aside, which it doubles):
// valid UTF-8 without a control, a line or paragraph separator or a direction mark or override.
bool ShownAsIs(std::string_view text);

// For a tip or a record line, and read back by Unescaped: as ShownText, but every escaped byte
// as \xHH (tabs and line ends too) and '<', '>' and '&' escaped as well, so rich text cannot take
// it for markup.
std::string Escaped(std::string_view bytes);

// The bytes Escaped made `text` of; nothing when a backslash in it starts no such escape.
std::optional<std::string> Unescaped(std::string_view text);
