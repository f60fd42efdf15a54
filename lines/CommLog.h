// Where the serial layers note what they go on without: a failed purge, modem-line switch,
// line-error query, wait for input, or reading of the line settings or time-outs; and the cause
// of a failed open. Under the categories of LogCategories.h, off by default.
#pragma once

#include "LogCategories.h"

#include <string>

class TCommPort;

// Logs `call` failing with `err` on `port` when `err` is not 0. Returns `err`, so that a call
// whose result the caller does not act on still reads as one line.
int NoteIgnored(const QLoggingCategory &category, const char *call, int err, const TCommPort &port);
// The same for a device known only by its path (while it is being opened).
int NoteIgnored(const QLoggingCategory &category, const char *call, int err,
                const std::string &path);

// Logs why opening `path` failed.
void NoteOpenFailed(const QLoggingCategory &category, int err, const std::string &path);
