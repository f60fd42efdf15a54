#include "Session.h"

#include "ComPorts.h"
#include "PortDiagnosis.h"
#include "SetupFile.h"

#include <QRegularExpression>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace {
const auto ProgramStart = std::chrono::steady_clock::now();
}

std::string PortPathFor(const QString &port) {
    static const QRegularExpression com(QStringLiteral("^COM(\\d+)$"),
                                        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = com.match(port);
    if (!m.hasMatch())
        return port.toStdString();
    const int n = m.captured(1).toInt();
    return n >= 1 && n <= 8 ? ComPortPath(n) : std::string();
}

std::unique_ptr<TSession> TSession::Open(const TCliOptions &options, int &exit) {
    auto session = std::unique_ptr<TSession>(new TSession);
    session->FPath = PortPathFor(options.Port);
    session->FTimeOutMs = options.TimeOutMs;
    if (session->FPath.empty()) {
        std::fprintf(stderr,
                     "dravin-cli: --port %s: the ports are COM1 to COM8, or a device path\n",
                     qPrintable(options.Port));
        exit = ExitUsage;
        return nullptr;
    }
    if (const int err = TPortLink::Open(session->FPath, session->FPort); err != 0) {
        const TPortDiagnosis why = DiagnosePort(session->FPath, err);
        std::fprintf(stderr, "dravin-cli: %s cannot be opened (%s)\n%s\n", qPrintable(options.Port),
                     why.Word.c_str(), why.Detail.c_str());
        exit = ExitPort;
        return nullptr;
    }
    if (!options.Trace.isEmpty()) {
        session->FTraceFile.open(options.Trace.toStdString(), std::ios::out | std::ios::trunc);
        if (!session->FTraceFile) {
            std::fprintf(stderr, "dravin-cli: cannot write the trace %s: %s\n",
                         qPrintable(options.Trace), std::strerror(errno));
            exit = ExitUsage;
            return nullptr;
        }
        session->FTraceFile << "# dravin-cli trace of " << session->FPath
                            << ": ms since start, direction, bytes\n";
        session->FTrace =
            std::make_unique<TTraceLink>(*session->FPort, session->FTraceFile, ProgramStart);
    }
    exit = ExitDone;
    return session;
}

int ExitFor(const TExchangeResult &result) {
    if (result.Verdict.Accepted)
        return ExitDone;
    if (result.Count < 0)
        return ExitPort;
    const std::string text = result.Verdict.StatusText;
    if (text == TextNoAnswerServo || text == TextNoAnswerController)
        return ExitNoAnswer;
    return ExitWrongAnswer;
}

std::string DescribeFailure(const TExchangeResult &result, int timeOutMs) {
    switch (ExitFor(result)) {
    case ExitPort:
        return "the port closed or its device went away";
    case ExitNoAnswer:
        return "no answer within " + std::to_string(timeOutMs) + " ms (" +
               result.Verdict.StatusText + ")";
    default:
        return std::string("the device answered wrongly (") + result.Verdict.StatusText + ", " +
               std::to_string(result.Count) + " bytes)";
    }
}

TDravin SettingOf(const ParameterBlock &block) {
    TSettingModel model;
    StoreParameterBlock(model, block);
    return model.Set;
}

std::string DescribeDifference(const TSettingDifference &d, const char *expectedWord) {
    return std::string(d.Name) + ": " + expectedWord + " " + std::to_string(d.Expected) +
           ", servo holds " + std::to_string(d.Actual);
}

std::optional<TDravin> FileSetting(const TCliOptions &options, int &exit) {
    std::string error;
    std::optional<TDravin> set = ReadSetupFile(options.File.toStdString(), error);
    if (!set) {
        std::fprintf(stderr, "dravin-cli: %s\n", error.c_str());
        exit = ExitUsage;
    }
    return set;
}
