#include "LineFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
class LineFile : public ::testing::Test {
protected:
    std::string Path(const char *name) const { return (dir.path() + "/" + name).toStdString(); }
    void Write(const char *name, const QByteArray &bytes) const
    {
        QFile f(QString::fromStdString(Path(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray Read(const char *name) const
    {
        QFile f(QString::fromStdString(Path(name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QStringList Entries() const { return QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries); }

    // Runs body in a child process and returns its exit status.
    static int InChild(const std::function<int()> &body)
    {
        const pid_t pid = fork();
        if (pid == 0)
            _exit(body());
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    QTemporaryDir dir;
};
} // namespace

TEST_F(LineFile, ReadsLinesEndingAtLfOrCrLf)
{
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
    };
    for (const auto &c : cases) {
        Write("f", c.bytes);
        const auto lines = ReadLines(Path("f"), c.maxLines);
        ASSERT_TRUE(lines.has_value());
        EXPECT_EQ(*lines, c.lines) << c.bytes.toHex().toStdString();
    }
}

TEST_F(LineFile, OverLongLineIsCutAndMarkedSoItNeverReadsAsItsPrefix)
{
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

TEST_F(LineFile, MissingFileOrDirectoryIsReportedWithItsName)
{
    LineFileError error;
    EXPECT_FALSE(ReadLines(Path("missing"), 9, &error));
    EXPECT_NE(error.Message.find(Path("missing")), std::string::npos) << error.Message;
    ASSERT_TRUE(QDir(dir.path()).mkdir("d"));
    EXPECT_FALSE(ReadLines(Path("d"), 9, &error));
}

TEST_F(LineFile, WritesCrLfAfterEveryLineAndLeavesNoTemporaryFile)
{
    ASSERT_TRUE(WriteLinesReplacing(Path("f"), {"1", "-2", ""}));
    EXPECT_EQ(Read("f"), QByteArray("1\r\n-2\r\n\r\n"));
    ASSERT_TRUE(WriteLinesReplacing(Path("f"), {"3"}));
    EXPECT_EQ(Read("f"), QByteArray("3\r\n"));
    EXPECT_EQ(Entries(), QStringList{"f"});
}

TEST_F(LineFile, WriteThroughALinkReplacesTheFileItPointsAt)
{
    Write("real", "old");
    ASSERT_EQ(symlink(Path("real").c_str(), Path("link").c_str()), 0);
    ASSERT_TRUE(WriteLinesReplacing(Path("link"), {"9"}));
    EXPECT_EQ(Read("real"), QByteArray("9\r\n"));
    EXPECT_TRUE(QFileInfo(QString::fromStdString(Path("link"))).isSymLink());
}

TEST_F(LineFile, AWriteCutShortKeepsThePreviousFile)
{
    // The file-size limit makes the write fail part-way, as a full disk would.
    Write("f", "previous\r\n");
    const int status = InChild([&] {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{4, 4};
        setrlimit(RLIMIT_FSIZE, &limit);
        LineFileError error;
        const bool ok = WriteLinesReplacing(Path("f"), {"123456789", "2"}, &error);
        return ok ? 1 : (error.Message.find(Path("f")) != std::string::npos ? 0 : 2);
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Read("f"), QByteArray("previous\r\n"));
    EXPECT_EQ(Entries(), QStringList{"f"});
}

TEST_F(LineFile, ReadOnlyFileIsRefusedAndKeepsItsContent)
{
    // Root may write anything: the refusal is checked as the unprivileged user nobody.
    Write("f", "previous\r\n");
    ASSERT_EQ(chmod(Path("f").c_str(), 0444), 0);
    ASSERT_EQ(chmod(dir.path().toLocal8Bit().constData(), 0777), 0);
    const int status = InChild([&] {
        if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            return 3;
        LineFileError error;
        return WriteLinesReplacing(Path("f"), {"1"}, &error) ? 1 : 0;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Read("f"), QByteArray("previous\r\n"));
}

TEST_F(LineFile, WritableFileInAFolderClosedToNewFilesIsRewrittenInPlace)
{
    // As the unprivileged user nobody: root could add the temporary file anyway.
    Write("f", "previous\r\n");
    ASSERT_EQ(chmod(Path("f").c_str(), 0666), 0);
    ASSERT_EQ(chmod(dir.path().toLocal8Bit().constData(), 0555), 0);
    const int status = InChild([&] {
        if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            return 3;
        return WriteLinesReplacing(Path("f"), {"1", "2"}) ? 0 : 1;
    });
    chmod(dir.path().toLocal8Bit().constData(), 0700);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Read("f"), QByteArray("1\r\n2\r\n"));
    EXPECT_EQ(Entries(), QStringList{"f"});
}
