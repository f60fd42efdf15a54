// A dravin-cli command timed as a whole process, fork to exit, its output thrown away.
#pragma once

#include "Figure.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Median wall time of `program command` over `rounds` runs, with XDG_CONFIG_HOME at `config`;
// -1 when a run did not end with status 0.
inline double MedianCliMs(const std::string &program, const char *command,
                          const std::string &config, int rounds) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> ms;
    for (int i = 0; i < rounds; ++i) {
        const auto start = Clock::now();
        const pid_t pid = ::fork();
        if (pid == 0) {
            if (!std::freopen("/dev/null", "w", stdout) ||
                ::setenv("XDG_CONFIG_HOME", config.c_str(), 1) != 0)
                _exit(126);
            ::execl(program.c_str(), program.c_str(), command, static_cast<char *>(nullptr));
            _exit(127);
        }
        int status = 0;
        if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0)
            return -1;
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return Median(ms);
}
