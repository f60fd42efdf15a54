// Who may hold a serial port where this user cannot see it. The open files of another user's
// processes, and of any that may not be traced, are closed to it, and /proc may hide other users'
// processes altogether (hidepid): such a holder lets the port open and takes the answers. Their
// names mostly stay readable, so the programs known to take serial ports can still be named.
// Looked at only once an exchange has failed: the open path never pays for it.
#pragma once

#include <string>
#include <vector>

struct TPortGrabber {
    std::string Name; // "ModemManager", escaped
    int Pid = 0;
    std::string Unit; // the service that runs it: "ModemManager", "serial-getty@ttyS0"
};

struct TUnseenHolders {
    bool Hidden = false;                // /proc hides other users' processes from this user
    std::vector<int> Unseen;            // processes whose open files could not be read
    std::vector<TPortGrabber> Grabbers; // those of them known to take serial ports
    bool Any() const { return Hidden || !Unseen.empty(); }
};

// `unseen`: the processes whose open files could not be read (TPortHolders::Unseen). `paths`: the
// ports in question; a getty counts only on one of their lines. `root` stands in for "/" where
// /proc is read, in the tests.
TUnseenHolders UnseenHoldersOf(const std::vector<std::string> &paths,
                               const std::vector<int> &unseen, const std::string &root = {});

// Lines for a person: who may hold `ports` (shown text, as the message names them) unseen and
// take the answers, what to stop, and `look`, the command that names the holder when run by a
// user who may see every process. Empty when every process could be looked into.
std::string UnseenHoldersWords(const TUnseenHolders &holders, const std::string &ports,
                               const std::string &look);
