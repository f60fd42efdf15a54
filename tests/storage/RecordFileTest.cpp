// The record many writers append to: a row that fails part-way leaves nothing of itself, and a
// writer that keeps the lock makes the wait fail as locked rather than hang.
#include "RecordFile.h"

#include <QTemporaryDir>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Reads the whole file in binary mode, so the expected text is compared byte for byte, line ends
// included.
std::string TextOf(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A disk that takes the first half of the first write and then is full.
int WritesSoFar = 0;
// Ignores the offset. The first call really writes half the bytes; every later call writes nothing
// and fails with ENOSPC. For the 41-byte row below, 20 bytes land before the disk is full.
ssize_t HalfThenFull(int fd, const void *data, std::size_t size, off_t) {
    if (WritesSoFar++ == 0)
        return ::write(fd, data, size / 2);
    errno = ENOSPC;
    return -1;
}

// Opens with default options; a failure is reported with its message and returns null, which the
// caller's ASSERT then stops on.
std::unique_ptr<TRecordFile> OpenRecord(const std::string &path) {
    LineFileError error;
    std::unique_ptr<TRecordFile> record = TRecordFile::Open(path, {}, &error);
    EXPECT_TRUE(record) << error.Message;
    return record;
}
} // namespace

TEST(RecordFile, ARowThatMeetsAFullDiskIsCutBackToWhereItBegan) {
    QTemporaryDir folder;
    const std::string path = folder.filePath("log.csv").toStdString();
    std::ofstream(path) << "header\nrow 1\n";
    const auto record = OpenRecord(path);
    ASSERT_TRUE(record);
    // The counter is global and decides which answer HalfThenFull gives, so it must be reset
    // before each use.
    WritesSoFar = 0;
    record->UseCalls(HalfThenFull, SystemClose);
    TRecordFile::TCut cut;
    EXPECT_FALSE(record->Append("row 2, which the disk takes only in part\n", cut));
    // Two calls: the half-write, then the attempt at the remaining 21 bytes, which fails.
    EXPECT_EQ(WritesSoFar, 2) << "the half, then the full disk";
    EXPECT_EQ(record->Failure().Kind, TFailureKind::Write);
    EXPECT_EQ(record->Failure().Errno, ENOSPC);
    EXPECT_EQ(TextOf(path), "header\nrow 1\n");
}

TEST(RecordFile, AWriterThatKeepsTheLockMakesTheWaitFailAsLocked) {
    QTemporaryDir folder;
    const std::string path = folder.filePath("log.csv").toStdString();
    std::ofstream(path) << "header\n";
    // `locked` tells the parent that the child holds the lock; `release` tells the child to let
    // go.
    int locked[2], release[2];
    ASSERT_EQ(::pipe(locked), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) { // another station, stopped while it holds the lock
        const int fd = ::open(path.c_str(), O_RDWR);
        char byte = 0;
        // The child signals only after flock succeeds, so the parent's read below returns only
        // once the lock is held.
        const bool held = fd >= 0 && ::flock(fd, LOCK_EX) == 0 && ::write(locked[1], "x", 1) == 1;
        if (held) [[maybe_unused]]
            const ssize_t got = ::read(release[0], &byte, 1);
        ::_exit(held ? 0 : 1);
    }
    char byte = 0;
    ASSERT_EQ(::read(locked[0], &byte, 1), 1);

    const auto waiting = OpenRecord(path);
    ASSERT_TRUE(waiting);
    const auto began = std::chrono::steady_clock::now();
    {
        const TRecordFile::TLock lock(*waiting, 300);
        EXPECT_FALSE(lock);
    }
    const auto waited = std::chrono::steady_clock::now() - began;
    EXPECT_GE(waited, std::chrono::milliseconds(300));
    EXPECT_LT(waited, std::chrono::milliseconds(3000));
    EXPECT_EQ(waiting->Failure().Kind, TFailureKind::Lock);

    // Writing to `release` lets the child exit, which closes its descriptor and drops the lock, so
    // the next open can append.
    ASSERT_EQ(::write(release[1], "x", 1), 1);
    int status = 0;
    ASSERT_EQ(::waitpid(holder, &status, 0), holder);
    EXPECT_EQ(status, 0);
    const auto next = OpenRecord(path);
    ASSERT_TRUE(next);
    TRecordFile::TCut cut;
    EXPECT_TRUE(next->Append("row 1\n", cut));
    EXPECT_EQ(TextOf(path), "header\nrow 1\n");
}
