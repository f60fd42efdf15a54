// The categories the serial layers log under, from the assignment of COM numbers up to the
// component and the command line's direct link. Off by default; on with
// QT_LOGGING_RULES="dravin.comm.debug=true" (the component) or "dravin.link.debug=true" (the
// command line's direct link), written to stderr.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcComm)
Q_DECLARE_LOGGING_CATEGORY(lcLink)
