#include "PortController.h"

#include "ComPorts.h"
#include "PortAssignment.h"

#include <QCoreApplication>
#include <utility>

TPortController::TPortController(TCommX &comm, std::function<void(bool allowed)> allowExchanges)
    : FComm(comm), FAllowExchanges(std::move(allowExchanges)) {}

void TPortController::Choose(int number, TPortOpened told) {
    FComm.Close();     // an open still under way is given up
    FPortLost = false; // a port chosen anew is told to the user, not reopened behind their back
    FComm.SetPortNo(number);
    const int n = FComm.PortNo();
    // An adapter plugged in for the first time gets its number first, unless another program
    // holds the settings folder this moment: the window's thread never waits for that, and the
    // port list's look at the ports assigns it then.
    AssignComNumbers({}, std::chrono::milliseconds(0));
    FComm.SetPortPath(ComPortPath(n));
    BeginOpen(std::move(told));
}

bool TPortController::Opening() const {
    return FComm.Opening() || FOutcomePosted;
}

void TPortController::WaitWhileOpening() {
    // Events go on meanwhile, a termination signal's included, which gives the open up.
    while (Opening())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void TPortController::ReopenIfLineGone() {
    // An adapter unplugged and plugged back is a new device behind the same name: only a new
    // open reaches it. The user chose this port already, so no message; if the device is not
    // back, the port stays closed and the attempt fails at once. The window is disabled while
    // the command waits, as it is while an answer is awaited.
    WaitWhileOpening();
    if (!FPortLost && !FComm.LineGone())
        return;
    FComm.Close();
    FPortLost = true; // until the open says otherwise; given up, it stays lost
    BeginOpen([this](const std::exception_ptr &failure) { FPortLost = failure != nullptr; });
    WaitWhileOpening();
}

void TPortController::GiveUpOpen() {
    if (FComm.Opening())
        FComm.Close();
    ++FTicket;
    FOutcomePosted = false;
}

void TPortController::BeginOpen(TPortOpened told) {
    // No exchange starts on a port that is still being opened.
    FAllowExchanges(false);
    const std::uint64_t ticket = ++FTicket;
    FOutcomePosted = false;
    // The outcome waits for the event loop when it comes inside a call that has yet to return.
    const auto post = [this, ticket, told](const std::exception_ptr &failure) {
        FOutcomePosted = true;
        QMetaObject::invokeMethod(
            this,
            [this, ticket, told, failure] {
                if (ticket != FTicket) // given up, or another port chosen since
                    return;
                FOutcomePosted = false;
                Conclude(failure, told);
            },
            Qt::QueuedConnection);
    };
    const auto opened = [this, told, post](const std::exception_ptr &failure) {
        if (FComm.SettlingOpen())
            post(failure);
        else
            Conclude(failure, told); // the component's own completion, from the event loop
    };
    try {
        FComm.BeginOpen(opened);
    } catch (...) {
        post(std::current_exception());
    }
}

void TPortController::Conclude(const std::exception_ptr &failure, const TPortOpened &told) {
    FAllowExchanges(true);
    if (!failure)
        FComm.SetDtr(false);
    told(failure); // a failed open: the component has closed what it opened
}
