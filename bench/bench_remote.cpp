// Times `dravin-cli read` through ser2net on loopback against the same read straight on the
// simulated servo's line, paced at 1200 bit/s, in pairs, median of 20: through `rfc2217://` and
// `socket://`, ser2net with its default options (Nagle's algorithm on, its character delay on),
// limit 1.05. Which server options a user has is not ours to choose.
#include "CliRuns.h"
#include "Figure.h"
#include "RemoteServers.h"
#include "ServoSim.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <string>

namespace {
constexpr int Pairs = 20;
// Left quiet before each run, longer than the three character times a request waits for.
constexpr int RestMs = 50;

double ReadMs(const std::string &port) {
    const TProcessRun run = RunProcess({DRAVIN_CLI, "read", "--port", port});
    return run.Ok ? run.WallMs : -1;
}
} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    servosim::ServoSim sim; // paced at 1200 bit/s
    const struct {
        const char *name;
        const char *accepter;
        const char *scheme;
    } servers[] = {
        {"read through ser2net, rfc2217://, its defaults / direct read (paired, 20)",
         "telnet(rfc2217),tcp", "rfc2217"},
        {"read through ser2net, socket://, its defaults / direct read (paired, 20)", "tcp",
         "socket"},
    };
    bool within = true;
    double directMs = 0;
    for (const auto &s : servers) {
        TPortServer server;
        if (!server.Ser2net(folder.path(), sim.SlavePath(), s.accepter, "1200n81")) {
            within &= PrintFailure(s.name, server.Why.toUtf8().constData());
            continue;
        }
        const std::string address =
            std::string(s.scheme) + "://127.0.0.1:" + std::to_string(server.Port);
        const TPaired read = Paired([&] { return ReadMs(address); },
                                    [&] { return ReadMs(sim.SlavePath()); }, Pairs, RestMs);
        if (!read.Ok) {
            within &= PrintFailure(s.name, "a dravin-cli read failed");
            continue;
        }
        within &= PrintFigure(s.name, read.Ratio, "x", 1.05, 3);
        directMs = read.ReferenceMs;
    }
    if (directMs > 0)
        PrintFigure("dravin-cli read, direct, beside the remote reads (median)", directMs, "ms");
    return within ? 0 : 1;
}
