// The real program, as a process of its own, ended by SIGTERM, SIGINT or SIGHUP while it shows
// its start-up message: it saves the session and exits with status 0.
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>

namespace {
QByteArray ReadAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void Write(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Whether the process catches the signal yet (its SigCgt mask in /proc).
bool Catches(qint64 pid, int number) {
    const QByteArray status = ReadAll(QStringLiteral("/proc/%1/status").arg(pid));
    for (const QByteArray &line : status.split('\n'))
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (number - 1)) & 1;
    return false;
}
} // namespace

TEST(ProgramSignal, EndsWithTheSessionSavedAndStatusZero) {
    for (int number : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(number);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString program = folder.filePath("dravin");
        ASSERT_TRUE(QFile::copy(QStringLiteral(DRAVIN_PROGRAM), program));
        // A setting the program writes back differently (LF endings, an end point off the grid),
        // so the file shows that the shut-down ran; a port that cannot open, so a box is up.
        Write(folder.filePath("Pelgra.ini"), "3\n2\n7\n4\n2\n9\n1855\n1145\n1\n");
        Write(folder.filePath("COM1"), QByteArray());

        QProcess dravin;
        dravin.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        dravin.start(program, {});
        ASSERT_TRUE(dravin.waitForStarted());
        QElapsedTimer started;
        started.start();
        while (!Catches(dravin.processId(), number) && started.elapsed() < 20000)
            QThread::msleep(10);
        ASSERT_TRUE(Catches(dravin.processId(), number));
        QThread::msleep(300); // into the start-up box

        QElapsedTimer ending;
        ending.start();
        ::kill(static_cast<pid_t>(dravin.processId()), number);
        ASSERT_TRUE(dravin.waitForFinished(5000));
        EXPECT_LT(ending.elapsed(), 3000);
        EXPECT_EQ(dravin.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(dravin.exitCode(), 0);
        EXPECT_EQ(ReadAll(folder.filePath("Pelgra.ini")),
                  "3\r\n2\r\n7\r\n4\r\n2\r\n9\r\n1850\r\n1150\r\n1\r\n");
    }
}
