// Names and strings that come from the system (device links, USB strings, process names) made
// safe to show on a terminal, in a tip or on one line of a record: a crafted name cannot move the
// cursor, clear a line, start a second line or be taken for markup, and every byte stays told.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// `bytes` with each C0 and C1 control, DEL, byte that is no part of valid UTF-8, line or
// paragraph separator, direction override, '<', '>' and '&' written as \xHH (lower-case hex), and
// each backslash as \\; all else as it is.
std::string Escaped(std::string_view bytes);

// The bytes Escaped made `text` of; nothing when a backslash in it starts no such escape.
std::optional<std::string> Unescaped(std::string_view text);
