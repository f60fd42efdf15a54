// Small reads of what the kernel and the file system tell in text: one line of a /proc or sysfs
// file, the target of a link.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

// The first line of the regular file, without its line end, from at most its first 4 KiB; empty
// when it cannot be read or is no regular file.
std::string FirstLineOf(const std::string &path);

// The whole regular file, from at most its first `limit` bytes; none when it cannot be read or is
// no regular file. For the kernel's small tables, read in one go rather than through a stream.
std::optional<std::string> TextOf(const std::string &path, std::size_t limit = 64 * 1024);

// What the symbolic link `path` points at, as written in it; empty when it is no link.
std::string LinkTargetOf(const std::string &path);
