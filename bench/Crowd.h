// A loaded machine for the port list's figures: many sleeping processes that each hold many open
// files (some of them devices), as a busy desktop or build server has, so that every look at
// /proc has to go through all of them. The processes go with the crowd, and with this process
// if it dies first.
#pragma once

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

class TCrowd {
public:
    // Starts `processes` children holding `filesEach` descriptors each: every fifth one /dev/null,
    // the others `file` (a regular file) and pipes. Call it before any thread is started: the
    // children only open files and sleep. Error() says why when not all could be started.
    TCrowd(int processes, int filesEach, const std::string &file) {
        if (!Fits(processes, filesEach))
            return;
        int ready[2];
        if (::pipe(ready) != 0) {
            error_ = std::string("pipe: ") + std::strerror(errno);
            return;
        }
        const pid_t parent = ::getpid();
        for (int i = 0; i < processes; ++i) {
            const pid_t pid = ::fork();
            if (pid < 0) {
                error_ = "fork of process " + std::to_string(i + 1) + ": " + std::strerror(errno);
                break;
            }
            if (pid == 0)
                Hold(parent, ready[1], filesEach, file);
            pids_.push_back(pid);
        }
        ::close(ready[1]);
        // Each child writes one byte once its files are open, then closes its end: the end of
        // the pipe comes once every child has either told or died.
        std::size_t told = 0;
        char byte;
        while (told < pids_.size() && ::read(ready[0], &byte, 1) == 1)
            ++told;
        ::close(ready[0]);
        if (error_.empty() && told < pids_.size())
            error_ = std::to_string(pids_.size() - told) + " processes could not open their files";
    }

    ~TCrowd() {
        for (const pid_t pid : pids_)
            ::kill(pid, SIGKILL);
        for (const pid_t pid : pids_)
            ::waitpid(pid, nullptr, 0);
    }

    TCrowd(const TCrowd &) = delete;
    TCrowd &operator=(const TCrowd &) = delete;

    const std::string &Error() const { return error_; }

private:
    // Whether the limits of this machine leave room for the crowd, with a margin for the rest.
    bool Fits(int processes, int filesEach) {
        rlimit files{}, tasks{};
        if (::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < rlim_t(filesEach) + 16) {
            error_ = "ulimit -n is " + std::to_string(files.rlim_cur);
            return false;
        }
        // The process limit counts every process of this user; root is not held to it.
        if (::getuid() != 0 && ::getrlimit(RLIMIT_NPROC, &tasks) == 0 &&
            tasks.rlim_cur != RLIM_INFINITY && tasks.rlim_cur < rlim_t(processes) + 512) {
            error_ = "ulimit -u is " + std::to_string(tasks.rlim_cur);
            return false;
        }
        long pidMax = 0;
        if (FILE *f = std::fopen("/proc/sys/kernel/pid_max", "r")) {
            if (std::fscanf(f, "%ld", &pidMax) != 1)
                pidMax = 0;
            std::fclose(f);
        }
        if (pidMax > 0 && pidMax < processes * 4L) {
            error_ = "kernel.pid_max is " + std::to_string(pidMax);
            return false;
        }
        return true;
    }

    [[noreturn]] static void Hold(pid_t parent, int ready, int filesEach, const std::string &file) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
            _exit(1); // the parent died before the line above
        for (int fd = 3; fd < 1024; ++fd)
            if (fd != ready)
                ::close(fd);
        // Nothing of the parent's is kept: its output may be a pipe someone reads to its end.
        const int null = ::open("/dev/null", O_RDWR);
        for (int fd = 0; fd < 3; ++fd)
            if (null < 0 || ::dup2(null, fd) != fd)
                _exit(1);
        ::close(null);
        int held = 3;
        const auto open = [&](int fd) {
            if (fd < 0)
                _exit(1);
            ++held;
        };
        while (held < filesEach - 1) { // the last one comes in place of the pipe to the parent
            int ends[2];
            if (held % 5 == 0) {
                open(::open("/dev/null", O_RDONLY));
            } else if (held % 5 == 1 && held + 2 < filesEach && ::pipe(ends) == 0) {
                open(ends[0]);
                open(ends[1]);
            } else {
                open(::open(file.c_str(), O_RDONLY));
            }
        }
        const char byte = 1;
        if (::write(ready, &byte, 1) != 1)
            _exit(1);
        ::close(ready);
        open(::open(file.c_str(), O_RDONLY));
        for (;;)
            ::pause();
    }

    std::vector<pid_t> pids_;
    std::string error_;
};
