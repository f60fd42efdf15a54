// What this process holds now, read from /proc; shared by the soak test and the bench.
#pragma once

#include <ctime>
#include <fstream>
#include <limits>
#include <string>

// Resident memory in kB; -1 when /proc does not tell.
inline long ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kb = -1;
            status >> kb;
            return kb;
        }
        status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return -1;
}

// CPU time of the whole process (every thread, the dead ones included) as the scheduler counts
// it, in seconds.
inline double ProcessCpuSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}
