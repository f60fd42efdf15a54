#include "StandardStreams.h"

#include "CliOptions.h"
#include "Translate.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
int FirstOutputErrno = 0; // of the first failed write to standard output

// A standard stream that was closed is held by /dev/null opened the wrong way round, so that the
// next file opened (a trace, the port) cannot take its number and receive what is meant for it,
// and using the stream fails (EBADF) instead of losing its text.
void HoldClosedStandardStreams() {
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        if (::fcntl(fd, F_GETFD) < 0 && errno == EBADF) {
            const int held = ::open("/dev/null", (fd == STDIN_FILENO ? O_WRONLY : O_RDONLY));
            if (held >= 0 && held != fd) {
                ::dup2(held, fd);
                ::close(held);
            }
        }
}

ssize_t WriteStandardOutput(void *, const char *bytes, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (FirstOutputErrno == 0)
                FirstOutputErrno = n == 0 ? EIO : errno;
            return 0; // the stream's error flag is set
        }
        done += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(size);
}

// The C library's standard output keeps only a flag when a write fails, and a flush that failed
// leaves nothing for the next one, which then succeeds: the cause (a full disk, a reader gone)
// would be lost. Standard output becomes a stream of ours on the same descriptor that keeps it.
void KeepStandardOutputCause() {
    FILE *const out = ::fopencookie(nullptr, "w", {nullptr, WriteStandardOutput, nullptr, nullptr});
    if (!out)
        return; // the library's own stream stays, with "an earlier write failed" for a cause
    std::setvbuf(out, nullptr, ::isatty(STDOUT_FILENO) ? _IOLBF : _IOFBF, BUFSIZ);
    stdout = out;
}
} // namespace

void PrepareStandardStreams() {
    HoldClosedStandardStreams();
    std::signal(SIGPIPE, SIG_IGN); // a write to a pipe without a reader fails with EPIPE
    KeepStandardOutputCause();
}

int CheckStandardOutput(int status) {
    const bool flushed = std::fflush(stdout) == 0;
    if (flushed && !std::ferror(stdout))
        return status;
    const int err = FirstOutputErrno != 0 ? FirstOutputErrno : !flushed ? errno : 0;
    std::fprintf(stderr, Tr("Cli", "dravin-cli: cannot write to standard output: %s\n").c_str(),
                 err != 0 ? std::strerror(err) : "an earlier write failed");
    return status == ExitDone ? ExitOutput : status;
}
