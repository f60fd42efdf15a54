// Another program holding a port, as a terminal program would: `flock` keeps its lock on the
// device until it is killed.
#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

// Starts `holder` on `path` and returns once the lock is seen held; false when it is not within
// ten seconds, so a test never goes on before the port is really busy.
inline bool HoldPort(QProcess &holder, const QString &path) {
    holder.start("flock", {"--no-fork", path, "sleep", "30"});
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
