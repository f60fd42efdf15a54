// The window's port over its life: the port chosen in the list, opened in the background while
// the window goes on; a port whose device went away, opened again before the next exchange; an
// open given up when the window closes.
//
// What it tells the window always comes from the event loop, never from inside a call of the
// window's own: a property of the component set while the port opens ends that open inside the
// setter, and its outcome is then posted, so that no box shows before the setter has returned.
#pragma once

#include "CommX.h"

#include <QObject>
#include <cstdint>
#include <exception>
#include <functional>

// How an open ended: null when the port is open, else what the component raised (its port
// stays closed).
using TPortOpened = std::function<void(const std::exception_ptr &failure)>;

class TPortController : public QObject {
public:
    // `comm` outlives the controller. `allowExchanges` greys the exchanges while a port opens
    // and gives them back once the open has ended.
    TPortController(TCommX &comm, std::function<void(bool allowed)> allowExchanges);

    // The port numbered `number` chosen anew: the port closes (an open under way is given up),
    // then `number` opens in the background through its COMn binding. `told` gets the outcome.
    void Choose(int number, TPortOpened told);
    // An open under way, or its outcome not told yet.
    bool Opening() const;
    // Runs the event loop until an open under way has ended or been given up.
    void WaitWhileOpening();
    // Before an exchange: a port whose device went away is opened again, waiting for it.
    void ReopenIfLineGone();
    // Nobody is left to tell how an open under way ends: it is given up.
    void GiveUpOpen();

private:
    // Opens the component's port in the background and then lowers DTR; the exchanges wait
    // meanwhile. `told` is not called for an open given up.
    void BeginOpen(TPortOpened told);
    void Conclude(const std::exception_ptr &failure, const TPortOpened &told);

    TCommX &FComm;
    std::function<void(bool)> FAllowExchanges;
    bool FPortLost = false; // its device went away and has not been reopened since
    // Advanced by every open begun or given up: an outcome posted for an older one is dropped.
    std::uint64_t FTicket = 0;
    bool FOutcomePosted = false;
};
