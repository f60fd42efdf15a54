#include "OutputFile.h"

#include "ShownText.h"
#include "Translatable.h"
#include "WriteAll.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <streambuf>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// A path that cannot take an output (or be read when it is appended to): why, with the message.
bool Refuse(LineFileError *error, int err, const std::string &path, const std::string &message,
            TFailureKind kind = TFailureKind::Open) {
    if (error) {
        error->Kind = kind;
        error->Errno = err;
        error->Path = path;
        error->Message = message;
    }
    return false;
}

std::string Quoted(const std::string &path) {
    // Appended, not `"\"" + text`: that trips a false -Wrestrict of GCC 12 at -O3.
    std::string quoted(1, '"');
    quoted += ShownText(path);
    return quoted += '"';
}

// What was refused: each its own sentence, as a translation may need to order them otherwise.
enum class TRefusedAct { Write, Make, Read };

//: %1: the file's name in quotes; %2: the system's reason.
std::string CannotSentence(TRefusedAct act) {
    switch (act) {
    case TRefusedAct::Write:
        return Tr("Files", "cannot write %1: %2.");
    case TRefusedAct::Make:
        //: %1: the file's name in quotes; %2: the system's reason.
        return Tr("Files", "cannot make %1: %2.");
    default:
        //: %1: the file's name in quotes; %2: the system's reason.
        return Tr("Files", "cannot read %1: %2.");
    }
}

// A refusal for what the system said to the last call: "cannot <verb> "path": <cause>."
bool RefuseWithErrno(LineFileError *error, TRefusedAct act, const std::string &path,
                     TFailureKind kind = TFailureKind::Open) {
    const int err = errno;
    return Refuse(error, err, path, Filled(CannotSentence(act), {Quoted(path), std::strerror(err)}),
                  kind);
}

// The file of `taken` that is the file `device`/`inode` (with `newName` empty), or the new file
// `newName` in the folder `device`/`inode`.
const TFileIdentity *TakenAs(const std::vector<TFileIdentity> &taken, dev_t device, ino_t inode,
                             const std::string &newName) {
    const auto same = [&](const TFileIdentity &file) {
        return file.Device == device && file.Inode == inode && file.NewName == newName;
    };
    const auto found = std::find_if(taken.begin(), taken.end(), same);
    return found == taken.end() ? nullptr : &*found;
}

bool RefuseTaken(LineFileError *error, const std::string &path, const TFileIdentity &file) {
    if (!file.Output)
        //: %1: the file's name in quotes.
        return Refuse(error, OutputIsAnInput, path,
                      Filled(Tr("Files", "%1 is also an input of this command; give another file "
                                         "name."),
                             {Quoted(path)}));
    //: %1: the file's name in quotes.
    return Refuse(error, OutputIsAnotherOutput, path,
                  Filled(file.Use == TOutputUse::Log
                             ? Tr("Files", "%1 is also the log of this command; give each output "
                                           "a file of its own.")
                             //: %1: the file's name in quotes.
                             : Tr("Files", "%1 is also the output of this command; give each "
                                           "output a file of its own."),
                         {Quoted(path)}));
}

// A regular file that is none of the files taken; otherwise why not, with what to do.
bool CheckExisting(const std::string &path, const struct stat &st,
                   const std::vector<TFileIdentity> &taken, LineFileError *error) {
    if (S_ISDIR(st.st_mode))
        //: %1: the file's name in quotes.
        return Refuse(error, EISDIR, path,
                      Filled(Tr("Files", "%1 is a folder; give a file name."), {Quoted(path)}));
    if (!S_ISREG(st.st_mode))
        //: %1: the file's name in quotes.
        return Refuse(error, ENODEV, path,
                      Filled(Tr("Files", "%1 is a device, a pipe or a socket, not a file; give a "
                                         "file name."),
                             {Quoted(path)}));
    if (const TFileIdentity *file = TakenAs(taken, st.st_dev, st.st_ino, {}))
        return RefuseTaken(error, path, *file);
    return true;
}
} // namespace

std::optional<TFileIdentity> IdentityOf(const std::string &path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return std::nullopt;
    return TFileIdentity{st.st_dev, st.st_ino, {}, false, {}};
}

std::optional<TFileIdentity> OutputIdentityOf(const std::string &path, TOutputUse use) {
    const std::string target = FollowLinks(path);
    struct stat st;
    std::string newName;
    if (::stat(target.c_str(), &st) != 0) {
        newName = target.substr(target.rfind('/') + 1);
        if (errno != ENOENT || ::stat(FolderOf(target).c_str(), &st) != 0)
            return std::nullopt;
    }
    return TFileIdentity{st.st_dev, st.st_ino, newName, true, use};
}

std::string FollowLinks(const std::string &path) {
    std::string current = path;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st;
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        char target[PATH_MAX];
        const ssize_t n = ::readlink(current.c_str(), target, sizeof target - 1);
        if (n <= 0)
            return current;
        const std::string next(target, static_cast<std::size_t>(n));
        current = next.front() == '/' ? next : FolderOf(current) + "/" + next;
    }
    return current;
}

bool CheckOutputPath(const std::string &path, const std::vector<TFileIdentity> &taken,
                     LineFileError *error) {
    if (path.empty())
        return Refuse(error, EINVAL, path, Tr("Files", "an empty file name; give a file name."));
    const std::string target = FollowLinks(path);
    struct stat st;
    if (::stat(target.c_str(), &st) == 0) {
        if (!CheckExisting(path, st, taken, error))
            return false;
        if (::access(target.c_str(), W_OK) != 0)
            return RefuseWithErrno(error, TRefusedAct::Write, path);
        return true;
    }
    if (errno != ENOENT)
        return RefuseWithErrno(error, TRefusedAct::Write, path);
    const std::string folder = FolderOf(target);
    // Only a folder that is missing "does not exist": one that may not be looked into
    // (EACCES) or a file where it should be (ENOTDIR) is told as what it is.
    if (::stat(folder.c_str(), &st) != 0) {
        if (errno != ENOENT)
            return RefuseWithErrno(error, TRefusedAct::Write, path);
        //: %1: the file's name in quotes; %2: its folder's name in quotes.
        return Refuse(error, ENOENT, path,
                      Filled(Tr("Files", "cannot write %1: the folder %2 does not exist."),
                             {Quoted(path), Quoted(folder)}));
    }
    if (!S_ISDIR(st.st_mode))
        //: %1: the file's name in quotes; %2: what stands where its folder should be.
        return Refuse(error, ENOTDIR, path,
                      Filled(Tr("Files", "cannot write %1: %2 is not a folder; give a file in a "
                                         "folder."),
                             {Quoted(path), Quoted(folder)}));
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return RefuseWithErrno(error, TRefusedAct::Make, path);
    if (const TFileIdentity *file =
            TakenAs(taken, st.st_dev, st.st_ino, target.substr(target.rfind('/') + 1)))
        return RefuseTaken(error, path, *file);
    return true;
}

// Holds what the stream is given until it is flushed, then writes it through the file.
class TOutputFile::TBuffer : public std::streambuf {
public:
    explicit TBuffer(TOutputFile &file) : FFile(file) {}

protected:
    int overflow(int c) override {
        if (c != traits_type::eof())
            FPending.push_back(static_cast<char>(c));
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char *s, std::streamsize n) override {
        FPending.append(s, static_cast<std::size_t>(n));
        return n;
    }
    int sync() override {
        const bool written = FFile.Write(FPending);
        FPending.clear();
        return written ? 0 : -1;
    }

private:
    TOutputFile &FFile;
    std::string FPending;
};

TOutputFile::TOutputFile(int fd, bool owned, std::string path, std::string name)
    : FFd(fd), FOwned(owned), FPath(std::move(path)), FName(std::move(name)) {}

bool TOutputFile::Keep(TFailureKind kind, int err) {
    if (err != 0 && !FFailure)
        FFailure = {kind, err, FPath};
    return !FFailure;
}

TOutputFile::~TOutputFile() {
    Close(); // a caller that must know how it ended has called it already
}

bool TOutputFile::Close() {
    if (FStream)
        FStream->flush();
    if (FOwned && FFd >= 0) {
        // The descriptor is released whatever close says; EINTR does not mean it stays open.
        const int err = FClose(FFd) == 0 || errno == EINTR ? 0 : errno;
        FFd = -1;
        Keep(TFailureKind::Close, err);
    }
    return !FFailure;
}

std::unique_ptr<TOutputFile> TOutputFile::Open(const std::string &path, TMode mode, int standardFd,
                                               const std::vector<TFileIdentity> &taken,
                                               LineFileError *error) {
    if (path == "-")
        return std::unique_ptr<TOutputFile>(
            new TOutputFile(standardFd, false, {},
                            standardFd == STDERR_FILENO ? "standard error" : "standard output"));
    if (!CheckOutputPath(path, taken, error))
        return nullptr;
    // Whatever was put there since the check is looked at once open; a pipe is not waited on.
    const int access = mode == TMode::Append ? O_RDWR | O_APPEND : O_WRONLY;
    const int fd = ::open(FollowLinks(path).c_str(),
                          access | O_CREAT | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        RefuseWithErrno(error, TRefusedAct::Write, path);
        return nullptr;
    }
    std::unique_ptr<TOutputFile> file(new TOutputFile(fd, true, path, ShownText(path)));
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        RefuseWithErrno(error, TRefusedAct::Write, path);
        return nullptr;
    }
    if (!CheckExisting(path, st, taken, error))
        return nullptr;
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        RefuseWithErrno(error, TRefusedAct::Write, path);
        return nullptr;
    }
    if (mode == TMode::Truncate && st.st_size > 0 && ::ftruncate(fd, 0) != 0) {
        RefuseWithErrno(error, TRefusedAct::Write, path);
        return nullptr;
    }
    return file;
}

bool TOutputFile::Write(std::string_view bytes) {
    if (FFailure)
        return false;
    // Written after Close: there is no file to take it.
    return Keep(TFailureKind::Write,
                FFd < 0 ? EBADF : WriteAll(FFd, bytes, TWriteSync::No, -1, nullptr, FWrite));
}

bool TOutputFile::Sync() {
    if (FStream)
        FStream->flush();
    if (!FFailure && FFd >= 0)
        Keep(TFailureKind::Sync, SyncData(FFd));
    return !FFailure;
}

void TOutputFile::UseCalls(TWriteCall write, TCloseCall close) {
    FWrite = write;
    FClose = close;
}

std::ostream &TOutputFile::Stream() {
    if (!FStream) {
        FBuffer = std::make_unique<TBuffer>(*this);
        FStream = std::make_unique<std::ostream>(FBuffer.get());
    }
    return *FStream;
}
