// The one way a port is opened and put in the state its user asks for: the platform's open, then
// the steps the user gives (queue sizes, purges, line settings, time-outs, modem lines), in their
// order. The serial component gives its properties one step each, the command line's direct link
// its fixed 1200 8N1; the sequence, its logging and its failure are the same for both.
#pragma once

#include "CommConstants.h"
#include "CommDcb.h"
#include "Failure.h"

#include <QLoggingCategory>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TCommPlatform;
class TCommPort;
class TOpenAbort;

// One step on a port just opened.
struct TPortSetupStep {
    enum class TAction {
        SizeQueues,        // Queues: the input's, then the output's
        Purge,             // PurgeFlags
        ReadLineSettings,  // into the record
        WriteLineSettings, // the record, once Edit has changed it
        SetTimeouts,       // Timeouts
        SwitchModemLine,   // Line
    };
    // `what` says what the step does, for the log when it fails ("purging the input"). A step
    // that may fail is logged and the open goes on; any other ends it.
    explicit TPortSetupStep(TAction action, const char *what = "", bool mayFail = false)
        : Action(action), What(what), MayFail(mayFail) {}
    TAction Action;
    const char *What;
    bool MayFail;
    // For the component, its message for the failure (CommErrors.h); null for others.
    const char *Message = nullptr;
    std::function<void(TCommDcb &)> Edit;
    int QueueIn = 0, QueueOut = 0;
    unsigned PurgeFlags = 0;
    TCommTimeouts Timeouts;
    comm::TModemLineSwitch Line = comm::TModemLineSwitch::CLRDTR;
};

// A purge or a modem-line switch whose failure is logged and gone without.
TPortSetupStep PurgeStep(const char *what, unsigned flags);
TPortSetupStep ModemLineStep(const char *what, comm::TModemLineSwitch line);

struct TPortSetup {
    std::vector<TPortSetupStep> Steps;
    // Run, each allowed to fail, before a port whose set-up failed is closed.
    std::vector<TPortSetupStep> Release;
    const QLoggingCategory *Log = nullptr; // where what is gone without is noted
};

struct TConfiguredPort {
    std::unique_ptr<TCommPort> Port;     // null when the open or a step failed
    TFailure Failure;                    // PortOpen, or PortSetting with the step's errno
    const char *FailedMessage = nullptr; // the Message of the step that failed, if one did
};

// Opens `path` through `platform` (`abort`, fired, ends a remote open's waits) and runs the
// steps of `setup` on it; `record` is the line-settings record the steps read and edit, kept as
// last written or attempted. On a failed step the release steps run and the port is closed.
TConfiguredPort OpenConfiguredPort(TCommPlatform &platform, const std::string &path,
                                   const std::shared_ptr<TOpenAbort> &abort,
                                   const TPortSetup &setup, TCommDcb &record);

// Runs `steps` (each allowed to fail) on `port`, then closes it.
void ReleasePort(TCommPort &port, const std::vector<TPortSetupStep> &steps,
                 const QLoggingCategory &log);
