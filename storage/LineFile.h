// Small line-based text files: bounded reading and all-or-nothing replacement.
#pragma once

#include "Failure.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// A failure of a file's reading or writing: its kind, its cause (an errno value, see ReadLines and
// WriteLinesReplacing) and the path as given, with the message for the user, which names the file.
struct LineFileError : TFailure {
    std::string Message;
};

// A line longer than this is kept only as far as this and can never read as a number.
constexpr std::size_t MaxKeptLineBytes = 4096;

// The most of a file that is read: settings take a few dozen bytes, and even nine lines at the
// kept length fit.
constexpr std::size_t MaxReadBytes = 64 * 1024;

// Reads up to maxLines lines, each ending at LF or CR LF; memory stays bounded whatever the file
// holds, and no more than MaxReadBytes + 1 bytes are read. A UTF-8 byte order mark before the first
// line is not part of it. Missing lines are not padded. An over-long line is kept as its first
// MaxKeptLineBytes bytes followed by a NUL byte. Nothing when the file cannot be opened or read,
// and then error->Errno tells why:
//  - EISDIR for a folder, ENODEV for anything else that is not a regular file (device, pipe,
//    socket); these are refused without waiting for a writer or reading from them;
//  - EFBIG when the file holds more than MaxReadBytes bytes, wherever its lines end (one rule
//    for every reader of settings, the window's and the command line's);
//  - otherwise the system's errno (ENOENT, EACCES, ...).
std::optional<std::vector<std::string>> ReadLines(const std::string &path, int maxLines,
                                                  LineFileError *error = nullptr);

// Writes every line followed by CR LF to a temporary file beside the target (named
// "<target>.XXXXXX.tmp"), then renames it over the target and syncs the folder, so a failed or
// interrupted write leaves the previous file intact. Such temporary files left by an earlier
// save that was killed are removed first. A link is followed and the file it points at is
// replaced. A target the user may not write is refused like a direct write would be; one that
// is not a regular file is refused with EISDIR or ENODEV as in ReadLines and left untouched.
// Where no file can be made beside an existing target (a folder the user may not add to), the
// target is rewritten itself, so that it reads as either the previous or the new lines to a
// reader reading no more lines than were written, whenever the process is killed.
bool WriteLinesReplacing(const std::string &path, const std::vector<std::string> &lines,
                         LineFileError *error = nullptr);
