// The four device exchanges on CommX1, run by the link library: one request, one blocking read,
// a verdict. They never raise; the outcome is the result and the parameter set's StatusText, and
// a setting read is stored through the setters.
#include "Dravin_u.h"

#include "CommXLink.h"
#include "Exchanges.h"

namespace {
bool Conclude(TDravin &Set, const TExchangeResult &result)
{
    Set.StatusText = result.Verdict.StatusText;
    return result.Verdict.Accepted;
}
} // namespace

bool TForm1::ReadServo(TDravin &Set)
{
    TCommXLink link(*CommX1);
    const TExchangeResult result = ReadServoSetting(link, CommX1->TimeOutReceive());
    if (Conclude(Set, result))
        StoreParameterBlock(*this, result.Block);
    return result.Verdict.Accepted;
}

bool TForm1::WriteServo(TDravin &Set)
{
    TCommXLink link(*CommX1);
    return Conclude(Set, ProgramServoSetting(link, Set, CommX1->TimeOutReceive()));
}

bool TForm1::ReadController(TDravin &Set)
{
    // The setting is taken only once its acknowledge is on its way.
    TCommXLink link(*CommX1);
    const TExchangeResult result = ReadControllerSetting(link, CommX1->TimeOutReceive());
    if (Conclude(Set, result))
        StoreParameterBlock(*this, result.Block);
    return result.Verdict.Accepted;
}

bool TForm1::WriteController(TDravin &Set)
{
    TCommXLink link(*CommX1);
    return Conclude(Set, ProgramControllerSetting(link, Set, CommX1->TimeOutReceive()));
}
