// Times `dravin-cli read` through ser2net on loopback (rfc2217://) against the same read straight
// on the simulated servo's line, paced at 1200 bit/s: the ratio of the medians, limit 1.10 with
// ser2net's character delay off. With it on (ser2net's default) the ratio is shown without a
// limit: ser2net holds what the line sends until the line has been quiet for a while, which on
// this one-wire line adds a wait to the echo and to the answer.
#include "Figure.h"
#include "RemoteServers.h"
#include "ServoSim.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <chrono>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
constexpr int Rounds = 10;

// The median wall time of `read` on `port`, in ms; negative when a run failed.
double MedianReadMs(const std::string &port) {
    std::vector<double> ms;
    for (int i = 0; i < Rounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const pid_t pid = fork();
        if (pid == 0) {
            std::freopen("/dev/null", "w", stdout);
            execl(DRAVIN_CLI, DRAVIN_CLI, "read", "--port", port.c_str(), nullptr);
            _exit(127);
        }
        int status = 0;
        if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return -1;
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    return Median(ms);
}
} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    servosim::ServoSim sim; // paced at 1200 bit/s
    const double direct = MedianReadMs(sim.SlavePath());
    bool within = true;
    for (const bool chardelay : {false, true}) {
        const char *name = chardelay ? "read through ser2net (its character delay on) / direct"
                                     : "read through ser2net (chardelay: false) / direct";
        TPortServer server;
        if (!server.Ser2net(folder.path(), sim.SlavePath(), "telnet(rfc2217),tcp", "9600n81",
                            chardelay ? "" : "    chardelay: false\n")) {
            within &= PrintFailure(name, server.Why.toUtf8().constData());
            continue;
        }
        const double remote = MedianReadMs("rfc2217://127.0.0.1:" + std::to_string(server.Port));
        if (direct <= 0 || remote <= 0) {
            within &= PrintFailure(name, "a dravin-cli read failed");
            continue;
        }
        if (chardelay)
            PrintFigure(name, remote / direct, "x", NAN, 3);
        else
            within &= PrintFigure(name, remote / direct, "x", 1.10, 3);
    }
    PrintFigure("dravin-cli read, direct", direct, "ms");
    return within ? 0 : 1;
}
