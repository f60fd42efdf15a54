// The one way files are written: every byte or the cause of the failure, never a loop without
// end; and the outputs (logs, traces) that report a write, flush or close that failed.
#include "WriteAll.h"
#include "OutputFile.h"

#include <QTemporaryDir>
#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
// A write call that answers from `Answers` in turn (then takes everything), and records each
// call's bytes and offset. A fault that loops gets ENOSPC after a hundred calls instead of
// hanging the suite.
struct TAnswer {
    ssize_t Result;
    int Errno;
};
std::vector<TAnswer> Answers;
std::vector<std::pair<std::string, off_t>> Calls;

ssize_t ScriptedWrite(int, const void *data, std::size_t size, off_t offset) {
    const std::size_t call = Calls.size();
    if (call >= 100) {
        errno = ENOSPC;
        return -1;
    }
    const TAnswer answer = call < Answers.size() ? Answers[call] : TAnswer{-2, 0};
    const std::size_t taken = answer.Result == -2 ? size
                              : answer.Result > 0 ? static_cast<std::size_t>(answer.Result)
                                                  : 0;
    Calls.emplace_back(std::string(static_cast<const char *>(data), taken), offset);
    if (answer.Result == -1)
        errno = answer.Errno;
    return answer.Result == -2 ? static_cast<ssize_t>(size) : answer.Result;
}

TEST(WriteAll, WritesEveryByteOrTellsWhyNot) {
    const struct {
        const char *name;
        std::vector<TAnswer> answers;
        off_t offset;
        int err;
        std::size_t written;
        std::vector<std::pair<std::string, off_t>> calls;
    } rows[] = {
        {"at once", {}, -1, 0, 5, {{"hello", -1}}},
        {"short writes go on where they stopped",
         {{2, 0}, {1, 0}},
         -1,
         0,
         5,
         {{"he", -1}, {"l", -1}, {"lo", -1}}},
        {"positioned writes move with the bytes", {{3, 0}}, 10, 0, 5, {{"hel", 10}, {"lo", 13}}},
        {"a signal's interruption is retried", {{-1, EINTR}}, -1, 0, 5, {{"", -1}, {"hello", -1}}},
        {"a write that takes nothing is a failure, not a reason to try again",
         {{0, 0}},
         -1,
         EIO,
         0,
         {{"", -1}}},
        {"a failure keeps its errno and what went before it",
         {{2, 0}, {-1, ENOSPC}},
         -1,
         ENOSPC,
         2,
         {{"he", -1}, {"", -1}}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        Answers = r.answers;
        Calls.clear();
        std::size_t written = 99;
        EXPECT_EQ(WriteAll(-1, "hello", TWriteSync::No, r.offset, &written, ScriptedWrite), r.err);
        EXPECT_EQ(written, r.written);
        EXPECT_EQ(Calls, r.calls);
    }
}

TEST(WriteAll, AFullDiskAndAFailedSyncAreReported) {
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    if (full < 0)
        GTEST_SKIP() << "no /dev/full here";
    EXPECT_EQ(WriteAll(full, "x"), ENOSPC);
    ::close(full);
    // A pipe has no disk to sync to: that loses nothing.
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    EXPECT_EQ(WriteAll(ends[1], "x", TWriteSync::Data), 0);
    ::close(ends[0]);
    ::close(ends[1]);
    EXPECT_EQ(WriteAll(-1, "", TWriteSync::Data), EBADF) << "the sync's failure";
}

TEST(WriteAll, FolderOfAPath) {
    const struct {
        const char *path, *folder;
    } rows[] = {{"a/b/c.txt", "a/b"}, {"c.txt", "."}, {"/c.txt", "/"}, {"/a/c.txt", "/a"}};
    for (const auto &r : rows) {
        EXPECT_EQ(FolderOf(r.path), r.folder) << r.path;
    }
}

// An output on the full device: what the stream holds when it is closed cannot be written, and
// the caller is told so.
TEST(OutputFile, AFlushOrCloseThatFailsIsReportedToTheCaller) {
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    if (full < 0)
        GTEST_SKIP() << "no /dev/full here";
    for (const bool syncFirst : {false, true}) {
        SCOPED_TRACE(syncFirst ? "synced, then closed" : "closed at once");
        LineFileError error;
        auto output = TOutputFile::Open("-", TOutputFile::TMode::Truncate, full, {}, &error);
        ASSERT_TRUE(output) << error.Message;
        output->Stream() << "a line";
        if (syncFirst) {
            EXPECT_FALSE(output->Sync());
        }
        EXPECT_FALSE(output->Close());
        EXPECT_EQ(output->Errno(), ENOSPC);
        EXPECT_EQ(output->Failure().Kind, TFailureKind::Write) << "the flush's write failed";
    }
    ::close(full);
}

// The errno the scripted close fails with; 0: it succeeds. The descriptor is released either way.
int CloseErrno = 0;
int ScriptedClose(int fd) {
    ::close(fd);
    errno = CloseErrno;
    return CloseErrno == 0 ? 0 : -1;
}

// A close can fail after a write did (a full disk on a network file system): the user is told
// the first failure, by its kind and errno, not the close that followed from it.
TEST(OutputFile, TheFirstFailureIsKeptWithItsKindAndErrno) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("out.txt").toStdString();
    const struct {
        const char *name;
        std::vector<TAnswer> writes;
        int closeErrno;
        TFailureKind kind;
        int err;
    } rows[] = {
        {"a write, then the close", {{-1, ENOSPC}}, EIO, TFailureKind::Write, ENOSPC},
        {"the close alone", {}, EIO, TFailureKind::Close, EIO},
        {"a close a signal interrupted has closed", {}, EINTR, TFailureKind::None, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        Answers = r.writes;
        Calls.clear();
        CloseErrno = r.closeErrno;
        LineFileError error;
        auto output = TOutputFile::Open(path, TOutputFile::TMode::Truncate, -1, {}, &error);
        ASSERT_TRUE(output) << error.Message;
        output->UseCalls(ScriptedWrite, ScriptedClose);
        output->Write("a line\n");
        EXPECT_EQ(output->Close(), r.kind == TFailureKind::None);
        EXPECT_EQ(output->Failure().Kind, r.kind);
        EXPECT_EQ(output->Errno(), r.err);
        EXPECT_EQ(output->Failure().Path, r.kind == TFailureKind::None ? "" : path);
    }
}

TEST(OutputFile, AFolderThatCannotTakeTheOutputIsToldAsWhatItIs) {
    QTemporaryDir dir;
    const std::string base = dir.path().toStdString();
    ASSERT_EQ(::chmod(base.c_str(), 0755), 0); // nobody may look into it
    ASSERT_EQ(::mkdir((base + "/closed").c_str(), 0700), 0);
    ASSERT_EQ(::mkdir((base + "/closed/inner").c_str(), 0700), 0);
    ASSERT_EQ(::chmod((base + "/closed").c_str(), 0), 0);
    ASSERT_EQ(::close(::open((base + "/file").c_str(), O_CREAT | O_WRONLY, 0600)), 0);
    const struct {
        const char *name;
        std::string path;
        int err;
    } rows[] = {
        {"a folder that is missing", base + "/none/out.csv", ENOENT},
        {"a file where the folder should be", base + "/file/out.csv", ENOTDIR},
        {"a folder that may not be looked into", base + "/closed/inner/out.csv", EACCES},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        // Root may look into any folder: the rows are checked as the user nobody.
        const pid_t pid = ::fork();
        if (pid == 0) {
            if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
                ::_exit(100);
            LineFileError error;
            const bool refused =
                !TOutputFile::Open(r.path, TOutputFile::TMode::Append, STDOUT_FILENO, {}, &error);
            const bool told = refused && error.Errno == r.err && error.Kind == TFailureKind::Open &&
                              error.Path == r.path;
            if (!told)
                std::fprintf(stderr, "errno %d: %s\n", error.Errno, error.Message.c_str());
            ::_exit(told ? 0 : 1);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }
    ::chmod((base + "/closed").c_str(), 0700);
}
} // namespace
