// One open port for a command: the link to the device (traced when asked) and the time-out.
#pragma once

#include "ByteLink.h"
#include "CliOptions.h"
#include "Exchanges.h"
#include "FailureWords.h"
#include "OutputFile.h"
#include "PortLink.h"
#include "SettingModel.h"
#include "SetupFile.h"
#include "TerminationSignals.h"
#include "TraceLink.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class TSession {
public:
    // Catches SIGINT, SIGTERM and SIGHUP, which end the open and every wait for the device at
    // once; opens the trace of `options` (none of the files `taken`, nor anything but a file),
    // then the port. On failure, or a signal during the open, says why (and what to do) on
    // standard error and gives nothing, with the exit status in `exit`.
    static std::unique_ptr<TSession> Open(const TCliOptions &options,
                                          const std::vector<TFileIdentity> &taken, int &exit);
    ~TSession();

    TByteLink &Link() { return FTrace ? static_cast<TByteLink &>(*FTrace) : *FPort; }
    int TimeOutMs() const { return FTimeOutMs; }
    // The device path the port resolved to.
    const std::string &Path() const { return FPath; }
    // The port as given and its device, for the words of a failed exchange.
    TExchangeContext Context(TDeviceRole device, TDeviceCommand command) const;
    // The signal that asked the command to stop, or 0.
    static int StopSignal() { return TTerminationSignals::Caught(); }
    // Says on standard error that `command` stopped, in `sentence` (%1 the command, %2 the
    // signal's name), and gives the exit status of the signal.
    static int Stopped(const char *command, const std::string &sentence);
    // `status`, unless the trace could not be written: then says so and why, and a status that
    // said done becomes ExitOutput.
    int Finish(int status);

private:
    TSession() = default;
    std::string FPortName;
    std::string FPath;
    int FTimeOutMs = 3000;
    std::unique_ptr<TTerminationSignals> FSignals;
    std::unique_ptr<TPortLink> FPort;
    std::unique_ptr<TOutputFile> FTraceFile;
    std::unique_ptr<TTraceLink> FTrace;
};

// The input files a command reads, to keep its outputs off them.
std::vector<TFileIdentity> InputsOf(const TCliOptions &options);
// Refuses an output path (with exit 2) that is not a regular file or a new file in an existing
// folder, or is one of the files `taken`; "-" and empty are standard output.
bool CheckOutput(const char *option, const std::string &path,
                 const std::vector<TFileIdentity> &taken, int &exit);

// COM1 to COM8 as the window maps them, anything else a device path. Empty for COM0, COM9...
std::string PortPathFor(const std::string &port);
// Says on standard error that `port`, given to --port, is no port, and which ports there are.
void SayNoSuchPort(const std::string &port);

// The exit status an exchange's outcome stands for.
int ExitFor(const TExchangeResult &result);

// The setting a read block carries, as the setters store it.
TDravin SettingOf(const ParameterBlock &block);
// The values a read block carries as they are, also those out of range, for a record of what a
// servo held.
TDravin HeldSetting(const ParameterBlock &block);
// "LowerEnd 700, out of its range 800 to 1300" for each value of `block` out of its range, joined
// by ", and "; empty when there is none.
std::string DescribeOutOfRange(const ParameterBlock &block);
// "Punch: wrote 7, servo holds 5", with `expectedWord` in place of "wrote".
std::string DescribeDifference(const TSettingDifference &difference, const char *expectedWord);
// The set-up file of `options`; on a bad file says why and gives nothing, `exit` ExitUsage.
std::optional<TSetupFile> FileSetting(const TCliOptions &options, int &exit);
