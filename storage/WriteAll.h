// Writing whole byte strings to a file descriptor, the one way every file of the program is
// written, and the folder part of a path.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <sys/types.h>

// Whether the bytes must be on the disk before the write counts as done.
enum class TWriteSync { No, Data };

// The call a write goes through: ::write for a descriptor's position (`offset` < 0), else
// ::pwrite at `offset`. Tests put in one that fails as a disk seldom does.
using TWriteCall = ssize_t (*)(int fd, const void *data, std::size_t size, off_t offset);
ssize_t SystemWrite(int fd, const void *data, std::size_t size, off_t offset);
// The call a descriptor is closed through: ::close. Tests put in one that fails as a network file
// system's close may.
using TCloseCall = int (*)(int fd);
int SystemClose(int fd);

// Writes every byte of `bytes` to `fd`, at its position or, with `offset` >= 0, from `offset` on.
// A signal's interruption is retried; a write that takes nothing is a failure (EIO), never a
// reason to try again for ever. With TWriteSync::Data the bytes are then put on the disk
// (fdatasync), where the descriptor has one (a pipe or terminal has nothing to sync). 0 or the
// errno of the failure; `written` (when given) tells how many bytes went before it.
int WriteAll(int fd, std::string_view bytes, TWriteSync sync = TWriteSync::No, off_t offset = -1,
             std::size_t *written = nullptr, TWriteCall call = SystemWrite);

// Puts what was written to `fd` on its disk: 0, or the errno of the failure. A terminal or a
// pipe has no disk (EINVAL), nor has a read-only file system anything of ours to lose (EROFS):
// both count as done.
int SyncData(int fd);

// The folder `path` names a file in: "." for a bare name, "/" for a file at the root.
std::string FolderOf(const std::string &path);
