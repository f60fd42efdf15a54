// servo-sim: a simulated servo or universal controller on a pseudo-terminal, for running the
// program against with no hardware. Waits in poll on a signalfd and standard input, so it takes
// no CPU while nothing happens.
#include "Console.h"
#include "ProgramArgs.h"
#include "ServoSim.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <string>
#include <sys/signalfd.h>
#include <system_error>
#include <unistd.h>

using namespace servosim;

namespace {

const char *programName = "servo-sim";

// Runs every complete line in `pending` and keeps the incomplete rest.
void RunLines(ServoSim &sim, std::string &pending) {
    for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
        const std::string reply = RunConsoleCommand(sim, std::string_view(pending).substr(0, end));
        pending.erase(0, end + 1);
        if (!reply.empty())
            std::printf("%s\n", reply.c_str());
        std::fflush(stdout);
    }
}

int Serve(ServoSim &sim, int signalFd) {
    std::string pending;
    bool stdinOpen = true;
    for (;;) {
        pollfd fds[2] = {{signalFd, POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
        if (poll(fds, stdinOpen ? 2 : 1, -1) < 0) {
            if (errno == EINTR)
                continue;
            std::fprintf(stderr, "%s: poll: %s\n", programName, std::strerror(errno));
            return 1;
        }
        if (fds[0].revents & POLLIN)
            return 0;
        if (stdinOpen && (fds[1].revents & (POLLIN | POLLHUP | POLLERR))) {
            char buf[512];
            const ssize_t n = read(STDIN_FILENO, buf, sizeof buf);
            if (n > 0) {
                pending.append(buf, static_cast<std::size_t>(n));
                RunLines(sim, pending);
            } else if (n == 0 || errno != EINTR) {
                stdinOpen = false; // end of input: keep serving the line until a signal
            }
        }
    }
}

} // namespace

int main(int argc, char **argv) {
    // Messages name the program as it was started: servo-sim in the build, dravin-servo-sim
    // installed.
    const char *const slash = argc > 0 ? std::strrchr(argv[0], '/') : nullptr;
    programName = argc > 0 ? (slash ? slash + 1 : argv[0]) : "servo-sim";
    std::string error;
    const std::optional<ProgramArgs> args = ParseProgramArgs(argc, argv, error);
    if (!args) {
        std::fprintf(stderr, "%s: %s\nusage: %s%s", programName, error.c_str(), programName,
                     kUsageAfterName);
        return 2;
    }
    if (args->help) {
        std::printf("usage: %s%s", programName, kUsageAfterName);
        return 0;
    }
    if (args->version) {
        std::printf("%s %s\n", programName, DRAVIN_VERSION);
        return 0;
    }

    // Blocked before the worker starts so that it inherits the mask and the signals arrive
    // only through the signalfd.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigprocmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    const int signalFd = signalfd(-1, &stopSignals, SFD_CLOEXEC);
    if (signalFd < 0) {
        std::fprintf(stderr, "%s: signalfd: %s\n", programName, std::strerror(errno));
        return 1;
    }

    try {
        ServoSim sim(args->options);
        if (!args->link.empty() && !sim.MakeLink(args->link)) {
            std::fprintf(stderr, "%s: cannot make the link %s: %s\n", programName,
                         args->link.c_str(), std::strerror(errno));
            return 1;
        }
        // Printed once the link exists, so whoever reads the line can use either at once.
        std::printf("%s\n", sim.SlavePath().c_str());
        std::fflush(stdout);
        const bool print = args->verbose || args->options.role == Role::Controller;
        sim.SetReceiveObserver([&sim, print](const Bytes &bytes) {
            if (print) {
                std::printf("rx %s\n", HexBytes(bytes).c_str());
                std::fflush(stdout);
            }
            sim.ClearReceived(); // nobody reads the record here: keep a long run from growing it
        });
        const int status = Serve(sim, signalFd);
        sim.SetReceiveObserver(nullptr);
        return status; // the simulator's destructor removes the link
    } catch (const std::system_error &e) {
        std::fprintf(stderr, "%s: %s\n", programName, e.what());
        return 1;
    }
}
