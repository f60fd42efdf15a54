// Set-up files for the command line: read strictly (a setting that is not wholly valid is never
// programmed) and written as the window's Save writes them.
#pragma once

#include "TDravin.h"

#include <optional>
#include <string>

// Reads `name` ("-": standard input). Gives nothing and says which line is wrong in `error`
// when a line is missing, not a number or out of its range, or when the end points are not
// those of a Limit step.
std::optional<TDravin> ReadSetupFile(const std::string &name, std::string &error);

// Writes the eight lines with CR LF to `name` ("-" or empty: standard output), replacing a file
// whole. False with the reason in `error`.
bool WriteSetupFile(const std::string &name, const TDravin &set, std::string &error);
