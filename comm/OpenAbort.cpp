/*
 * Backs each abort with a wake descriptor; Abort sets the flag before signalling, so a woken
 * waiter already sees Aborted.
 */
#include "OpenAbort.h"
#include "WakeFd.h"

#include <cerrno>
#include <unistd.h>

int TOpenAbort::Create(std::shared_ptr<TOpenAbort> &abort) {
    const int fd = NewWakeFd();
    if (fd < 0)
        return errno;
    abort.reset(new TOpenAbort(fd));
    return 0;
}

TOpenAbort::~TOpenAbort() {
    ::close(FFd);
}

void TOpenAbort::Abort() {
    FAborted.store(true);
    SignalWakeFd(FFd);
}
