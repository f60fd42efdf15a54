// Where a log, a trace or an output goes: a standard stream for "-", else a regular file or a
// new file in an existing folder. Anything else (a pipe, a device such as the serial port
// itself, a folder) is refused before it is opened, so nothing waits on a FIFO and no text
// reaches a device. A link is followed to the file it names, which is made when missing, as a
// shell's redirection does.
#pragma once

#include "LineFile.h"
#include "WriteAll.h"

#include <cerrno>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

// What an output of a command is.
enum class TOutputUse { Output, Log };

// A file the command uses, as the system knows it, to keep an output off it: its device and inode,
// or for a file an output will make, its folder's and its name there.
struct TFileIdentity {
    dev_t Device = 0;
    ino_t Inode = 0;
    std::string NewName;                 // empty for a file that exists
    bool Output = false;                 // another output of the command, else one of its inputs
    TOutputUse Use = TOutputUse::Output; // what an output is, for a refusal's words
};
// An existing file (an input); nothing for a path that names no file.
std::optional<TFileIdentity> IdentityOf(const std::string &path);
// The file that an output to `path` writes, links followed: the file, or the folder and name of
// the one it will make; nothing when neither is there. `use` names it in a refusal.
std::optional<TFileIdentity> OutputIdentityOf(const std::string &path, TOutputUse use);

// Errno values of a refused output path beyond the system's own.
constexpr int OutputIsAnInput = EEXIST;      // the path names one of the command's input files
constexpr int OutputIsAnotherOutput = EBUSY; // the path names a file another output writes

// The file `path` stands for with every link followed, also a dangling one; `path` itself when
// a link cannot be read.
std::string FollowLinks(const std::string &path);

// Checks, opening and creating nothing, that `path` may take an output: a regular file or the
// name of a new one in an existing folder, and none of the files the command uses already
// (`taken`: its inputs and its other outputs), by any name. The refusal's errno is EISDIR (a
// folder), ENODEV (a device, pipe or socket), ENOENT (no such folder), ENOTDIR (a file where
// the folder should be), OutputIsAnInput,
// OutputIsAnotherOutput, or what the system said; its message names the path (as ShownText
// shows it) and what to do.
bool CheckOutputPath(const std::string &path, const std::vector<TFileIdentity> &taken,
                     LineFileError *error);

class TOutputFile {
public:
    enum class TMode { Truncate, Append };

    // "-" is the standard stream `standardFd`; any other path is checked as CheckOutputPath
    // does and opened (created when missing) without waiting on anything.
    static std::unique_ptr<TOutputFile> Open(const std::string &path, TMode mode, int standardFd,
                                             const std::vector<TFileIdentity> &taken,
                                             LineFileError *error);
    // Closes the file as Close does; its failure is lost then.
    ~TOutputFile();
    TOutputFile(const TOutputFile &) = delete;
    TOutputFile &operator=(const TOutputFile &) = delete;

    // Writes all the bytes; false after the first failure, which is kept.
    bool Write(std::string_view bytes);
    // Writes what the stream holds and puts a file's content on its disk.
    bool Sync();
    // Writes what the stream holds and closes the file (a standard stream stays open); false
    // when that or any write before failed. A write can fail as late as the close (a full disk
    // on a network file system): whoever must know that the output is whole calls this.
    bool Close();
    bool Failed() const { return static_cast<bool>(FFailure); }
    // The first failed write, sync or close: its kind, errno and the path (empty for a stream).
    const TFailure &Failure() const { return FFailure; }
    // The errno of the first failed write, sync or close; 0 while none failed.
    int Errno() const { return FFailure.Errno; }
    // The path as ShownText shows it, or "standard output" / "standard error".
    const std::string &Name() const { return FName; }
    // The descriptor, for what only its owner does to the file (a record's lock and cut-back);
    // -1 once closed.
    int Descriptor() const { return FFd; }
    // A stream onto the file: each flush writes what it holds, and a failure is kept as above.
    std::ostream &Stream();
    // The calls its writes and its close go through from now on; tests put in ones that fail.
    void UseCalls(TWriteCall write, TCloseCall close);

private:
    TOutputFile(int fd, bool owned, std::string path, std::string name);
    // Keeps a failure of `kind` when `err` is one and none came before; whether none has.
    bool Keep(TFailureKind kind, int err);
    class TBuffer;

    int FFd;
    bool FOwned;
    TWriteCall FWrite = SystemWrite;
    TCloseCall FClose = SystemClose;
    std::string FPath;
    std::string FName;
    TFailure FFailure;
    std::unique_ptr<TBuffer> FBuffer;
    std::unique_ptr<std::ostream> FStream;
};
