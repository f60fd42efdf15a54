#include "LineFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
bool WriteFile(const std::string &path, const QByteArray &bytes) {
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray BytesOf(const std::vector<std::string> &lines) {
    QByteArray bytes;
    for (const std::string &line : lines)
        bytes += QByteArray::fromStdString(line) + "\r\n";
    return bytes;
}

class LineFile : public ::testing::Test {
protected:
    std::string Path(const char *name) const { return (dir.path() + "/" + name).toStdString(); }
    void Write(const char *name, const QByteArray &bytes) const {
        ASSERT_TRUE(WriteFile(Path(name), bytes)) << name;
    }
    QByteArray Read(const char *name) const {
        QFile f(QString::fromStdString(Path(name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QStringList Entries() const {
        return QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    }

    // Runs body in a child process and returns its exit status. A child still running after two
    // seconds is stopped (status 128 + SIGALRM), so a read or write that blocks fails the test.
    static int InChild(const std::function<int()> &body) {
        const pid_t pid = fork();
        if (pid == 0) {
            alarm(2);
            _exit(body());
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    // Root may write anything anywhere: limits on writing are checked as the user nobody.
    static bool BecomeNobody() {
        return getuid() != 0 || (setgid(65534) == 0 && setuid(65534) == 0);
    }
    void CloseFolderToNewFiles() const {
        ASSERT_EQ(chmod(dir.path().toLocal8Bit().constData(), 0555), 0);
    }
    void OpenFolder() const { chmod(dir.path().toLocal8Bit().constData(), 0700); }

    QTemporaryDir dir;
};
} // namespace

TEST_F(LineFile, ReadsLinesEndingAtLfOrCrLf) {
    const struct {
        QByteArray bytes;
        int maxLines;
        std::vector<std::string> lines;
    } cases[] = {
        {"1\r\n2\n3", 9, {"1", "2", "3"}},
        {"1\r\n2\r\n", 9, {"1", "2"}},
        {"", 9, {}},
        {"\r\n\n", 9, {"", ""}},
        {"a\rb\r\n", 9, {"a\rb"}},
        {"1\n2\n3\n4\n", 2, {"1", "2"}},
        {QByteArray("\0\x01\n", 3), 9, {std::string("\0\x01", 2)}},
        // A byte order mark (EF BB BF) is skipped before the first line only.
        {"\357\273\2771\r\n\357\273\2772\r\n", 9, {"1", "\357\273\2772"}},
        {"\357\273\277", 9, {}},
        {"\357\273", 9, {"\357\273"}},
        {"\357\2731\n", 9, {"\357\2731"}},
    };
    for (const auto &c : cases) {
        Write("f", c.bytes);
        const auto lines = ReadLines(Path("f"), c.maxLines);
        ASSERT_TRUE(lines.has_value());
        EXPECT_EQ(*lines, c.lines) << c.bytes.toHex().toStdString();
    }
}

TEST_F(LineFile, OverLongLineIsCutAndMarkedSoItNeverReadsAsItsPrefix) {
    Write("f", QByteArray(MaxKeptLineBytes + 10, '7') + "\r\n5\r\n");
    const auto lines = ReadLines(Path("f"), 9);
    ASSERT_TRUE(lines.has_value());
    ASSERT_EQ(lines->size(), 2u);
    EXPECT_EQ((*lines)[0].size(), MaxKeptLineBytes + 1);
    EXPECT_EQ((*lines)[0].back(), '\0');
    EXPECT_EQ((*lines)[1], "5");

    Write("g", QByteArray(MaxKeptLineBytes, '7') + "\r\n"); // exactly at the limit: kept whole
    EXPECT_EQ(ReadLines(Path("g"), 9)->at(0), std::string(MaxKeptLineBytes, '7'));
}

TEST_F(LineFile, MissingFileOrDirectoryIsReportedWithItsName) {
    LineFileError error;
    EXPECT_FALSE(ReadLines(Path("missing"), 9, &error));
    EXPECT_NE(error.Message.find(Path("missing")), std::string::npos) << error.Message;
    EXPECT_EQ(error.Errno, ENOENT);
    EXPECT_EQ(error.Kind, TFailureKind::Open);
    EXPECT_EQ(error.Path, Path("missing"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("d"));
    EXPECT_FALSE(ReadLines(Path("d"), 9, &error));
}

TEST_F(LineFile, WritesCrLfAfterEveryLineAndLeavesNoTemporaryFile) {
    ASSERT_TRUE(WriteLinesReplacing(Path("f"), {"1", "-2", ""}));
    EXPECT_EQ(Read("f"), QByteArray("1\r\n-2\r\n\r\n"));
    ASSERT_TRUE(WriteLinesReplacing(Path("f"), {"3"}));
    EXPECT_EQ(Read("f"), QByteArray("3\r\n"));
    EXPECT_EQ(Entries(), QStringList{"f"});
}

TEST_F(LineFile, WriteThroughALinkReplacesTheFileItPointsAt) {
    Write("real", "old");
    ASSERT_EQ(symlink(Path("real").c_str(), Path("link").c_str()), 0);
    ASSERT_TRUE(WriteLinesReplacing(Path("link"), {"9"}));
    EXPECT_EQ(Read("real"), QByteArray("9\r\n"));
    EXPECT_TRUE(QFileInfo(QString::fromStdString(Path("link"))).isSymLink());
}

TEST_F(LineFile, AWriteCutShortKeepsThePreviousFile) {
    // The file-size limit makes the write fail part-way, as a full disk would: beside the file,
    // and in place (as nobody, in a folder closed to new files).
    for (const bool inPlace : {false, true}) {
        Write("f", "previous\r\n");
        ASSERT_EQ(chmod(Path("f").c_str(), 0666), 0);
        if (inPlace)
            CloseFolderToNewFiles();
        const int status = InChild([&] {
            if (inPlace && !BecomeNobody())
                return 3;
            signal(SIGXFSZ, SIG_IGN);
            rlimit limit{4, 4};
            setrlimit(RLIMIT_FSIZE, &limit);
            LineFileError error;
            const bool ok = WriteLinesReplacing(Path("f"), {"123456789", "2"}, &error);
            return ok ? 1 : (error.Message.find(Path("f")) != std::string::npos ? 0 : 2);
        });
        OpenFolder();
        EXPECT_EQ(status, 0) << "in place: " << inPlace;
        EXPECT_EQ(Read("f"), QByteArray("previous\r\n")) << "in place: " << inPlace;
        EXPECT_EQ(Entries(), QStringList{"f"});
    }
}

TEST_F(LineFile, ReadOnlyFileIsRefusedAndKeepsItsContent) {
    // Root may write anything: the refusal is checked as the unprivileged user nobody.
    Write("f", "previous\r\n");
    ASSERT_EQ(chmod(Path("f").c_str(), 0444), 0);
    ASSERT_EQ(chmod(dir.path().toLocal8Bit().constData(), 0777), 0);
    const int status = InChild([&] {
        if (!BecomeNobody())
            return 3;
        LineFileError error;
        return WriteLinesReplacing(Path("f"), {"1"}, &error) ? 1 : (error.Errno == EACCES ? 0 : 2);
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Read("f"), QByteArray("previous\r\n"));
}

TEST_F(LineFile, WritableFileInAFolderClosedToNewFilesIsRewrittenInPlace) {
    // As the unprivileged user nobody: root could add the temporary file anyway.
    Write("f", "previous\r\n");
    ASSERT_EQ(chmod(Path("f").c_str(), 0666), 0);
    ASSERT_EQ(chmod(dir.path().toLocal8Bit().constData(), 0555), 0);
    const int status = InChild([&] {
        if (!BecomeNobody())
            return 3;
        return WriteLinesReplacing(Path("f"), {"1", "2"}) ? 0 : 1;
    });
    chmod(dir.path().toLocal8Bit().constData(), 0700);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Read("f"), QByteArray("1\r\n2\r\n"));
    EXPECT_EQ(Entries(), QStringList{"f"});
}

TEST_F(LineFile, HostileFilesAreRefusedOrReadBoundedWithoutHanging) {
    // Nine lines, the last ending with its LF at byte index `end`, then more text.
    const auto ninthLineEndingAt = [](std::size_t end) {
        QByteArray bytes = "1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n";
        bytes += QByteArray(static_cast<qsizetype>(end) - bytes.size(), 'x') + "\nmore";
        return bytes;
    };
    // Nine good lines, then text without a line end up to `size` bytes: a reader of nine lines
    // never reaches the tail, yet the file is not one that holds settings once it is too large.
    const auto nineLinesThenTail = [](std::size_t size) {
        const QByteArray lines = "1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n";
        return lines + QByteArray(static_cast<qsizetype>(size) - lines.size(), 'x');
    };
    const auto file = [](const QByteArray &bytes) {
        return [bytes](const std::string &path) { return WriteFile(path, bytes); };
    };
    std::mt19937 random(1);
    QByteArray garbage(20000, '\0');
    for (char &c : garbage)
        c = static_cast<char>(random());
    const struct {
        const char *name;
        std::function<bool(const std::string &)> make;
        int errorNumber; // 0 where the file is read
        std::size_t lines;
    } cases[] = {
        {"pipe without a writer", [](auto &p) { return mkfifo(p.c_str(), 0600) == 0; }, ENODEV, 0},
        // A device node of our own (the numbers of /dev/zero), else a link to /dev/zero.
        {"device",
         [](auto &p) {
             return mknod(p.c_str(), S_IFCHR | 0600, makedev(1, 5)) == 0 ||
                    symlink("/dev/zero", p.c_str()) == 0;
         },
         ENODEV, 0},
        {"folder", [](auto &p) { return mkdir(p.c_str(), 0700) == 0; }, EISDIR, 0},
        {"empty file", file(""), 0, 0},
        {"binary garbage", file(garbage), 0, 9},
        {"sparse 1 TiB without a line end",
         [](auto &p) { return WriteFile(p, "1\r\n") && truncate(p.c_str(), off_t{1} << 40) == 0; },
         EFBIG, 0},
        {"nine lines, then a tail up to the limit", file(nineLinesThenTail(MaxReadBytes)), 0, 9},
        {"nine lines, then a tail a byte past the limit", file(nineLinesThenTail(MaxReadBytes + 1)),
         EFBIG, 0},
        {"ninth line ending past the limit", file(ninthLineEndingAt(MaxReadBytes)), EFBIG, 0},
        {"file ending at the limit within its first line", file(QByteArray(MaxReadBytes, '7')), 0,
         1},
    };
    int index = 0;
    for (const auto &c : cases) {
        const std::string path = Path(("case" + std::to_string(index++)).c_str());
        ASSERT_TRUE(c.make(path)) << c.name;
        // What is refused is never opened: opening a pipe wakes its writer, opening a serial
        // device switches its control lines. Only nodes of our own are watched; a system
        // device may be opened by anyone meanwhile.
        struct stat node {};
        const int opens = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        const bool refusedUnread = c.errorNumber == ENODEV || c.errorNumber == EISDIR;
        const bool watched = refusedUnread && lstat(path.c_str(), &node) == 0 &&
                             !S_ISLNK(node.st_mode) &&
                             inotify_add_watch(opens, path.c_str(), IN_OPEN) >= 0;
        const int status = InChild([&] {
            LineFileError error;
            const auto lines = ReadLines(path, 9, &error);
            if (c.errorNumber == 0)
                return lines && lines->size() == c.lines ? 0 : 1;
            const std::string start =
                c.errorNumber == EFBIG
                    ? "Cannot read file \"" + path + "\". It is too large to hold settings"
                    : "Cannot open file \"" + path + "\". It is not a regular file";
            if (!lines && error.Errno == c.errorNumber && error.Message.starts_with(start))
                return 0;
            std::fprintf(stderr, "%s: %d %s\n", c.name, error.Errno, error.Message.c_str());
            return 2;
        });
        EXPECT_EQ(status, 0) << c.name << (status == 128 + SIGALRM ? ": took too long" : "");
        if (watched) {
            char event[4096];
            EXPECT_LT(read(opens, event, sizeof event), 0) << c.name << " was opened";
        }
        close(opens);
    }
}

TEST_F(LineFile, SavingOverWhatIsNotARegularFileIsRefusedAndLeavesItAlone) {
    // A device node of our own (the numbers of /dev/null), so that a fault cannot harm /dev. A user
    // who may not make one links to /dev/null itself: such a user could not replace it anyway.
    std::string device = Path("device");
    if (mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
        ASSERT_NE(getuid(), 0u);
        device = "/dev/null";
    }
    const struct {
        const char *name;
        std::function<bool(const std::string &)> make;
        mode_t type; // what is still there afterwards, behind any link
        int errorNumber;
    } cases[] = {
        {"pipe", [](auto &p) { return mkfifo(p.c_str(), 0666) == 0; }, S_IFIFO, ENODEV},
        {"link to a device", [&](auto &p) { return symlink(device.c_str(), p.c_str()) == 0; },
         S_IFCHR, ENODEV},
        {"folder", [](auto &p) { return mkdir(p.c_str(), 0777) == 0; }, S_IFDIR, EISDIR},
    };
    int index = 0;
    for (const auto &c : cases) {
        const std::string path = Path(("case" + std::to_string(index++)).c_str());
        ASSERT_TRUE(c.make(path)) << c.name;
        const QStringList before = Entries();
        const int status = InChild([&] {
            LineFileError error;
            if (WriteLinesReplacing(path, {"1"}, &error))
                return 1;
            const std::string start =
                "Cannot create file \"" + path + "\". It is not a regular file";
            return error.Errno == c.errorNumber && error.Message.starts_with(start) ? 0 : 2;
        });
        EXPECT_EQ(status, 0) << c.name;
        struct stat st;
        ASSERT_EQ(stat(path.c_str(), &st), 0) << c.name;
        EXPECT_EQ(st.st_mode & S_IFMT, c.type) << c.name;
        EXPECT_EQ(Entries(), before) << c.name;
    }
}

TEST_F(LineFile, ASaveKilledAtAnyInstantLeavesTheOldOrTheNewFile) {
    // Of different lengths, so that a file emptied or cut before the new content is in shows.
    const std::vector<std::string> longer(9, "1000"), shorter(9, "7");
    // A new seed each run, shown with any failure so that the run can be replayed.
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<useconds_t> delay(0, 3000);
    for (const bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace ? "in place, as nobody" : "beside the file");
        ASSERT_TRUE(WriteLinesReplacing(Path("f"), longer));
        ASSERT_EQ(chmod(Path("f").c_str(), 0666), 0);
        if (inPlace)
            CloseFolderToNewFiles();
        for (int round = 0; round < 150; ++round) {
            const pid_t pid = fork();
            if (pid == 0) {
                if (inPlace && !BecomeNobody())
                    _exit(3);
                for (bool odd = false;; odd = !odd)
                    if (!WriteLinesReplacing(Path("f"), odd ? longer : shorter))
                        _exit(1);
            }
            usleep(delay(random));
            kill(pid, SIGKILL);
            int status = 0;
            waitpid(pid, &status, 0);
            ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended with " << status;
            const auto lines = ReadLines(Path("f"), 9);
            const QByteArray bytes = Read("f");
            ASSERT_TRUE(lines && (*lines == longer || *lines == shorter))
                << "round " << round << ": " << bytes.toStdString();
            // Only the in-place rewrite may show a stale tail after the new lines, for a moment.
            if (!inPlace) {
                ASSERT_TRUE(bytes == BytesOf(longer) || bytes == BytesOf(shorter))
                    << "round " << round << ": " << bytes.toStdString();
            }
        }
        // A save that runs to its end also removes what the killed ones left behind.
        const int status = InChild([&] {
            return inPlace && !BecomeNobody() ? 3 : WriteLinesReplacing(Path("f"), shorter) ? 0 : 1;
        });
        OpenFolder();
        EXPECT_EQ(status, 0);
        EXPECT_EQ(Read("f"), BytesOf(shorter));
        EXPECT_EQ(Entries(), QStringList{"f"});
    }
}

TEST_F(LineFile, ASaveRemovesOnlyTheTemporaryFilesLeftByEarlierSavesOfTheSameFile) {
    if (getuid() != 0)
        GTEST_SKIP() << "another user's file needs root to make";
    Write("f", "previous\r\n");
    const QStringList leftovers = {"f.AbC123.tmp", "f.9zZ0aA.tmp"};
    // Besides the file itself: other names, other files' leftovers, names differing in the
    // number or kind of characters, and two guarded below.
    QStringList kept = {"f",
                        "f.backup",
                        "g.AbC123.tmp",
                        "f.AbC12.tmp",
                        "f.AbC-23.tmp",
                        "f.AbC1234.tmp",
                        "f.AbC123.tmp.txt",
                        "f.Nobody.tmp",
                        "f.InUse1.tmp"};
    for (const QStringList &names : {leftovers, kept})
        for (const QString &name : names)
            if (name != "f")
                Write(name.toLocal8Bit().constData(), "x");
    // Another user's file of that name is kept, and so is one a save still running holds.
    ASSERT_EQ(chown(Path("f.Nobody.tmp").c_str(), 65534, 65534), 0);
    const int held = open(Path("f.InUse1.tmp").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    const bool saved = WriteLinesReplacing(Path("f"), {"1"});
    close(held);
    ASSERT_TRUE(saved);
    QStringList entries = Entries();
    entries.sort();
    kept.sort();
    EXPECT_EQ(entries, kept);
}
