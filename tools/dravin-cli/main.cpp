// dravin-cli: the servo setting tool on the command line, on the same exchanges as the window.
#include "CliOptions.h"
#include "Commands.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <unistd.h>

namespace {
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

// What was printed must have reached standard output; a status that says done must not hide
// a lost output.
int CheckStandardOutput(int status) {
    const bool flushed = std::fflush(stdout) == 0;
    const int err = !flushed ? errno : std::ferror(stdout) ? EIO : 0;
    if (err == 0)
        return status;
    std::fprintf(stderr, "dravin-cli: cannot write to standard output: %s\n", std::strerror(err));
    return status == ExitDone ? ExitOutput : status;
}
} // namespace

int main(int argc, char **argv) {
    HoldClosedStandardStreams();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("dravin-cli"));
    int exit = ExitDone;
    const std::optional<TCliOptions> options =
        ParseCommandLine(app.arguments(), qEnvironmentVariable("DRAVIN_PORT"), exit);
    if (!options)
        return CheckStandardOutput(exit);
    const std::map<QString, int (*)(const TCliOptions &)> commands = {
        {"ports", RunPorts}, {"read", RunRead},     {"program", RunProgram},
        {"erase", RunErase}, {"verify", RunVerify}, {"batch", RunBatch},
    };
    return CheckStandardOutput(commands.at(options->Command)(*options));
}
