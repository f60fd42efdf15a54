// Another program holding a port, as a terminal program would: `flock` keeps its lock on the
// device until it is killed; or, as many programs do, with the device merely open, no lock.
#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

// Starts `holder` on `path` and returns once the lock is seen held; false when it is not within
// ten seconds, so a test never goes on before the port is really busy. The holder is `program`
// (a copy of sleep under another name, say), which flock becomes.
inline bool HoldPort(QProcess &holder, const QString &path, const QString &program = "sleep") {
    holder.start("flock", {"--no-fork", path, program, "30"});
    if (!holder.waitForStarted())
        return false;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 10000) {
        const int fd =
            ::open(path.toLocal8Bit().constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        const bool held = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        if (fd >= 0)
            ::close(fd); // a lock taken here ahead of the holder goes with it
        if (held)
            return true;
        QThread::msleep(5);
    }
    return false;
}

// Starts `holder` with `path` open as its standard input and no lock, as `sleep`, or as
// `program` (a copy of cat under another name reads the answers); returns once it holds it, false
// when it does not within ten seconds. `runAs`, when given, is the command that runs it as
// another user (setpriv ...), which keeps the process id.
inline bool HoldPortOpen(QProcess &holder, const QString &path, const QStringList &runAs = {},
                         const QStringList &program = {"sleep", "30"}) {
    const QStringList shell = QStringList{"sh", "-c", "exec \"$@\" <\"$0\"", path} + program;
    if (runAs.isEmpty())
        holder.start(shell.front(), shell.mid(1));
    else
        holder.start(runAs.front(), runAs.mid(1) + shell);
    if (!holder.waitForStarted())
        return false;
    const QString proc = QStringLiteral("/proc/%1/").arg(holder.processId());
    const QString device = QFileInfo(path).canonicalFilePath();
    // The kernel keeps the first 15 bytes of a program's name.
    const QByteArray name = QFileInfo(program.front()).fileName().toUtf8().left(15) + "\n";
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 10000) {
        QFile comm(proc + "comm");
        const bool started = comm.open(QIODevice::ReadOnly) && comm.readAll() == name;
        if (started && QFileInfo(proc + "fd/0").symLinkTarget() == device)
            return true;
        QThread::msleep(5);
    }
    return false;
}

// A copy of sleep in `folder` under a name longer than the kernel's 15 bytes of a process name,
// so that only the whole name tells it; empty when it cannot be made.
inline QString LongNamedSleep(const QTemporaryDir &folder,
                              const QString &name = QStringLiteral("bench-station-port-holder")) {
    const QString program = folder.filePath(name);
    return QFile::exists(program) || QFile::copy("/bin/sleep", program) ? program : QString();
}
