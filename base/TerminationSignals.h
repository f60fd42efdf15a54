// SIGTERM, SIGINT and SIGHUP turned into a Qt signal on the user-interface thread, so a request
// to end the program (a desktop logging out, Ctrl-C in the terminal, a closed terminal) ends it
// the way its close box does instead of losing the session.
#pragma once

#include <QObject>
#include <csignal>
#include <initializer_list>
#include <vector>

class QSocketNotifier;

class TTerminationSignals : public QObject {
    Q_OBJECT
public:
    // Catches the given signals until destroyed; only one instance may live at a time.
    explicit TTerminationSignals(std::initializer_list<int> signalNumbers,
                                 QObject *parent = nullptr);
    ~TTerminationSignals() override;

    // The first signal caught since the process started, or 0: for code that waits without an
    // event loop (the command line's exchanges) and must end as soon as it is asked to.
    static int Caught();
    // Readable from the first signal caught (since the process started) on: a wait that polls it
    // beside its own descriptor (an open's TOpenAbort) ends at once, with no event loop.
    int CaughtFd() const { return FCaughtFd; }

    // Tests only: `pause` runs in each handler after it has read its descriptors and before it
    // writes to them (nullptr: none), to hold a handler there while the object goes.
    static void PauseHandlersForTesting(void (*pause)());

signals:
    // Emitted on the thread that made the object, once for each signal caught.
    void Raised(int signalNumber);

private:
    void Drain();

    int FPipe[2] = {-1, -1};
    int FCaughtFd = -1; // an eventfd, never drained
    QSocketNotifier *FNotifier = nullptr;
    std::vector<std::pair<int, struct sigaction>> FPrevious;
};
