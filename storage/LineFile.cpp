#include "LineFile.h"
#include "DurableRename.h"

#include "ShownText.h"
#include "Translatable.h"
#include "WriteAll.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {
// The message for each kind of failure here.
//: %1: the file's name; %2: why, the system's reason or a sentence of this program's.
std::string Sentence(TFailureKind kind) {
    switch (kind) {
    case TFailureKind::Open:
        return Tr("Files", "Cannot open file \"%1\". %2");
    case TFailureKind::Read:
        //: %1: the file's name; %2: why.
        return Tr("Files", "Cannot read file \"%1\". %2");
    case TFailureKind::Create:
        //: %1: the file's name; %2: why.
        return Tr("Files", "Cannot create file \"%1\". %2");
    default:
        //: %1: the file's name; %2: why.
        return Tr("Files", "Cannot write file \"%1\". %2");
    }
}

void Fail(LineFileError *error, TFailureKind kind, const std::string &path, int err,
          const std::string &why = {}) {
    if (error) {
        error->Kind = kind;
        error->Errno = err;
        error->Path = path;
        error->Message =
            Filled(Sentence(kind), {ShownText(path), why.empty() ? std::strerror(err) : why});
    }
}

// Why a file that is not a regular one is refused, with what to do instead.
enum class TNotRegularAdvice { SaveElsewhere, ChooseText };

// Reading a device or pipe could block or never end, and replacing one would damage whatever
// uses it: only a regular file is taken.
bool CheckRegular(const struct stat &st, LineFileError *error, TFailureKind kind,
                  const std::string &path, TNotRegularAdvice advice) {
    if (S_ISREG(st.st_mode))
        return true;
    Fail(error, kind, path, S_ISDIR(st.st_mode) ? EISDIR : ENODEV,
         advice == TNotRegularAdvice::SaveElsewhere
             ? Tr("Files", "It is not a regular file (a folder, device or pipe cannot hold "
                           "settings); save under another name.")
             : Tr("Files", "It is not a regular file (a folder, device or pipe cannot hold "
                           "settings); choose a text file."));
    return false;
}

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Rewrites the file itself: only where no file can be made beside it. It is never emptied: the
// new content goes over the start of the old one in a single pwrite, which a kill cannot split
// (tens of bytes, within the first page), and only then is the file cut to the new length. Until
// the cut the new lines are followed by a stale tail of the old file, which a reader does not
// reach as it reads no more lines than were written, so the file reads as old or new throughout.
bool WriteInPlace(const std::string &target, const std::string &path, const std::string &bytes,
                  LineFileError *error) {
    // Read access only serves to put the old start back should the write fail part-way.
    int raw = ::open(target.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (raw < 0 && errno == EACCES)
        raw = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    Fd fd(raw);
    struct stat st;
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0) {
        Fail(error, TFailureKind::Create, path, errno);
        return false;
    }
    if (!CheckRegular(st, error, TFailureKind::Create, path, TNotRegularAdvice::SaveElsewhere))
        return false;

    const std::size_t oldStart = std::min(bytes.size(), static_cast<std::size_t>(st.st_size));
    std::string previous(oldStart, '\0');
    const bool readable =
        ::pread(fd.get(), previous.data(), oldStart, 0) == static_cast<ssize_t>(oldStart);
    // One call in practice; more only after a short write, to learn why it stopped.
    std::size_t done = 0;
    const int err = WriteAll(fd.get(), bytes, TWriteSync::No, 0, &done);
    if (err != 0) {
        // Written in part (a size limit, a full disk): what it overwrote and the old length are
        // put back.
        const std::size_t overwritten = std::min(done, oldStart);
        const bool restored = done == 0 || (readable &&
                                            ::pwrite(fd.get(), previous.data(), overwritten, 0) ==
                                                static_cast<ssize_t>(overwritten) &&
                                            ::ftruncate(fd.get(), st.st_size) == 0);
        Fail(error, TFailureKind::Write, path, err,
             //: %1: the system's reason.
             restored ? std::string()
                      : Filled(Tr("Files", "%1; it may now hold parts of both the old and the new "
                                           "settings."),
                               {std::strerror(err)}));
        return false;
    }
    if (::fdatasync(fd.get()) != 0 ||
        ::ftruncate(fd.get(), static_cast<off_t>(bytes.size())) != 0 ||
        ::fdatasync(fd.get()) != 0) {
        Fail(error, TFailureKind::Write, path, errno);
        return false;
    }
    return true;
}

// The file a name stands for: a link is followed so that the file it points at is replaced.
std::string ResolveTarget(const std::string &path) {
    char resolved[PATH_MAX];
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode) &&
        ::realpath(path.c_str(), resolved))
        return resolved;
    return path;
}

constexpr char TemporarySuffix[] = ".tmp";
constexpr std::size_t TemporarySuffixBytes = sizeof TemporarySuffix - 1;

// "<name>.XXXXXX.tmp" as mkstemps makes it: six letters or digits.
bool IsTemporaryOf(const std::string &entry, const std::string &name) {
    constexpr std::size_t random = 6;
    if (entry.size() != name.size() + 1 + random + TemporarySuffixBytes ||
        entry.compare(0, name.size(), name) != 0 || entry[name.size()] != '.' ||
        entry.compare(entry.size() - TemporarySuffixBytes, TemporarySuffixBytes, TemporarySuffix) !=
            0)
        return false;
    const auto alphanumeric = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    };
    return std::all_of(entry.begin() + static_cast<std::ptrdiff_t>(name.size()) + 1,
                       entry.end() - TemporarySuffixBytes, alphanumeric);
}

// Removes the temporary files that saves of this name killed before their rename left behind:
// regular files of ours only. A save still in progress holds a lock on its own, which keeps it.
void RemoveLeftovers(int folder, const std::string &name) {
    const int scan = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *dir = scan >= 0 ? ::fdopendir(scan) : nullptr;
    if (!dir) {
        if (scan >= 0)
            ::close(scan);
        return;
    }
    const auto ours = [](const struct stat &st) {
        return S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
    };
    while (const dirent *entry = ::readdir(dir)) {
        struct stat st;
        if (!IsTemporaryOf(entry->d_name, name) ||
            ::fstatat(folder, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !ours(st))
            continue;
        // Locking needs an open file; one of ours may have been left write-only.
        const int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
        int raw = ::openat(folder, entry->d_name, O_RDONLY | flags);
        if (raw < 0 && errno == EACCES)
            raw = ::openat(folder, entry->d_name, O_WRONLY | flags);
        const Fd fd(raw);
        if (fd.get() >= 0 && ::fstat(fd.get(), &st) == 0 && ours(st) &&
            (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK))
            ::unlinkat(folder, entry->d_name, 0);
    }
    ::closedir(dir);
}

// A new temporary file beside the target, locked until it has been renamed so that a save running
// at the same time does not take it for a leftover.
int MakeTemporary(const std::string &target, std::string &temp) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        temp = target + ".XXXXXX" + TemporarySuffix;
        const int fd = ::mkostemps(temp.data(), TemporarySuffixBytes, O_CLOEXEC);
        if (fd < 0)
            return -1;
        struct stat st;
        // Where another save was removing leftovers at this very instant it may have taken this
        // one: then make another. A file system without locks is used without them.
        if ((::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) &&
            ::fstat(fd, &st) == 0 && st.st_nlink > 0)
            return fd;
        ::close(fd);
    }
    errno = EAGAIN;
    return -1;
}
} // namespace

namespace {
// Editors that save "UTF-8 with BOM" put EF BB BF before the first line: no part of it.
class TByteOrderMark {
public:
    bool Done() const { return done_; }
    // Whether the file's next byte is one of the mark's, taken away.
    bool Skips(char c) {
        if (c == Mark[matched_]) {
            done_ = ++matched_ == sizeof Mark - 1;
            return true;
        }
        done_ = true;
        return false;
    }
    // The bytes skipped for a mark that turned out to be none; given once.
    std::string NotOne() {
        std::string bytes = matched_ < sizeof Mark - 1 ? std::string(Mark, matched_) : "";
        matched_ = sizeof Mark - 1;
        done_ = true;
        return bytes;
    }

private:
    static constexpr char Mark[] = "\xEF\xBB\xBF";
    std::size_t matched_ = 0;
    bool done_ = false;
};
} // namespace

std::optional<std::vector<std::string>> ReadLines(const std::string &path, int maxLines,
                                                  LineFileError *error) {
    const TNotRegularAdvice advice = TNotRegularAdvice::ChooseText;
    // Opening a device can act on it (a serial port's control lines change): refuse it unopened.
    struct stat st;
    if (::stat(path.c_str(), &st) == 0 &&
        !CheckRegular(st, error, TFailureKind::Open, path, advice))
        return std::nullopt;
    // Whatever has been put there since is checked once open; a pipe is not waited on.
    Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        Fail(error, TFailureKind::Open, path, errno);
        return std::nullopt;
    }
    if (::fstat(fd.get(), &st) != 0) {
        Fail(error, TFailureKind::Read, path, errno);
        return std::nullopt;
    }
    if (!CheckRegular(st, error, TFailureKind::Open, path, advice))
        return std::nullopt;

    std::vector<std::string> lines;
    std::string current;
    bool pendingLine = false;
    bool dropped = false; // bytes beyond what is kept of the current line
    char buffer[4096];
    std::size_t total = 0;
    // One byte beyond the limit is kept, so a full line ending in CR LF is not taken as too long.
    const auto take = [&](char c) {
        pendingLine = true;
        if (current.size() <= MaxKeptLineBytes)
            current.push_back(c);
        else
            dropped = true;
    };
    TByteOrderMark byteOrderMark;
    const auto finishLine = [&] {
        if (!dropped && !current.empty() && current.back() == '\r')
            current.pop_back();
        if (dropped || current.size() > MaxKeptLineBytes) {
            current.resize(MaxKeptLineBytes);
            current.push_back('\0');
        }
        lines.push_back(std::move(current));
        current.clear();
        pendingLine = false;
        dropped = false;
    };
    // A file larger than any that holds settings is refused whole, whatever its first lines are:
    // what was chosen is not what this program saved, and the command line refuses it alike. Its
    // size is known at once for most files; what /proc and the like report as empty is measured.
    const auto tooLarge = [&] {
        //: %1: the largest size in KiB.
        Fail(error, TFailureKind::Read, path, EFBIG,
             Filled(Tr("Files", "It is too large to hold settings: larger than %1 KiB, where a "
                                "setting takes a few dozen bytes; choose a file saved by this "
                                "program."),
                    {std::to_string(MaxReadBytes / 1024)}));
        return std::nullopt;
    };
    if (static_cast<std::uintmax_t>(st.st_size) > MaxReadBytes)
        return tooLarge();
    for (;;) {
        // One byte beyond the limit is read only to tell whether the file ends there.
        const ssize_t n =
            ::read(fd.get(), buffer, std::min(sizeof buffer, MaxReadBytes + 1 - total));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            Fail(error, TFailureKind::Read, path, errno);
            return std::nullopt;
        }
        if (n == 0)
            break;
        total += static_cast<std::size_t>(n);
        if (total > MaxReadBytes)
            return tooLarge();
        // Past the lines asked for, the rest is only counted.
        for (std::size_t i = 0;
             i < static_cast<std::size_t>(n) && static_cast<int>(lines.size()) < maxLines; ++i) {
            if (!byteOrderMark.Done()) {
                if (byteOrderMark.Skips(buffer[i]))
                    continue;
                for (const char c : byteOrderMark.NotOne())
                    take(c);
            }
            if (buffer[i] == '\n')
                finishLine();
            else
                take(buffer[i]);
        }
    }
    for (const char c : byteOrderMark.NotOne()) // a file of one or two of its bytes
        take(c);
    if (pendingLine && static_cast<int>(lines.size()) < maxLines)
        finishLine();
    return lines;
}

bool WriteLinesReplacing(const std::string &path, const std::vector<std::string> &lines,
                         LineFileError *error) {
    const std::string target = ResolveTarget(path);
    struct stat old;
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists &&
        !CheckRegular(old, error, TFailureKind::Create, path, TNotRegularAdvice::SaveElsewhere))
        return false;
    // Renaming over a read-only file would succeed; refuse it as writing into it would.
    if (exists && ::access(target.c_str(), W_OK) != 0) {
        Fail(error, TFailureKind::Create, path, errno);
        return false;
    }

    std::string bytes;
    for (const std::string &line : lines)
        bytes += line + "\r\n";

    const std::size_t slash = target.rfind('/');
    const std::string folderPath = FolderOf(target);
    // A folder the user may not read is neither cleaned up nor synced; the save works all the same.
    const Fd folder(::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0)
        RemoveLeftovers(folder.get(), target.substr(slash == std::string::npos ? 0 : slash + 1));

    std::string temp;
    const Fd fd(MakeTemporary(target, temp));
    if (fd.get() < 0) {
        const int err = errno;
        // A folder the user may not add files to can still hold a file the user may write.
        if (exists && (err == EACCES || err == EPERM || err == EROFS))
            return WriteInPlace(target, path, bytes, error);
        Fail(error, TFailureKind::Create, path, err);
        return false;
    }
    mode_t mode = 0666;
    if (exists) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }

    // The temporary file stays open, and so locked, until it has its final name.
    int err = ::fchmod(fd.get(), mode) == 0 ? WriteAll(fd.get(), bytes, TWriteSync::Data) : errno;
    if (err != 0) {
        ::unlink(temp.c_str());
        Fail(error, TFailureKind::Write, path, err);
        return false;
    }
    // A failure of the folder's sync leaves the new file in place, unsynced: it is told, and the
    // temporary name is gone already.
    if ((err = RenameDurably(temp, target, folder.get())) != 0) {
        ::unlink(temp.c_str());
        Fail(error, TFailureKind::Write, path, err);
        return false;
    }
    return true;
}
