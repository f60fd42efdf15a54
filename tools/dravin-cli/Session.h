// One open port for a command: the link to the device (traced when asked) and the time-out.
#pragma once

#include "ByteLink.h"
#include "CliOptions.h"
#include "Exchanges.h"
#include "PortLink.h"
#include "SettingModel.h"
#include "TraceLink.h"

#include <fstream>
#include <memory>
#include <optional>
#include <string>

class TSession {
public:
    // Opens the port of `options`; on failure says why (and what to do) on standard error and
    // gives nothing, with the exit status in `exit`.
    static std::unique_ptr<TSession> Open(const TCliOptions &options, int &exit);

    TByteLink &Link() { return FTrace ? static_cast<TByteLink &>(*FTrace) : *FPort; }
    int TimeOutMs() const { return FTimeOutMs; }
    const std::string &Path() const { return FPath; }

private:
    std::string FPath;
    int FTimeOutMs = 3000;
    std::unique_ptr<TPortLink> FPort;
    std::ofstream FTraceFile;
    std::unique_ptr<TTraceLink> FTrace;
};

// COM1 to COM8 as the window maps them, anything else a device path. Empty for COM0, COM9...
std::string PortPathFor(const QString &port);

// The exit status an exchange's outcome stands for.
int ExitFor(const TExchangeResult &result);
// "read: no answer within 3000 ms (Please check connection ...)" and the like.
std::string DescribeFailure(const TExchangeResult &result, int timeOutMs);

// The setting a read block carries, as the setters store it.
TDravin SettingOf(const ParameterBlock &block);
// "Punch: wrote 7, servo holds 5", with `expectedWord` in place of "wrote".
std::string DescribeDifference(const TSettingDifference &difference, const char *expectedWord);
// The set-up file of `options`; on a bad file says why and gives nothing, `exit` ExitUsage.
std::optional<TDravin> FileSetting(const TCliOptions &options, int &exit);
