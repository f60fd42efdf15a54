// Set-up files for the command line: read strictly (a setting that is not wholly valid is never
// programmed) and written as the window's Save writes them. The JSON that `read --json` writes
// is taken too, so that one servo's setting can be copied to another.
#pragma once

#include "TDravin.h"

#include <optional>
#include <string>
#include <vector>

struct TSetupFile {
    TDravin Set;
    std::string Name;   // as ShownText shows the path given, "standard input" for "-"
    std::string Sha256; // of the bytes the setting was read from, in lower-case hex
};

// Reads `name` ("-": standard input) whole. Gives nothing and says what is wrong in `error` (the
// line or key, its text shown with control bytes escaped) when a value is missing, not a number
// or out of its range, a JSON key is unknown or given twice, the end points are not those of a
// Limit step, or the file is larger than MaxReadBytes.
std::optional<TSetupFile> ReadSetupFile(const std::string &name, std::string &error);

// The setting as one JSON object, a key for each row of the setting table.
std::string SettingJson(const TDravin &set);

// Writes the lines to `name`, replacing a file whole (each line ends in CR LF, as the window's
// Save writes them; a link is followed), or to standard output for "-" or empty, each line
// ending in `standardEnd`. False with the reason in `error`.
bool WriteOutput(const std::string &name, const std::vector<std::string> &lines,
                 const char *standardEnd, std::string &error);
