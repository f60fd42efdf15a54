/*
 * Does the shared record's locking, its look at the start, the cutting of a part line and the
 * whole-line append, all over a TOutputFile opened to append. Append takes a TLock, which holds
 * this process's mutex and then polls flock until waitMs runs out, and then calls CutPartLine and
 * AppendWhole, which take the lock as a parameter and so run only while one exists. The first
 * failure the record meets is kept in FFailure and, like one of the output file's own, refuses
 * every later append. For standard output the lock is taken without flock, and nothing is read,
 * sized or cut.
 */
#include "RecordFile.h"

#include "ShownText.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {
// A first line longer than this comes back cut short, with FirstLineWhole false.
constexpr std::size_t HeadBytes = 4096;
constexpr std::size_t ChunkBytes = 64 * 1024;

// Reads exactly `size` bytes at `offset`; 0 or the errno (EIO for a file that shrank).
int ReadAt(int fd, char *into, std::size_t size, off_t offset) {
    while (size > 0) {
        const ssize_t n = ::pread(fd, into, size, offset);
        if (n < 0 && errno == EINTR)
            continue;
        // A zero read means the file ended before `size` bytes, so it shrank after its size was
        // taken; EIO ends the loop rather than reading nothing for ever.
        if (n <= 0)
            return n < 0 ? errno : EIO;
        into += n;
        size -= static_cast<std::size_t>(n);
        offset += n;
    }
    return 0;
}

int SizeOf(int fd, off_t &size) {
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return errno;
    size = st.st_size;
    return 0;
}
} // namespace

TRecordFile::TRecordFile(std::unique_ptr<TOutputFile> file, std::string path, bool stream)
    : FFile(std::move(file)), FPath(std::move(path)), FStream(stream) {}

std::unique_ptr<TRecordFile> TRecordFile::Open(const std::string &path,
                                               const std::vector<TFileIdentity> &taken,
                                               LineFileError *error) {
    std::unique_ptr<TOutputFile> file =
        TOutputFile::Open(path, TOutputFile::TMode::Append, STDOUT_FILENO, taken, error);
    if (!file)
        return nullptr;
    return std::unique_ptr<TRecordFile>(
        new TRecordFile(std::move(file), FollowLinks(path), path == "-"));
}

const TFailure &TRecordFile::Failure() const {
    return FFailure ? FFailure : FFile->Failure();
}

bool TRecordFile::Fail(TFailureKind kind, int err) {
    // Only the first failure is kept; it returns false so that callers can fail with `return
    // Fail(...)`.
    if (!FFailure)
        FFailure = {kind, err, FPath};
    return false;
}

TRecordFile::TLock::TLock(TRecordFile &record, int waitMs)
    : FRecord(record), FThreads(record.FThreads) {
    if (record.FStream) {
        FHeld = true;
        return;
    }
    const int fd = record.FFile->Descriptor();
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        // Non-blocking and polled every 5 ms, so the wait ends at `until` instead of hanging in
        // flock.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            FHeld = FFlocked = true;
            return;
        }
        // No locks on this file system: the lock counts as held, but FFlocked stays false so the
        // destructor unlocks nothing.
        if (errno == ENOLCK || errno == EOPNOTSUPP || errno == EINVAL) {
            FHeld = true;
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            record.Fail(TFailureKind::Write, errno);
            return;
        }
        // With the default 10000 ms this is about 2000 polls before the lock fails as EWOULDBLOCK.
        if (std::chrono::steady_clock::now() >= until) {
            record.Fail(TFailureKind::Lock, EWOULDBLOCK);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

TRecordFile::TLock::~TLock() {
    if (FFlocked)
        ::flock(FRecord.FFile->Descriptor(), LOCK_UN);
}

bool TRecordFile::Start(const TLock &, TStart &start) {
    start = {};
    if (FStream)
        return true;
    const int fd = FFile->Descriptor();
    if (const int err = SizeOf(fd, start.Size))
        return Fail(TFailureKind::Read, err);
    std::string head(static_cast<std::size_t>(std::min<off_t>(start.Size, HeadBytes)), '\0');
    if (const int err = ReadAt(fd, head.data(), head.size(), 0))
        return Fail(TFailureKind::Read, err);
    const std::size_t end = head.find('\n');
    start.FirstLineWhole = end != std::string::npos;
    start.FirstLine = head.substr(0, end);
    return true;
}

bool TRecordFile::KeepBeside(off_t from, off_t size, TCut &cut) {
    std::string name;
    int kept = -1;
    // Names are tried in turn: FPath.part, then FPath.part-2 up to .part-999; O_EXCL never reuses
    // a kept part, and O_NOFOLLOW refuses a link under that name.
    for (int n = 1; kept < 0 && n < 1000; ++n) {
        // Appended piece by piece: a literal + std::string trips a false -Wrestrict of GCC 12.
        name = FPath;
        name += ".part";
        if (n > 1)
            name.append(1, '-').append(std::to_string(n));
        kept = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (kept < 0 && errno != EEXIST)
            return Fail(TFailureKind::Create, errno);
    }
    if (kept < 0)
        return Fail(TFailureKind::Create, EEXIST);
    std::string chunk;
    int err = 0;
    // Copies [from, size) in chunks: from 100 and size 70000 read 65536 bytes at 100, then 4364 at
    // 65636.
    for (off_t at = from; err == 0 && at < size; at += static_cast<off_t>(chunk.size())) {
        chunk.resize(static_cast<std::size_t>(std::min<off_t>(size - at, ChunkBytes)));
        err = ReadAt(FFile->Descriptor(), chunk.data(), chunk.size(), at);
        if (err == 0)
            err = WriteAll(kept, chunk);
    }
    // The copy is on the disk before the caller truncates the record, so the bytes exist in one
    // place or the other.
    if (err == 0 && ::fsync(kept) != 0)
        err = errno;
    if (::close(kept) != 0 && err == 0 && errno != EINTR)
        err = errno;
    if (err != 0) {
        ::unlink(name.c_str());
        return Fail(TFailureKind::Create, err);
    }
    cut.KeptIn = ShownText(name);
    return true;
}

bool TRecordFile::CutPartLine(const TLock &, TCut &cut) {
    cut = {};
    if (FStream)
        return true;
    const int fd = FFile->Descriptor();
    off_t size = 0;
    if (const int err = SizeOf(fd, size))
        return Fail(TFailureKind::Read, err);
    // A record that ends in a line end, as it does before every row but after a crash, costs
    // one byte's read.
    char last = '\n';
    if (size > 0)
        if (const int err = ReadAt(fd, &last, 1, size - 1))
            return Fail(TFailureKind::Read, err);
    if (last == '\n')
        return true;
    // Back from the end, a chunk at a time, to the last line end.
    off_t whole = 0;
    std::string chunk;
    // Example: size 70000 with the last line end at 10: [4464, 70000) has none, [0, 4464) finds
    // it, and whole is 11; with no line end at all, whole stays 0 and everything is cut.
    for (off_t end = size; end > 0;) {
        const off_t from = std::max<off_t>(0, end - static_cast<off_t>(ChunkBytes));
        chunk.resize(static_cast<std::size_t>(end - from));
        if (const int err = ReadAt(fd, chunk.data(), chunk.size(), from))
            return Fail(TFailureKind::Read, err);
        if (const std::size_t at = chunk.rfind('\n'); at != std::string::npos) {
            whole = from + static_cast<off_t>(at) + 1;
            break;
        }
        end = from;
    }
    if (whole == size)
        return true;
    if (!KeepBeside(whole, size, cut))
        return false;
    if (::ftruncate(fd, whole) != 0)
        return Fail(TFailureKind::Write, errno);
    if (const int err = SyncData(fd))
        return Fail(TFailureKind::Sync, err);
    cut.Bytes = size - whole;
    return true;
}

bool TRecordFile::AppendWhole(const TLock &, std::string_view line) {
    if (Failure())
        return false;
    off_t began = 0;
    // The size before the line, which a failed write is cut back to; a stream has none.
    if (!FStream)
        if (const int err = SizeOf(FFile->Descriptor(), began))
            return Fail(TFailureKind::Write, err);
    if (FFile->Write(line) && FFile->Sync())
        return true;
    // No part of the line stays for the next one to run into; where the cut fails too, the
    // next open finds the part line and cuts it.
    if (!FStream && ::ftruncate(FFile->Descriptor(), began) == 0)
        SyncData(FFile->Descriptor());
    return false;
}

bool TRecordFile::Append(std::string_view line, TCut &cut) {
    const TLock lock(*this);
    // The part line is cut before the append so that the new line never joins it; a lock that is
    // not held returns false with its failure kept.
    return lock && CutPartLine(lock, cut) && AppendWhole(lock, line);
}
