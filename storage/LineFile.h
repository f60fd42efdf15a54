// Small line-based text files: bounded reading and all-or-nothing replacement.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

struct LineFileError {
    std::string Message; // the system's text for the failure, naming the file
};

// A line longer than this is kept only as far as this and can never read as a number.
constexpr std::size_t MaxKeptLineBytes = 4096;

// Reads up to maxLines lines, each ending at LF or CR LF; stops reading after them, so memory
// stays bounded whatever the file holds. Missing lines are not padded. An over-long line is
// kept as its first MaxKeptLineBytes bytes followed by a NUL byte. Nothing when the file
// cannot be opened or read.
std::optional<std::vector<std::string>> ReadLines(const std::string &path, int maxLines,
                                                  LineFileError *error = nullptr);

// Writes every line followed by CR LF to a temporary file beside the target, then renames it
// over the target, so a failed or interrupted write leaves the previous file intact. A target
// the user may not write is refused like a direct write would be. Where no file can be made
// beside an existing target (a folder the user may not add to), the target is rewritten itself.
bool WriteLinesReplacing(const std::string &path, const std::vector<std::string> &lines,
                         LineFileError *error = nullptr);
