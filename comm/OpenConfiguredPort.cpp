/*
 * Opens a port and applies its set-up steps through one dispatcher, which maps each action onto
 * the port and wraps a driver errno as a line-setting failure naming the path. OpenConfiguredPort
 * runs the steps in order and logs and skips the failure of a step that may fail. On any other
 * failure it runs the release steps, closes the port and returns it null. ReleasePort uses the
 * same dispatcher but only logs.
 */
#include "OpenConfiguredPort.h"

#include "CommLog.h"
#include "CommPort.h"

#include <cerrno>

namespace {
using TAction = TPortSetupStep::TAction;

// The step's failure, none when it went through.
TFailure Run(TCommPort &port, const TPortSetupStep &step, TCommDcb &record) {
    switch (step.Action) {
    case TAction::SizeQueues:
        return LineSettingFailure(port.SizeQueues(step.QueueIn, step.QueueOut), port.Path());
    case TAction::Purge:
        return LineSettingFailure(port.Purge(step.PurgeFlags), port.Path());
    case TAction::ReadLineSettings:
        return LineSettingFailure(port.ReadLineSettings(record), port.Path());
    case TAction::WriteLineSettings:
        // The record keeps the change even when the write fails, so later writes send it again.
        if (step.Edit)
            step.Edit(record);
        // Unlike the other actions, the port's own failure is returned as it stands rather than
        // wrapped here.
        return port.WriteLineSettings(record);
    case TAction::SetTimeouts:
        return LineSettingFailure(port.SetTimeouts(step.Timeouts), port.Path());
    case TAction::SwitchModemLine:
        return LineSettingFailure(port.SwitchModemLine(step.Line), port.Path());
    }
    // Reached only for an action outside the enumeration; the empty failure counts as success.
    return {};
}
} // namespace

TPortSetupStep PurgeStep(const char *what, unsigned flags) {
    TPortSetupStep step(TAction::Purge, what, true);
    step.PurgeFlags = flags;
    return step;
}

TPortSetupStep ModemLineStep(const char *what, comm::TModemLineSwitch line) {
    TPortSetupStep step(TAction::SwitchModemLine, what, true);
    step.Line = line;
    return step;
}

void ReleasePort(TCommPort &port, const std::vector<TPortSetupStep> &steps,
                 const QLoggingCategory &log) {
    // Release steps work on a throwaway record, so reading or writing line settings there leaves
    // the caller's record alone.
    TCommDcb unused;
    for (const TPortSetupStep &step : steps)
        NoteIgnored(log, step.What, Run(port, step, unused).Errno, port);
    NoteIgnored(log, "closing", port.Close(), port);
}

TConfiguredPort OpenConfiguredPort(TCommPlatform &platform, const std::string &path,
                                   const std::shared_ptr<TOpenAbort> &abort,
                                   const TPortSetup &setup, TCommDcb &record) {
    const QLoggingCategory &log = setup.Log ? *setup.Log : lcComm();
    TConfiguredPort opened;
    if (const int err = platform.Open(path, opened.Port, abort); err != 0 || !opened.Port) {
        // A platform that gave no port and no errno has no device behind the path.
        opened.Failure = {TFailureKind::PortOpen, err != 0 ? err : ENODEV, path};
        // Dropped also when the platform gave an errno together with a port, so a failed open
        // never hands one back.
        opened.Port.reset();
        NoteOpenFailed(log, opened.Failure.Errno, path);
        return opened;
    }
    for (const TPortSetupStep &step : setup.Steps) {
        TFailure failure = Run(*opened.Port, step, record);
        if (!failure)
            continue;
        if (step.MayFail) {
            NoteIgnored(log, step.What, failure.Errno, *opened.Port);
            continue;
        }
        opened.Failure = std::move(failure);
        opened.FailedMessage = step.Message;
        // Release runs before the reset because it needs the port in order to close it.
        ReleasePort(*opened.Port, setup.Release, log);
        opened.Port.reset();
        return opened;
    }
    return opened;
}
