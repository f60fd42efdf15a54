/*
 * Opens and holds the port a command talks through, and turns its options and outcomes into exit
 * statuses and messages. Open resolves --port to a device path, checks a remote address, opens the
 * trace file, then opens the port in a way that a caught SIGINT, SIGTERM or SIGHUP cuts short.
 * Finish, called when the command ends, closes the trace and may change the status. The free
 * functions keep outputs off input files, map exchange verdicts to exit statuses and describe read
 * blocks for messages.
 */
#include "Session.h"

#include "ComPorts.h"
#include "FailureWords.h"
#include "OpenAbort.h"
#include "PortAssignment.h"
#include "RemoteAddress.h"
#include "ServoFrames.h"
#include "SetupFile.h"
#include "ShownText.h"
#include "Translate.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {
// Taken at static initialisation, so trace times count from the program's start, not from the
// port's open.
const auto ProgramStart = std::chrono::steady_clock::now();
}

std::string PortPathFor(const std::string &port) {
    // A negative number leaves the text as the device path, "/dev/ttyUSB0" unchanged; a COM number
    // that IsComPort refuses gives empty, which Open reports as no such port.
    const int n = ComPortNumber(port);
    if (n < 0)
        return port;
    if (!IsComPort(n))
        return {};
    AssignComNumbers(); // an adapter plugged in for the first time gets its number first
    return ComPortPath(n);
}

void SayNoSuchPort(const std::string &port) {
    std::fprintf(stderr,
                 Tr("Cli", "dravin-cli: --port %s: the ports are COM1 to COM8, a device path, "
                           "rfc2217://HOST:PORT or socket://HOST:PORT\n")
                     .c_str(),
                 ShownText(port).c_str());
}

std::unique_ptr<TSession> TSession::Open(const TCliOptions &options,
                                         const std::vector<TFileIdentity> &taken, int &exit) {
    auto session = std::unique_ptr<TSession>(new TSession);
    // Caught from the start: a remote port's open may take seconds, and a signal meanwhile
    // gives it up and is told as any other stop.
    session->FSignals =
        std::make_unique<TTerminationSignals>(std::initializer_list<int>{SIGINT, SIGTERM, SIGHUP});
    session->FPortName = options.Port;
    session->FPath = PortPathFor(options.Port);
    session->FTimeOutMs = options.TimeOutMs;
    if (session->FPath.empty()) {
        SayNoSuchPort(options.Port);
        exit = ExitUsage;
        return nullptr;
    }
    // Checked before the trace is opened, so a badly written remote address ends with ExitUsage
    // and leaves no trace file behind.
    if (std::string error;
        IsRemoteAddress(session->FPath) && !ParseRemoteAddress(session->FPath, error)) {
        std::fprintf(stderr, Tr("Cli", "dravin-cli: --port %s: %s\n").c_str(),
                     ShownText(options.Port).c_str(), ShownText(error).c_str());
        exit = ExitUsage;
        return nullptr;
    }
    // The trace is checked and opened before the port: a path that cannot take it ends the
    // command before anything reaches the line.
    if (!options.Trace.empty()) {
        LineFileError error;
        session->FTraceFile = TOutputFile::Open(options.Trace, TOutputFile::TMode::Truncate,
                                                STDERR_FILENO, taken, &error);
        if (!session->FTraceFile) {
            std::fprintf(stderr, Tr("Cli", "dravin-cli: --trace: %s\n").c_str(),
                         error.Message.c_str());
            exit = ExitUsage;
            return nullptr;
        }
        // std::endl flushes the heading, so the trace shows which path was tried even if the open
        // then fails.
        session->FTraceFile->Stream() << "# dravin-cli trace of " << ShownText(session->FPath)
                                      << ": ms since start, direction, bytes" << std::endl;
    }
    // A device is not opened once stopped: an open switches its control lines.
    const TFailure failure =
        StopSignal() ? TFailure{TFailureKind::PortOpen, ECANCELED, session->FPath}
                     : TPortLink::Open(session->FPath, session->FPort,
                                       TOpenAbort::Watching(session->FSignals->CaughtFd()));
    // Checked again after the open, so a signal that came during a slow open is told as a stop,
    // ahead of the port error it caused.
    if (StopSignal()) {
        //: %1: the command, "read"; %2: the signal's name without SIG, "INT".
        exit = Stopped(options.Command.toUtf8().constData(),
                       Tr("Cli", "dravin-cli: %1: stopped by SIG%2 while opening the port; nothing "
                                 "was sent"));
        return nullptr;
    }
    if (failure) {
        const TPortDiagnosis why = WhyPortNotOpened(failure);
        std::fprintf(stderr, Tr("Cli", "dravin-cli: %s cannot be opened (%s)\n%s\n").c_str(),
                     ShownText(options.Port).c_str(), Tr("Ports", why.Word.c_str()).c_str(),
                     why.Detail.c_str()); // shown text already
        exit = ExitPort;
        return nullptr;
    }
    // Every later wait on the port now ends as soon as a signal is caught.
    session->FPort->StopWhen([] { return StopSignal() != 0; });
    if (session->FTraceFile)
        session->FTrace = std::make_unique<TTraceLink>(*session->FPort,
                                                       session->FTraceFile->Stream(), ProgramStart);
    exit = ExitDone;
    return session;
}

TSession::~TSession() = default;

int TSession::Stopped(const char *command, const std::string &sentence) {
    const int signal = StopSignal();
    // sigabbrev_np gives the name without SIG ("INT"), or null for a number it does not know; then
    // the number itself is shown. SIGINT, 2, gives ExitSignalBase + 2.
    const char *name = sigabbrev_np(signal);
    std::fprintf(stderr, "%s\n",
                 Filled(sentence, {command, name ? name : std::to_string(signal)}).c_str());
    return ExitSignalBase + signal;
}

int TSession::Finish(int status) {
    // Closed here, not when the session goes: a close can fail too, and then the trace is not
    // whole.
    if (!FTraceFile || (FTraceFile->Sync() && FTraceFile->Close()))
        return status;
    std::fprintf(stderr, Tr("Cli", "dravin-cli: the trace %s could not be written: %s\n").c_str(),
                 FTraceFile->Name().c_str(), std::strerror(FTraceFile->Errno()));
    // Only a done status becomes ExitOutput; a status that already tells of a failure is kept.
    return status == ExitDone ? ExitOutput : status;
}

std::vector<TFileIdentity> InputsOf(const TCliOptions &options) {
    std::vector<TFileIdentity> inputs;
    // Standard input, no file and a non-empty Bind add nothing, and neither does a File that
    // IdentityOf gives no identity for.
    if (!options.File.empty() && options.File != "-" && options.Bind.isEmpty())
        if (const auto id = IdentityOf(options.File))
            inputs.push_back(*id);
    return inputs;
}

bool CheckOutput(const char *option, const std::string &path,
                 const std::vector<TFileIdentity> &taken, int &exit) {
    LineFileError error;
    // Empty and "-" stand for standard output and pass unchecked.
    if (path.empty() || path == "-" || CheckOutputPath(path, taken, &error))
        return true;
    std::fprintf(stderr, Tr("Cli", "dravin-cli: --%s: %s\n").c_str(), option,
                 error.Message.c_str());
    exit = ExitUsage;
    return false;
}

int ExitFor(const TExchangeResult &result) {
    switch (result.Verdict.Kind) {
    case TVerdictKind::Accepted:
        return ExitDone;
    case TVerdictKind::LineGone:
    case TVerdictKind::NotSent:
        return ExitPort;
    case TVerdictKind::Late:
        return ExitNoAnswer;
    default:
        // Any other kind is either silence, ExitNoAnswer, or an answer that was wrong,
        // ExitWrongAnswer.
        return IsSilence(result.Verdict.Kind) ? ExitNoAnswer : ExitWrongAnswer;
    }
}

TExchangeContext TSession::Context(TDeviceRole device, TDeviceCommand command) const {
    TExchangeContext context;
    context.Device = device;
    context.Command = command;
    context.PortName = FPortName;
    context.PortPath = FPath;
    context.TimeOutMs = FTimeOutMs;
    context.Reader = TFailureReader::CommandLine;
    return context;
}

TDravin SettingOf(const ParameterBlock &block) {
    // Goes through the model's store, unlike HeldSetting, which copies the raw values.
    TSettingModel model;
    StoreParameterBlock(model, block);
    return model.Set;
}

TDravin HeldSetting(const ParameterBlock &block) {
    const TIncomingSetting held = SettingInBlock(block);
    TDravin set;
    // Each setter row pairs a field of the incoming setting with a value index; SettingFieldOf
    // maps that index to the TDravin member, so values out of range are copied as they are.
    for (const TSettingSetter &row : SettingSetters)
        set.*SettingFieldOf[row.Value] = held.*row.Field;
    return set;
}

std::string DescribeOutOfRange(const ParameterBlock &block) {
    // Only the values on set-up lines are checked, in file-line order; ValueOnLine maps each line
    // to its place in SettingTable.
    const TSettingLineValues values = InLineOrder(SettingInBlock(block));
    std::string text;
    for (int line = 0; line < SetupLineCount; ++line) {
        const TSettingValue &value = SettingTable[ValueOnLine(line)];
        const std::int32_t held = values[static_cast<std::size_t>(line)];
        if (value.Range.Contains(held))
            continue;
        // The first value out of range gets no joining words.
        text += text.empty() ? "" : ", and ";
        text += value.Name;
        // Appended piece by piece: GCC 12 at -O3 takes `" " + std::to_string(...)` for an overlap.
        text += ' ';
        text += std::to_string(held);
        text += ", out of its range ";
        text += std::to_string(value.Range.Low);
        text += " to ";
        text += std::to_string(value.Range.High);
    }
    return text;
}

std::string DescribeDifference(const TSettingDifference &d, const char *expectedWord) {
    return std::string(d.Name) + ": " + expectedWord + " " + std::to_string(d.Expected) +
           ", servo holds " + std::to_string(d.Actual);
}

std::optional<TSetupFile> FileSetting(const TCliOptions &options, int &exit) {
    std::string error;
    std::optional<TSetupFile> set = ReadSetupFile(options.File, error);
    // ReadSetupFile has already built the message with the file's name; the empty result goes back
    // with exit set.
    if (!set) {
        std::fprintf(stderr, Tr("Cli", "dravin-cli: %s\n").c_str(), error.c_str());
        exit = ExitUsage;
    }
    return set;
}
