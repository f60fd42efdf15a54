// Programs timed as whole processes, fork to exit, their output thrown away; two of them
// compared in pairs.
#pragma once

#include "Figure.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

struct TProcessRun {
    bool Ok = false; // ended with status 0
    double WallMs = 0;
    double PeakMb = 0; // peak resident memory
};

// Runs `args` (the program first) once, with XDG_CONFIG_HOME at `config` when it is not empty.
inline TProcessRun RunProcess(std::vector<std::string> args, const std::string &config = {}) {
    std::vector<char *> argv;
    for (std::string &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (!std::freopen("/dev/null", "w", stdout) ||
            (!config.empty() && ::setenv("XDG_CONFIG_HOME", config.c_str(), 1) != 0))
            _exit(126);
        ::execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    TProcessRun run;
    if (pid < 0 || ::wait4(pid, &status, 0, &usage) != pid)
        return run;
    run.WallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    run.PeakMb = usage.ru_maxrss / 1024.0;
    run.Ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

// Median wall time of `program command` over `rounds` runs, with XDG_CONFIG_HOME at `config`;
// -1 when a run did not end with status 0.
inline double MedianCliMs(const std::string &program, const char *command,
                          const std::string &config, int rounds) {
    std::vector<double> ms;
    for (int i = 0; i < rounds; ++i) {
        const TProcessRun run = RunProcess({program, command}, config);
        if (!run.Ok)
            return -1;
        ms.push_back(run.WallMs);
    }
    return Median(ms);
}

// Two ways of doing the same work, run in turns on the same line: their ratio is the median of
// each pair's ratio, so that a slow spell of the machine weighs on both sides of a pair alike.
struct TPaired {
    bool Ok = false;                        // every run ended with status 0
    double Ratio = 0;                       // median of measured / reference, pair by pair
    double MeasuredMs = 0, ReferenceMs = 0; // each side's median
};

// `pairs` pairs of runs (each a time in ms, negative for a failed run); which side goes first
// alternates, and each run starts after `restMs` in which the line is left quiet.
inline TPaired Paired(const std::function<double()> &measured,
                      const std::function<double()> &reference, int pairs, int restMs) {
    std::vector<double> ratios, measuredMs, referenceMs;
    for (int i = 0; i < pairs; ++i) {
        double m = 0, r = 0;
        for (int turn = 0; turn < 2; ++turn) {
            std::this_thread::sleep_for(std::chrono::milliseconds(restMs));
            if ((turn == 0) == (i % 2 == 0))
                m = measured();
            else
                r = reference();
        }
        if (m <= 0 || r <= 0)
            return {};
        ratios.push_back(m / r);
        measuredMs.push_back(m);
        referenceMs.push_back(r);
    }
    return {true, Median(ratios), Median(measuredMs), Median(referenceMs)};
}
