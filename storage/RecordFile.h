// A record that any number of writers append whole lines to: the production log that several
// batches, or a station's slots, share. The look at its start and each line appended happen
// under an exclusive lock, so two writers never both write a header and lines never interleave.
// A line is in the file whole or not at all: a failed or short write is cut back to where the
// line began, and a part line left by a writer that died or a disk that filled is cut off before
// anything is appended, its bytes kept in a file beside the record.
#pragma once

#include "Failure.h"
#include "OutputFile.h"

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

class TRecordFile {
public:
    // Opens `path` as TOutputFile appends to it. "-" is standard output, which takes lines as
    // they come: no lock, nothing cut.
    static std::unique_ptr<TRecordFile>
    Open(const std::string &path, const std::vector<TFileIdentity> &taken, LineFileError *error);

    // The record's lock while it lives: this process's other threads and other processes wait.
    // Another writer holds it only for a line; one that keeps it past `waitMs` (stopped, or hung
    // on a network file system) makes the lock fail with EWOULDBLOCK rather than hang us. A file
    // system without locks (ENOLCK, EOPNOTSUPP) counts as locked: we are its only writer then.
    class TLock {
    public:
        explicit TLock(TRecordFile &record, int waitMs = 10000);
        ~TLock();
        TLock(const TLock &) = delete;
        TLock &operator=(const TLock &) = delete;
        explicit operator bool() const { return FHeld; }

    private:
        TRecordFile &FRecord;
        std::unique_lock<std::mutex> FThreads;
        bool FHeld = false;
        bool FFlocked = false;
    };

    // The bytes the record holds now, and its first line (at most 4 KiB, its line end dropped).
    struct TStart {
        off_t Size = 0;
        std::string FirstLine;
        bool FirstLineWhole = false; // it ends in a line end
    };
    bool Start(const TLock &, TStart &start);

    // Where a part line was kept when it was cut off.
    struct TCut {
        std::string KeptIn; // the new file beside the record, as ShownText shows it
        off_t Bytes = 0;    // 0: nothing was cut
    };
    // Cuts off what follows the last line end (all of it where there is none), first copying
    // it, synced, into a new file beside the record ("tray.csv.part", "tray.csv.part-2", ...).
    bool CutPartLine(const TLock &, TCut &cut);

    // Writes `line` and puts it on the disk; on any failure cuts the file back to where it began.
    bool AppendWhole(const TLock &, std::string_view line);

    // Takes the lock, cuts off a part line that another writer left, and appends `line` whole.
    bool Append(std::string_view line, TCut &cut);

    // The first failure: its kind, errno and the path.
    const TFailure &Failure() const;
    // The path as ShownText shows it, or "standard output".
    const std::string &Name() const { return FFile->Name(); }
    bool IsStream() const { return FStream; }
    // The calls its writes go through from now on; tests put in ones that fail.
    void UseCalls(TWriteCall write, TCloseCall close) { FFile->UseCalls(write, close); }

private:
    TRecordFile(std::unique_ptr<TOutputFile> file, std::string path, bool stream);
    bool Fail(TFailureKind kind, int err);
    bool KeepBeside(off_t from, off_t size, TCut &cut);

    std::unique_ptr<TOutputFile> FFile;
    std::string FPath; // the file that links lead to
    bool FStream;
    std::mutex FThreads;
    TFailure FFailure;
};
