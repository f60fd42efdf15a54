// The real program pointed at a display nobody serves: it says which one and what to do, and
// ends with status 1 instead of the toolkit's abort.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// An X display number no server listens on here: neither its socket file nor its abstract
// socket exists.
QString FreeXDisplay() {
    QFile sockets(QStringLiteral("/proc/net/unix"));
    const QByteArray listed = sockets.open(QIODevice::ReadOnly) ? sockets.readAll() : QByteArray();
    for (int n = 4097;; ++n) {
        const QByteArray socket = "/tmp/.X11-unix/X" + QByteArray::number(n);
        if (!listed.contains(socket + '\n') && !QFile::exists(QString::fromLatin1(socket)))
            return QStringLiteral(":%1").arg(n);
    }
}
} // namespace

TEST(ProgramDisplay, AnUnreachableDisplayIsNamedWithWhatToDoAndEndsWithStatusOne) {
    QTemporaryDir runtime; // holds no Wayland socket
    ASSERT_TRUE(runtime.isValid());
    const QString x = FreeXDisplay();
    const struct {
        const char *name;
        QString display, wayland;
        QString said;
    } rows[] = {
        {"an X display", x, QString(), "cannot reach the X display " + x + " (DISPLAY)"},
        {"a Wayland display", QString(), QStringLiteral("wayland-9"),
         "cannot reach the Wayland display wayland-9 (WAYLAND_DISPLAY, the socket " +
             runtime.path() + "/wayland-9)"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name :
             {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        if (!r.display.isEmpty())
            env.insert(QStringLiteral("DISPLAY"), r.display);
        if (!r.wayland.isEmpty())
            env.insert(QStringLiteral("WAYLAND_DISPLAY"), r.wayland);
        QProcess dravin;
        dravin.setProcessEnvironment(env);
        dravin.setWorkingDirectory(runtime.path());
        dravin.start(QStringLiteral(DRAVIN_PROGRAM), {});
        ASSERT_TRUE(dravin.waitForFinished(20000));
        const QString err = QString::fromLocal8Bit(dravin.readAllStandardError());
        EXPECT_EQ(dravin.exitStatus(), QProcess::NormalExit) << err.toStdString();
        EXPECT_EQ(dravin.exitCode(), 1) << err.toStdString();
        EXPECT_TRUE(err.contains(r.said)) << err.toStdString();
        EXPECT_TRUE(err.contains("xvfb-run -a ")) << err.toStdString();
    }
}
