// What /proc tells of a process that stays readable where its open files are not: its name, its
// state, its controlling terminal, its command line.
#pragma once

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

struct TProcessStat {
    std::string Name;   // the kernel's name, at most 15 bytes: "minicom"
    char State = '?';   // 'R', 'S', ... 'Z' for a zombie, 'X' for one that is dead
    dev_t Terminal = 0; // its controlling terminal; 0 for none
    bool Live() const { return State != 'Z' && State != 'X'; }
};

// `proc` is the /proc folder (a fake one in the tests); nothing for a process that has gone.
std::optional<TProcessStat> ProcessStatOf(const std::string &proc, int pid);

// The arguments of its command line; none for a kernel thread or one that cannot be read.
std::vector<std::string> CommandLineOf(const std::string &proc, int pid);
