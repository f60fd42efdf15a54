// Symlinks that give the simulator's pseudo-terminal a port name (e.g. <program folder>/COM1).
#pragma once

#include <string>

namespace servosim {

// Points `link` at `target`, replacing an existing symlink in one step. Refuses (false, errno
// set) when `link` is anything but a symlink: a user's file or folder of that name is never lost.
bool ReplaceSymlink(const std::string &link, const std::string &target);

// Removes `link` only while it still points at `target`, so a link someone re-pointed since is
// left alone.
void RemoveSymlinkTo(const std::string &link, const std::string &target);

} // namespace servosim
