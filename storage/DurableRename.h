// A file or a link given its final name so that a crash leaves the old one or the new one, never
// neither: every whole replacement of a file the program keeps ends here.
#pragma once

#include <string>

// Renames `from` to `to`, then syncs their folder, where the rename is kept. 0 or the errno of
// the failure; a file system that cannot sync a folder (EINVAL) has nothing to lose there, and a
// folder the user may not read is not synced.
// `folderFd`: the folder of `to`, where the caller holds it open already.
int RenameDurably(const std::string &from, const std::string &to, int folderFd = -1);

// Points the link `link` at `target`: a new link made beside it and renamed over it durably, so
// that the link never is missing. 0 or the errno of the failure; on a failure the old link stays.
int ReplaceLinkDurably(const std::string &link, const std::string &target);
