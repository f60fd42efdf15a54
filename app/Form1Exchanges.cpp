// The four device exchanges on CommX1, run by the link library: one request, one blocking read,
// a verdict. They never raise; the outcome is the result and the parameter set's StatusText, and
// a setting read is stored through the setters.
#include "Dravin_u.h"

#include "CommXLink.h"
#include "Exchanges.h"
#include "TraceLink.h"

#include <chrono>
#include <optional>

namespace {
std::ostream *LineTrace = nullptr;
const auto ProgramStart = std::chrono::steady_clock::now();

bool Conclude(TDravin &Set, const TExchangeResult &result) {
    Set.StatusText = result.Verdict.StatusText;
    return result.Verdict.Accepted();
}

// CommX1 as a byte link, traced when a trace was asked for.
class TWindowLink {
public:
    explicit TWindowLink(TCommX &comm) : FComm(comm) {
        if (LineTrace)
            FTrace.emplace(FComm, *LineTrace, ProgramStart);
    }
    operator TByteLink &() { return FTrace ? static_cast<TByteLink &>(*FTrace) : FComm; }

private:
    TCommXLink FComm;
    std::optional<TTraceLink> FTrace;
};
} // namespace

void SetLineTrace(std::ostream *out) {
    LineTrace = out;
}

bool TForm1::ReadServo(TDravin &Set) {
    TWindowLink link(*CommX1);
    FLastExchange = ReadServoSetting(link, CommX1->TimeOutReceive());
    if (Conclude(Set, FLastExchange))
        StoreParameterBlock(*this, FLastExchange.Block);
    return FLastExchange.Verdict.Accepted();
}

bool TForm1::WriteServo(TDravin &Set) {
    TWindowLink link(*CommX1);
    FLastExchange = ProgramServoSetting(link, Set, CommX1->TimeOutReceive());
    return Conclude(Set, FLastExchange);
}

bool TForm1::ReadController(TDravin &Set) {
    // The setting is taken only once its acknowledge is on its way.
    TWindowLink link(*CommX1);
    FLastExchange = ReadControllerSetting(link, CommX1->TimeOutReceive());
    if (Conclude(Set, FLastExchange))
        StoreParameterBlock(*this, FLastExchange.Block);
    return FLastExchange.Verdict.Accepted();
}

bool TForm1::WriteController(TDravin &Set) {
    TWindowLink link(*CommX1);
    FLastExchange = ProgramControllerSetting(link, Set, CommX1->TimeOutReceive());
    return Conclude(Set, FLastExchange);
}
