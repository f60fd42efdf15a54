// COM numbers for USB serial adapters: an adapter plugged in for the first time gets the lowest
// free one of COM1 to COM8 and keeps it, in any USB socket, as a link to its stable name: beside
// a Pelgra.ini the program may write (portable use), else in the user folder, never in a program
// folder only root may write. A number is free when no COMn link exists in the program or the user
// folder and no UART stands behind its built-in fallback /dev/ttyS<n-1>. Nothing is opened: an open
// switches a device's control lines. Links made by hand (`dravin-cli ports --bind`) are never
// replaced or removed; an assignment stays while its adapter is unplugged.
#pragma once

#include <set>
#include <string>

// The file beside the links that records which of them the assignment made.
inline constexpr const char *AssignedPortsFile = "AssignedPorts.txt";

// Gives every adapter present that has no COM number yet the lowest free one. Safe to run from
// two programs at once (the folder is locked meanwhile). A folder that cannot be written, a
// record that cannot be read (see AssignmentRecordRefusal), or no number left, leaves the ports
// as they are, with a note under dravin.comm naming what was refused or every adapter left
// without a number. `root` stands in for "/" in the tests.
void AssignComNumbers(const std::string &root = {});

// The numbers whose links the assignment made (and nobody has changed since); none while the
// record cannot be read.
std::set<int> AutomaticPorts();

// Why the record of the numbers given cannot be read (it is no regular file, or far too long),
// naming it and what follows, for the user; empty when it can be, or there is none yet.
std::string AssignmentRecordRefusal();
inline bool IsAssignedAutomatically(int portNo) {
    return AutomaticPorts().count(portNo) != 0;
}

// Makes `link` point at `target`, made beside it and renamed over it, so a failure keeps the old
// link. 0 or the errno of the failure.
int ReplaceLink(const std::string &link, const std::string &target);
