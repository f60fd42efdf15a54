// COM numbers for USB serial adapters: an adapter plugged in for the first time gets the lowest
// free one of COM1 to COM8 and keeps it, in any USB socket, as a link to its stable name in
// PortLinkFolder. A number is free when no COMn link exists in the program or the user
// folder and no UART stands behind its built-in fallback /dev/ttyS<n-1>. Nothing is opened: an open
// switches a device's control lines. Links made by hand (`dravin-cli ports --bind`) are never
// replaced or removed; an assignment stays while its adapter is unplugged.
#pragma once

#include <QString>
#include <chrono>
#include <set>
#include <string>

// The one folder COMn links are made in, by the assignment and by `dravin-cli ports --bind`:
// beside the program when that folder is the user's own, the user may write it, and it is no
// system folder (/usr, /opt, ...); otherwise the user folder. Links there come before the user
// folder's for everyone who runs the program from there, so root running an installed program
// never makes them: a `/usr/bin/COM1` would be every user's COM1. Empty where neither will do
// (no home; see UserFolder).
QString PortLinkFolder();

// The file beside the links that records which of them the assignment made.
inline constexpr const char *AssignedPortsFile = "AssignedPorts.txt";

// Gives every adapter present that has no COM number yet the lowest free one. Safe to run from
// two programs at once (the folder is locked meanwhile). A folder that cannot be written, a
// record that cannot be read (see AssignmentRecordRefusal), or no number left, leaves the ports
// as they are, with a note under dravin.comm naming what was refused or every adapter left
// without a number. `root` stands in for "/" in the tests. Another program's hold on the folder
// is waited for `lockWait` at most; a thread that must not stand still (the window's) waits not
// at all and leaves the assignment to the next look at the ports.
void AssignComNumbers(const std::string &root = {},
                      std::chrono::milliseconds lockWait = std::chrono::seconds(2));

// The numbers whose links the assignment made (and nobody has changed since); none while the
// record cannot be read.
std::set<int> AutomaticPorts();

// Why the record of the numbers given cannot be read (it is no regular file, or far too long),
// naming it and what follows, for the user; empty when it can be, or there is none yet.
std::string AssignmentRecordRefusal();
