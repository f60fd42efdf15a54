/*
 * Writes the debug lines for calls the serial layers carry on past, and for a failed open, each
 * naming the device path, the errno and its text.
 */
#include "CommLog.h"

#include "CommPort.h"

#include <cstring>

int NoteIgnored(const QLoggingCategory &category, const char *call, int err,
                const TCommPort &port) {
    return NoteIgnored(category, call, err, port.Path());
}

int NoteIgnored(const QLoggingCategory &category, const char *call, int err,
                const std::string &path) {
    // A zero `err` logs nothing and is handed back as it came.
    if (err != 0)
        qCDebug(category, "%s failed on %s: %s (errno %d)", call, path.c_str(), std::strerror(err),
                err);
    return err;
}

void NoteOpenFailed(const QLoggingCategory &category, int err, const std::string &path) {
    qCDebug(category, "opening %s failed: %s (errno %d)", path.c_str(), std::strerror(err), err);
}
