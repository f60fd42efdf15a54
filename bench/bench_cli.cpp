// Times dravin-cli as a whole process against the simulated servo paced at 1200 bit/s: `read`
// from exec to exit as a ratio to its 14 characters on the line (limit 1.15), one batch cycle
// (program and verify, without the wait for a servo) as a ratio to its 29 characters (limit
// 1.05, from the cycle time the batch log records), and the process's peak resident memory
// (limit 15 MB). A run that fails fails its row.
#include "Figure.h"
#include "ServoSim.h"

#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
constexpr int Rounds = 10;
constexpr double CharMs = 10 * 1000.0 / 1200;

struct TProcessRun {
    bool Ok = false;
    double WallMs = 0;
    double PeakMb = 0;
};

TProcessRun RunCli(std::vector<std::string> args) {
    args.insert(args.begin(), DRAVIN_CLI);
    std::vector<char *> argv;
    for (std::string &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        std::freopen("/dev/null", "w", stdout);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    TProcessRun run;
    run.WallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    run.PeakMb = usage.ru_maxrss / 1024.0;
    run.Ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

// The cycle_ms column of the last row of a batch log.
double LastCycleMs(const std::string &log) {
    std::ifstream in(log);
    std::string line, last;
    while (std::getline(in, line))
        last = line;
    std::size_t field = 0, from = 0;
    for (std::size_t i = 0; i < last.size() && field < 9; ++i)
        if (last[i] == ',' && ++field == 9)
            from = i + 1;
    return field == 9 ? std::atof(last.c_str() + from) : -1;
}
} // namespace

int main() {
    QTemporaryDir folder;
    servosim::ServoSim sim; // paced at 1200 bit/s
    const std::string port = sim.SlavePath();
    const std::string setting = folder.filePath("setting.txt").toStdString();
    std::ofstream(setting) << "2\r\n3\r\n7\r\n4\r\n2\r\n9\r\n1850\r\n1150\r\n";

    bool ok = true;
    std::vector<double> readMs, cycleMs;
    double peakMb = 0;
    for (int i = 0; i < Rounds; ++i) {
        const TProcessRun read = RunCli({"read", "--port", port});
        ok = ok && read.Ok;
        readMs.push_back(read.WallMs);
        peakMb = std::max(peakMb, read.PeakMb);
        const std::string log = folder.filePath("batch.csv").toStdString();
        const TProcessRun batch =
            RunCli({"batch", "--port", port, setting, "--count", "1", "--log", log, "--quiet"});
        ok = ok && batch.Ok && LastCycleMs(log) > 0;
        cycleMs.push_back(LastCycleMs(log));
        peakMb = std::max(peakMb, batch.PeakMb);
    }
    if (!ok) {
        std::fprintf(stderr, "bench_cli: a dravin-cli run failed\n");
        PrintFigure("dravin-cli read: a run FAILED", 0, "", 0);
        return 1;
    }
    bool within = true;
    const double read = Median(readMs);
    within &= PrintFigure("dravin-cli read, exec to exit / line time", read / (14 * CharMs), "x",
                          1.15, 3);
    PrintFigure("dravin-cli read, exec to exit", read, "ms");
    const double cycle = Median(cycleMs);
    within &= PrintFigure("dravin-cli batch cycle (program + verify) / line time",
                          cycle / (29 * CharMs), "x", 1.05, 3);
    within &= PrintFigure("dravin-cli peak resident memory", peakMb, "MB", 15.0);
    return within ? 0 : 1;
}
