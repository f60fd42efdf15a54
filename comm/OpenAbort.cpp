#include "OpenAbort.h"

#include <cerrno>
#include <cstdint>
#include <sys/eventfd.h>
#include <unistd.h>

int TOpenAbort::Create(std::shared_ptr<TOpenAbort> &abort) {
    const int fd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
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
    const std::uint64_t one = 1;
    // A counter that is already non-zero stays readable: a failed write changes nothing.
    [[maybe_unused]] const ssize_t n = ::write(FFd, &one, sizeof one);
}
