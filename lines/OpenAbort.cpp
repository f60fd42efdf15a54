/*
 * Makes aborts over a wake descriptor, its own or one it only watches, and fires them by
 * signalling it; only an owned descriptor is closed with the abort.
 */
#include "OpenAbort.h"
#include "WakeFd.h"

#include <cerrno>
#include <unistd.h>

int TOpenAbort::Create(std::shared_ptr<TOpenAbort> &abort) {
    const int fd = NewWakeFd();
    if (fd < 0)
        return errno;
    abort.reset(new TOpenAbort(fd, true));
    return 0;
}

std::shared_ptr<TOpenAbort> TOpenAbort::Watching(int fd) {
    return std::shared_ptr<TOpenAbort>(new TOpenAbort(fd, false));
}

TOpenAbort::~TOpenAbort() {
    if (FOwned)
        ::close(FFd);
}

void TOpenAbort::Abort() {
    SignalWakeFd(FFd);
}
