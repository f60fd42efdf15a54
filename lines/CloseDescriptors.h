// The end of a port's descriptors: its line and the wake descriptors beside it.
#pragma once

#include <cerrno>
#include <initializer_list>
#include <unistd.h>

// Closes each open descriptor and marks it closed (-1). Each is released whatever close says;
// EINTR does not mean it stays open. Returns 0, or the errno of the first other failure.
inline int CloseDescriptors(std::initializer_list<int *> fds) {
    int err = 0;
    for (int *fd : fds) {
        if (*fd < 0)
            continue;
        if (::close(*fd) != 0 && errno != EINTR && err == 0)
            err = errno;
        *fd = -1;
    }
    return err;
}
