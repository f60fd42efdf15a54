// ports --bind and --unbind with a program folder of the test's own: the link made is the one
// used, a failure keeps the old one, and a link that another comes before is refused.
#include "CliFixture.h"
#include "PortHolder.h"
#include "TestLine.h"

#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QScopeGuard>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The program folder made read-only by a read-only bind mount over itself (root only).
class TReadOnlyFolder {
public:
    explicit TReadOnlyFolder(const QString &path) : FPath(path.toLocal8Bit()) {
        FMounted = ::mount(FPath.constData(), FPath.constData(), nullptr, MS_BIND, nullptr) == 0;
        if (FMounted && ::mount(nullptr, FPath.constData(), nullptr,
                                MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
            ::umount2(FPath.constData(), MNT_DETACH);
            FMounted = false;
        }
    }
    ~TReadOnlyFolder() {
        if (FMounted)
            ::umount2(FPath.constData(), MNT_DETACH);
    }
    bool Mounted() const { return FMounted; }

private:
    QByteArray FPath;
    bool FMounted = false;
};

class CliPorts : public Cli {
protected:
    void SetUp() override {
        Cli::SetUp();
        ASSERT_NO_FATAL_FAILURE(MakeProgramFolder(program));
        environment = ProgramEnvironment();
    }

    // The copy in the test's program folder, run from `cwd`.
    TRun Ports(QStringList args, const QString &cwd = {}) {
        for (QString &a : args)
            a.replace("PORT", port).replace("DIR", folder.path());
        QProcess cli;
        cli.setProcessEnvironment(environment);
        cli.setWorkingDirectory(cwd.isEmpty() ? folder.path() : cwd);
        cli.start(program, args);
        return Finish(cli);
    }

    QString program;
    QProcessEnvironment environment;
};
} // namespace

TEST_F(CliPorts, ABindingIsTheLinkUsedAndAFailedRebindKeepsIt) {
    StartSim();
    ASSERT_TRUE(QDir().mkpath(folder.filePath("dev")));
    ASSERT_TRUE(QFile::link(port, folder.filePath("dev/servo")));
    const struct {
        const char *name;
        QStringList args;
        QString cwd;
        int exit;
        bool reachesServo; // read --port COM1 afterwards
    } rows[] = {
        {"a relative device path, from its own folder",
         {"ports", "--bind", "COM1", "servo"},
         folder.filePath("dev"),
         0,
         true},
        {"an empty device path", {"ports", "--bind", "COM1", ""}, {}, 2, true},
        {"a device path that names nothing",
         {"ports", "--bind", "COM1", "DIR/dev/none"},
         {},
         0,
         false},
        {"back to the servo", {"ports", "--bind", "COM1", "DIR/dev/servo"}, {}, 0, true},
        {"unbound", {"ports", "--unbind", "COM1"}, {}, 0, false},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        const TRun bind = Ports(r.args, r.cwd);
        EXPECT_EQ(bind.exit, r.exit) << bind.err.toStdString();
        const TRun read = Ports({"read", "-p", "COM1", "--timeout", "500"});
        EXPECT_EQ(read.exit == 0 && read.out == SimLines, r.reachesServo) << read.err.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("prog/COM1.new")));
}

TEST_F(CliPorts, ALinkThatCannotBeChangedIsRefusedSayingWhichWins) {
    ASSERT_TRUE(QFile::link("/dev/ttyS3", folder.filePath("prog/COM4")));
    TReadOnlyFolder readOnly(folder.filePath("prog"));
    if (!readOnly.Mounted())
        GTEST_SKIP() << "a read-only program folder needs root to bind-mount it";
    const QByteArray wins = (folder.filePath("prog/COM4") + " -> /dev/ttyS3").toUtf8();
    const struct {
        const char *name;
        QStringList args;
        bool noHome;
        int exit;
        QByteArray says;
    } rows[] = {
        {"unbind under a program-folder link", {"ports", "--unbind", "COM4"}, false, 3, wins},
        {"bind under a program-folder link",
         {"ports", "--bind", "COM4", "/dev/null"},
         false,
         3,
         wins},
        {"unbind what has no link", {"ports", "--unbind", "COM5"}, false, 0, "had no link"},
        {"bind with no user folder",
         {"ports", "--bind", "COM2", "/dev/null"},
         true,
         3,
         "no folder for the port links"},
    };
    // Where a user folder made of an unset HOME would put it: left alone by an earlier fault.
    const QString rootLink = "/.config/dravin/COM2";
    const bool rootLinkBefore = QFileInfo(rootLink).isSymLink();
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", folder.filePath("config"));
        if (r.noHome) {
            environment.remove("XDG_CONFIG_HOME");
            environment.remove("HOME");
        }
        const TRun run = Ports(r.args);
        EXPECT_EQ(run.exit, r.exit) << run.err.toStdString();
        EXPECT_TRUE((run.out + run.err).contains(r.says)) << (run.out + run.err).toStdString();
    }
    EXPECT_EQ(QFileInfo(folder.filePath("prog/COM4")).symLinkTarget(), "/dev/ttyS3");
    EXPECT_TRUE(QDir(folder.filePath("config/dravin")).entryList(QDir::NoDotAndDotDot).isEmpty());
    if (!rootLinkBefore) {
        EXPECT_FALSE(QFileInfo(rootLink).isSymLink());
    }
}

TEST_F(CliPorts, RootBindingForAnInstalledProgramMakesTheLinkInTheUserFolder) {
    // A COM1 beside an installed program would be every user's COM1. The program is installed
    // under /opt on a file system that only this command's own mount namespace sees.
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may write where programs are installed";
    QProcess cli;
    cli.setProcessEnvironment(environment);
    cli.start("unshare",
              {"--mount", "sh", "-c",
               "mount -t tmpfs tmpfs /opt && mkdir /opt/dravin && cp \"$0\" /opt/dravin/ "
               "|| exit 99; /opt/dravin/dravin-cli ports --bind COM1 /dev/null; "
               "status=$?; ls -A /opt/dravin; exit $status",
               program});
    const TRun run = Finish(cli);
    if (run.exit == 99 || run.exit == -1 || run.err.startsWith("unshare:"))
        GTEST_SKIP() << "no mount namespace here: " << run.err.toStdString();
    EXPECT_EQ(run.exit, 0) << run.err.toStdString();
    EXPECT_EQ(QFileInfo(folder.filePath("config/dravin/COM1")).symLinkTarget(), "/dev/null")
        << run.out.toStdString();
    EXPECT_TRUE(run.out.endsWith("\ndravin-cli\n"))
        << "beside the program: " << run.out.toStdString();
}

TEST_F(CliPorts, TheListOpensNoPortAndTellsEachOnesLatency) {
    // Opening a serial device switches its control lines, which resets some boards.
    StartSim();
    ASSERT_TRUE(QFile::link(port, folder.filePath("prog/COM1")));
    ASSERT_TRUE(QFile::link("/dev/null", folder.filePath("prog/COM2")));
    TOpenWatch watch(port.toStdString());
    const TRun run = Ports({"ports"});
    EXPECT_EQ(run.exit, 0) << run.err.toStdString();
    const QString listed = run.out;
    EXPECT_TRUE(listed.contains(
        QRegularExpression("^COM1  \\S+/prog/COM1 -> \\S+ +free, low latency not supported$",
                           QRegularExpression::MultilineOption)))
        << listed.toStdString();
    EXPECT_TRUE(listed.contains(
        QRegularExpression("^COM2  \\S+/prog/COM2 -> /dev/null +not a serial device$",
                           QRegularExpression::MultilineOption)))
        << listed.toStdString();
    EXPECT_EQ(watch.Opens(), 0) << "the simulated servo's port was opened";
}

// A link to a long path moves the state column of every port, so that it stays one column.
TEST_F(CliPorts, ALongLinkPathKeepsTheColumnsInLine) {
    const QString longTarget = folder.filePath("dev/serial/by-id/usb-FTDI_FT232R_USB_UART_" +
                                               QString(48, 'A') + "-if00-port0");
    ASSERT_TRUE(QFile::link(longTarget, folder.filePath("prog/COM1")));
    ASSERT_TRUE(QFile::link("/dev/null", folder.filePath("prog/COM2")));
    const TRun run = Ports({"ports"});
    EXPECT_EQ(run.exit, 0) << run.err.toStdString();
    // A port's name, its path (no two spaces in it), at least two spaces, its state.
    const QRegularExpression row("^(COM[1-8]  \\S.*?\\S)( {2,})\\S");
    QList<qsizetype> stateColumns;
    for (const QString &line : QString::fromUtf8(run.out).split('\n').mid(0, 8)) {
        const QRegularExpressionMatch m = row.match(line);
        ASSERT_TRUE(m.hasMatch()) << line.toStdString();
        stateColumns << m.capturedEnd(2);
    }
    EXPECT_EQ(stateColumns.count(stateColumns[0]), 8) << run.out.toStdString();
    EXPECT_GT(stateColumns[0], longTarget.size()) << run.out.toStdString();
}

TEST_F(CliPorts, NamesAreShownEscapedAndARecordThatIsNoFileIsSaid) {
    // A link whose name was crafted to clear the line and print a COM5 line of its own.
    const QByteArray crafted = "/dev/serial/by-id/usb-x\x1b[2K\rCOM5  /dev/ttyS4  free\n\xe9";
    ASSERT_EQ(
        ::symlink(crafted.constData(), QFile::encodeName(folder.filePath("prog/COM3")).constData()),
        0);
    // The record of the numbers given, beside a settings file, as a pipe nobody writes.
    QFile(folder.filePath("prog/Pelgra.ini")).open(QIODevice::WriteOnly);
    ASSERT_EQ(
        ::mkfifo(QFile::encodeName(folder.filePath("prog/AssignedPorts.txt")).constData(), 0600),
        0);
    const TRun run = Ports({"ports"});
    EXPECT_EQ(run.exit, 0) << run.err.toStdString();
    const QByteArray out = run.out;
    EXPECT_FALSE(out.contains('\x1b') || out.contains('\r')) << out.toStdString();
    EXPECT_TRUE(out.contains("usb-x\\x1B[2K\\x0DCOM5  /dev/ttyS4  free\\x0A\\xE9 "))
        << out.toStdString();
    int com5Lines = 0;
    for (const QByteArray &line : out.split('\n'))
        com5Lines += line.startsWith("COM5 ") ? 1 : 0;
    EXPECT_EQ(com5Lines, 1) << out.toStdString();
    EXPECT_TRUE(run.err.contains("AssignedPorts.txt: it is not a regular file"))
        << run.err.toStdString();
}

TEST_F(CliPorts, AHolderIsNamedByItsWholeNameAndTheDevicesOtherEndIsNone) {
    // The simulated servo in this process holds the pseudo-terminal's master side and its slave:
    // it is the device, never a holder. The holder's name is longer than the kernel keeps, and
    // its backslash is shown escaped once.
    StartSim();
    ASSERT_TRUE(QFile::link(port, folder.filePath("prog/COM1")));
    const QString program = LongNamedSleep(folder, R"(bench\station-port-holder)");
    ASSERT_FALSE(program.isEmpty());
    QProcess holder;
    ASSERT_TRUE(HoldPort(holder, port, program));
    const auto stop = qScopeGuard([&] {
        holder.kill();
        holder.waitForFinished();
    });
    const QByteArray named =
        R"(bench\\station-port-holder (PID )" + QByteArray::number(holder.processId()) + ")";
    const QByteArray device = " (PID " + QByteArray::number(::getpid()) + ")";
    const TRun listed = Ports({"ports"});
    EXPECT_EQ(listed.exit, 0) << listed.err.toStdString();
    EXPECT_TRUE(
        QString(listed.out)
            .contains(QRegularExpression("^COM1 .*busy: " + QRegularExpression::escape(named),
                                         QRegularExpression::MultilineOption)))
        << listed.out.toStdString();
    const TRun read = Ports({"read", "--port", "COM1"});
    EXPECT_EQ(read.exit, 3) << read.err.toStdString();
    EXPECT_TRUE(read.err.contains("is in use by " + named + ".")) << read.err.toStdString();
    for (const TRun &run : {listed, read})
        EXPECT_FALSE((run.out + run.err).contains(device)) << (run.out + run.err).toStdString();
    EXPECT_TRUE(sim->Received().empty());
}
