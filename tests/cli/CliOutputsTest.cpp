// Where dravin-cli and dravin write: a log, a trace or an output path that cannot take it is
// refused before the port is opened, and one that fails while written ends the command with a
// status that says so; nothing is lost behind exit 0.
#include "CliFixture.h"

#include <QDir>
#include <QProcessEnvironment>
#include <cerrno>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// A file system of a few pages with no room left, mounted in `where` (root only).
class TFullDisk {
public:
    explicit TFullDisk(const QString &where) : FWhere(where) {
        QDir().mkpath(where);
        FMounted = ::mount("tmpfs", where.toLocal8Bit().constData(), "tmpfs", 0, "size=64k") == 0;
    }
    ~TFullDisk() {
        if (FMounted)
            ::umount2(FWhere.toLocal8Bit().constData(), MNT_DETACH);
    }
    bool Mounted() const { return FMounted; }
    // Takes every page that is left.
    void Fill() {
        QFile filler(FWhere + "/filler");
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray page(4096, 'x');
        while (filler.write(page) == page.size() && filler.flush()) {
        }
    }

private:
    QString FWhere;
    bool FMounted = false;
};

const QStringList LogColumns = {"time",         "sequence",     "port",   "device", "setup_file",
                                "setup_sha256", "tool_version", "result", "reason", "cycle_ms"};
} // namespace

TEST_F(Cli, OutputPathsThatCannotTakeItAreRefusedBeforeThePortOpens) {
    StartSim();
    ASSERT_EQ(::mkfifo(folder.filePath("fifo").toLocal8Bit().constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(port, folder.filePath("COM1")));
    Write("important.txt", "keep me\n");
    Write("old.csv", "time,result,PulseStretch\n2026-01-01,pass,1\n");
    const struct {
        const char *name;
        QStringList args;
        const char *errHas;
    } rows[] = {
        {"a FIFO as the trace", {"read", "-p", "PORT", "--trace", "DIR/fifo"}, "a pipe"},
        {"a FIFO as the log",
         {"batch", "-p", "PORT", "DIR/setting.txt", "--log", "DIR/fifo"},
         "a pipe"},
        {"a FIFO as the output", {"read", "-p", "PORT", "-o", "DIR/fifo"}, "a pipe"},
        {"a device as the trace", {"read", "-p", "PORT", "--trace", "/dev/full"}, "a device"},
        {"a device as the log",
         {"batch", "-p", "PORT", "DIR/setting.txt", "--log", "/dev/full"},
         "a device"},
        {"the port itself as the trace", {"read", "-p", "PORT", "--trace", "PORT"}, "a device"},
        {"a COMn link as the log",
         {"batch", "-p", "PORT", "DIR/setting.txt", "--log", "DIR/COM1"},
         "a device"},
        {"a folder as the trace", {"read", "-p", "PORT", "--trace", "DIR"}, "is a folder"},
        {"a trace in no folder",
         {"read", "-p", "PORT", "--trace", "DIR/none/trace.txt"},
         "does not exist"},
        {"the set-up file as the trace",
         {"program", "-p", "PORT", "DIR/setting.txt", "--trace", "DIR/setting.txt"},
         "also an input"},
        {"the set-up file as the log",
         {"batch", "-p", "PORT", "DIR/setting.txt", "--log", "DIR/setting.txt"},
         "also an input"},
        {"an empty trace name", {"read", "-p", "PORT", "--trace", ""}, "needs a value"},
        {"a log with other columns",
         {"batch", "-p", "PORT", "DIR/setting.txt", "--log", "DIR/old.csv"},
         "other columns"},
        {"help touches no trace", {"read", "--help", "--trace", "DIR/important.txt"}, ""},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        sim->ClearReceived();
        QElapsedTimer took;
        took.start();
        const TRun run = RunCli(r.args);
        EXPECT_LT(took.elapsed(), 3000) << "nothing is waited on";
        EXPECT_EQ(run.exit, *r.errHas ? 2 : 0) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(r.errHas)) << run.err.toStdString();
        EXPECT_TRUE(sim->Received().empty()) << "the port was used";
    }
    EXPECT_EQ(Read("setting.txt"), FileLines);
    EXPECT_EQ(Read("important.txt"), "keep me\n");
    EXPECT_EQ(Read("old.csv"), "time,result,PulseStretch\n2026-01-01,pass,1\n");
}

TEST_F(Cli, TheWindowsTraceIsRefusedOrKeptAlikeAndHelpTouchesNothing) {
    ASSERT_EQ(::mkfifo(folder.filePath("fifo").toLocal8Bit().constData(), 0600), 0);
    Write("important.txt", "keep me\n");
    const struct {
        const char *name;
        QStringList args;
        int exit;
        const char *errHas;
    } rows[] = {
        {"a FIFO", {"--trace", "DIR/fifo"}, 2, "a pipe"},
        {"a device", {"--trace", "/dev/full"}, 2, "a device"},
        {"twice", {"--trace", "DIR/a.txt", "--trace", "DIR/b.txt"}, 2, "given twice"},
        {"help after a trace", {"--trace", "DIR/important.txt", "--help"}, 0, ""},
        {"version after a trace", {"--trace", "DIR/important.txt", "--version"}, 0, ""},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        QStringList args = r.args;
        for (QString &a : args)
            a.replace("DIR", folder.path());
        QProcess app;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        app.setProcessEnvironment(environment);
        app.start(DRAVIN_APP, args);
        ASSERT_TRUE(app.waitForFinished(5000)) << "the window must not be started";
        EXPECT_EQ(app.exitCode(), r.exit);
        EXPECT_TRUE(app.readAllStandardError().contains(r.errHas));
    }
    EXPECT_EQ(Read("important.txt"), "keep me\n");
    EXPECT_FALSE(QFile::exists(folder.filePath("a.txt")));
}

TEST_F(Cli, AnOutputThatFailsWhileWrittenEndsTheCommandWithStatusFive) {
    StartSim();
    const struct {
        const char *name;
        QStringList args;
        const char *stdoutFile; // nullptr: a pipe; "closed": no standard output at all
        bool fullDisk;
        const char *errHas;
    } rows[] = {
        {"read to a full standard output",
         {"read", "-p", "PORT"},
         "/dev/full",
         false,
         "No space left"},
        {"read to a closed standard output",
         {"read", "-p", "PORT"},
         "closed",
         false,
         "Bad file descriptor"},
        {"version to a full standard output", {"--version"}, "/dev/full", false, "No space left"},
        {"help to a full standard output", {"help", "batch"}, "/dev/full", false, "No space left"},
        {"ports to a full standard output", {"ports"}, "/dev/full", false, "No space left"},
        {"a trace on a full disk",
         {"read", "-p", "PORT", "--trace", "DIR/full/trace.txt"},
         nullptr,
         true,
         "No space left"},
        {"an output on a full disk",
         {"read", "-p", "PORT", "-o", "DIR/full/out.txt"},
         nullptr,
         true,
         "No space left"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        std::unique_ptr<TFullDisk> disk;
        if (r.fullDisk) {
            disk = std::make_unique<TFullDisk>(folder.filePath("full"));
            if (!disk->Mounted()) {
                std::printf("skipped: a full file system needs root to mount a tmpfs\n");
                continue;
            }
            disk->Fill();
        }
        QProcess cli;
        QStringList args = r.args;
        if (r.stdoutFile && std::string(r.stdoutFile) == "closed") {
            args.prepend(DRAVIN_CLI);
            args.prepend("exec \"$0\" \"$@\" >&-");
            args.prepend("-c");
            for (QString &a : args)
                a.replace("PORT", port).replace("DIR", folder.path());
            cli.start("sh", args);
        } else {
            if (r.stdoutFile)
                cli.setStandardOutputFile(r.stdoutFile);
            Start(cli, args);
        }
        const TRun run = Finish(cli);
        EXPECT_EQ(run.exit, 5) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(r.errHas)) << run.err.toStdString();
        if (r.fullDisk) {
            EXPECT_EQ(run.out, r.args.contains("-o") ? QByteArray() : SimLines)
                << "the servo's state is reported as usual";
        }
    }
}

TEST_F(Cli, ABatchWhoseLogFillsTheDiskStopsBeforeTheNextServo) {
    TFullDisk disk(folder.filePath("full"));
    if (!disk.Mounted())
        GTEST_SKIP() << "a full file system needs root to mount a tmpfs";
    StartSim();
    // A log whose header run ends exactly at a page: the next row needs a page the disk lacks.
    QStringList header = LogColumns;
    for (const char *prefix : {"before_", ""})
        for (const char *name : {"PulseStretch", "Speed", "Punch", "DeadBandWidth", "Damping",
                                 "ProtectionTimer", "Limit", "UpperEnd", "LowerEnd"})
            header << QString(prefix) + name;
    QByteArray log = header.join(',').toUtf8() + "\n";
    log += QByteArray(4095 - log.size(), '#') + "\n";
    Write("full/log.csv", log);
    disk.Fill();

    QProcess cli;
    Start(cli,
          {"batch", "-p", "PORT", "DIR/setting.txt", "--count", "3", "--log", "DIR/full/log.csv"});
    const TRun run = Finish(cli);
    EXPECT_EQ(run.exit, 5) << run.err.toStdString();
    EXPECT_EQ(run.out, "servo 1 of 3: pass\n1 passed, 0 failed\n");
    EXPECT_TRUE(run.err.contains(folder.filePath("full/log.csv").toUtf8()));
    EXPECT_TRUE(run.err.contains("No space left on device")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("stopped before the next servo"));
    EXPECT_EQ(sim->Answered(), 3) << "one poll, one program, one read-back: no second servo";
}

TEST_F(Cli, TheWindowEndsWithStatusFiveWhenItsTraceCouldNotBeWritten) {
    TFullDisk disk(folder.filePath("full"));
    if (!disk.Mounted())
        GTEST_SKIP() << "a full file system needs root to mount a tmpfs";
    disk.Fill();
    // A program folder of its own: the window saves its settings there when it ends.
    ASSERT_TRUE(QDir().mkpath(folder.filePath("prog")));
    ASSERT_TRUE(QFile::copy(DRAVIN_APP, folder.filePath("prog/dravin")));
    QProcess app;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    app.setProcessEnvironment(environment);
    app.start(folder.filePath("prog/dravin"), {"--trace", folder.filePath("full/trace.txt")});
    ASSERT_TRUE(app.waitForStarted());
    QThread::msleep(1500); // its start-up and the port's warning
    ::kill(static_cast<pid_t>(app.processId()), SIGTERM);
    ASSERT_TRUE(app.waitForFinished(10000));
    EXPECT_EQ(app.exitCode(), 5);
    const QByteArray err = app.readAllStandardError();
    EXPECT_TRUE(err.contains("could not be written: No space left on device")) << err.toStdString();
}

TEST_F(Cli, TheWindowsDemoRunsOnASimulatedServoOfItsOwnAndLeavesTheUserAlone) {
    const QString home = folder.filePath("home");
    ASSERT_TRUE(QDir().mkpath(home));
    QProcess app;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("HOME", home);
    environment.remove("XDG_CONFIG_HOME");
    environment.insert("QT_LOGGING_RULES", "dravin.comm.debug=true");
    app.setProcessEnvironment(environment);
    app.start(DRAVIN_APP, {"--demo"});
    ASSERT_TRUE(app.waitForStarted());
    QByteArray err;
    QElapsedTimer waited;
    waited.start();
    while (!err.contains("low latency") && waited.elapsed() < 10000) { // the port is open
        app.waitForReadyRead(50);
        err += app.readAllStandardError();
    }
    ::kill(static_cast<pid_t>(app.processId()), SIGTERM);
    ASSERT_TRUE(app.waitForFinished(10000));
    err += app.readAllStandardError();
    EXPECT_EQ(app.exitCode(), 0) << err.toStdString();
    const int at = err.indexOf("a simulated servo on COM1 (");
    ASSERT_GE(at, 0) << err.toStdString();
    const QByteArray line = err.mid(at + 27, err.indexOf(')', at) - at - 27);
    EXPECT_TRUE(err.contains("/COM1: Inappropriate ioctl"))
        << "COM1 was opened: " << err.toStdString();
    EXPECT_FALSE(err.contains("failed: No such file")) << err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(QString::fromUtf8(line))) << "the simulator ended with it";
    EXPECT_FALSE(QFileInfo::exists(home + "/.config/dravin")) << "the user's folder untouched";

    QProcess bogus;
    bogus.start(DRAVIN_APP, {"--bogus"});
    ASSERT_TRUE(bogus.waitForFinished(5000));
    EXPECT_EQ(bogus.exitCode(), 2);
    EXPECT_TRUE(bogus.readAllStandardError().contains("unknown option --bogus\nUsage: dravin"));
}
