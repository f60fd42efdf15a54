// Where dravin-cli and dravin write: a log, a trace or an output path that cannot take it is
// refused before the port is opened, and one that fails while written ends the command with a
// status that says so; nothing is lost behind exit 0.
#include "CliFixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QProcessEnvironment>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
// A file system of a few pages with no room left, mounted in `where` (root only).
class TFullDisk {
public:
    // Makes the folder and mounts a 64 KiB tmpfs on it. The mount needs the right to mount, which
    // a plain user lacks, so outside root the call fails, FMounted stays false, and every caller
    // checks Mounted() to skip rather than write to the real disk.
    explicit TFullDisk(const QString &where) : FWhere(where) {
        QDir().mkpath(where);
        FMounted = ::mount("tmpfs", where.toLocal8Bit().constData(), "tmpfs", 0, "size=64k") == 0;
    }
    // Unmounts only what was mounted. MNT_DETACH lets the unmount go through even while a file
    // inside is still held open, for instance by a child that has not yet ended.
    ~TFullDisk() {
        if (FMounted)
            ::umount2(FWhere.toLocal8Bit().constData(), MNT_DETACH);
    }
    bool Mounted() const { return FMounted; }
    // Takes every page that is left.
    void Fill() {
        // The filler file stays after Fill, so the disk stays full until a test removes
        // full/filler to make room again.
        QFile filler(FWhere + "/filler");
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        // Writes whole 4096-byte pages until one comes back short or the flush fails. QFile
        // buffers writes, so it is the flush that meets the full disk.
        const QByteArray page(4096, 'x');
        while (filler.write(page) == page.size() && filler.flush()) {
        }
    }

private:
    QString FWhere;
    bool FMounted = false;
};

// A file's bytes by a name that need not be UTF-8; null when it cannot be read.
QByteArray ReadBytes(const std::string &path) {
    // The path stays a std::string, so its bytes reach the open call as they are, without passing
    // through QString. A file that cannot be opened gives an empty QByteArray.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return QByteArray::fromStdString(bytes.str());
}

// The names in a folder as bytes.
std::vector<std::string> EntriesOf(const std::string &folder) {
    // readdir also yields "." and "..". A folder that cannot be opened gives an empty list.
    std::vector<std::string> names;
    if (DIR *dir = ::opendir(folder.c_str())) {
        while (const dirent *entry = ::readdir(dir))
            names.emplace_back(entry->d_name);
        ::closedir(dir);
    }
    return names;
}
} // namespace

// Each row's arguments must be refused while the command checks them: exit 2 within 3 seconds, its
// words on stderr, and not one byte at the simulator. At the end every file the rows named is as
// it was.
TEST_F(Cli, OutputPathsThatCannotTakeItAreRefusedBeforeThePortOpens) {
    StartSim();
    // Opening a FIFO for writing blocks until a reader comes, so a command that tried would fail
    // the 3-second check.
    ASSERT_EQ(::mkfifo(folder.filePath("fifo").toLocal8Bit().constData(), 0600), 0);
    // COM1 leads to the simulator's pty, so the row that names it as the log must see through the
    // link to a device.
    ASSERT_TRUE(QFile::link(port, folder.filePath("COM1")));
    Write("important.txt", "keep me\n");
    Write("old.csv", "time,result,PulseStretch\n2026-01-01,pass,1\n");
    // log.csv has the right header, so it can only be refused as the trace under another name.
    Write("log.csv", LogHeader() + "\n");
    // A hard link shares the file but not the name, so the command has to compare the files
    // themselves, not their paths.
    ASSERT_EQ(::link(folder.filePath("log.csv").toLocal8Bit().constData(),
                     folder.filePath("hard-log.csv").toLocal8Bit().constData()),
              0);
    // to-new points at new.txt, which does not exist yet. The command must still see that
    // DIR/./new.txt and DIR/to-new would be one file.
    ASSERT_TRUE(QFile::link(folder.filePath("new.txt"), folder.filePath("to-new")));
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
        {"the output as the trace",
         {"read", "-p", "PORT", "-o", "DIR/important.txt", "--trace", "DIR/important.txt"},
         "is also the output of this command"},
        {"a new output as the trace, spelt otherwise and through a link",
         {"read", "-p", "PORT", "-o", "DIR/./new.txt", "--trace", "DIR/to-new"},
         "is also the output of this command"},
        {"the log as the trace, by another name",
         {"batch", "-p", "PORT", "DIR/setting.txt", "--log", "DIR/log.csv", "--trace",
          "DIR/hard-log.csv"},
         "is also the log of this command"},
        {"an empty trace name", {"read", "-p", "PORT", "--trace", ""}, "needs a value"},
        {"a log with other columns",
         {"batch", "-p", "PORT", "DIR/setting.txt", "--log", "DIR/old.csv"},
         "other columns"},
        {"help touches no trace", {"read", "--help", "--trace", "DIR/important.txt"}, ""},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        // Cleared per row, so the Received check sees only this row's bytes.
        sim->ClearReceived();
        QElapsedTimer took;
        took.start();
        const TRun run = RunCli(r.args);
        EXPECT_LT(took.elapsed(), 3000) << "nothing is waited on";
        // An empty errHas marks the help row, which must exit 0. Its contains("") check always
        // holds.
        EXPECT_EQ(run.exit, *r.errHas ? 2 : 0) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(r.errHas)) << run.err.toStdString();
        EXPECT_TRUE(sim->Received().empty()) << "the port was used";
    }
    // None of the files the refused commands named was written, and new.txt was never made.
    EXPECT_EQ(Read("setting.txt"), FileLines);
    EXPECT_EQ(Read("important.txt"), "keep me\n");
    EXPECT_EQ(Read("old.csv"), "time,result,PulseStretch\n2026-01-01,pass,1\n");
    EXPECT_EQ(Read("log.csv"), LogHeader() + "\n");
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("new.txt")));
}

// The window program takes --trace too. QT_QPA_PLATFORM=offscreen lets it run with no display, and
// the 5-second wait fails if it went on to start its window instead of ending at the arguments.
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
    // The "twice" row must be refused before either trace is made.
    EXPECT_FALSE(QFile::exists(folder.filePath("a.txt")));
}

// Each row lets the command run and makes its standard output, its trace or its output file fail
// while written. The command must end with the row's status and name the system's error.
TEST_F(Cli, AnOutputThatFailsWhileWrittenEndsTheCommandWithStatusFive) {
    StartSim();
    const struct {
        const char *name;
        QStringList args;
        const char *stdoutFile; // nullptr: a pipe; "closed": no standard output at all; "no
                                // reader": a pipe whose reader is gone
        bool fullDisk;
        const char *errHas;
        // 5 unless a row says otherwise. The verify row gives 1: setting.txt holds FileLines,
        // which differ from the simulator's setting, and that status stands even though the
        // differences could not be written.
        int exit = 5;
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
        {"read to a pipe whose reader is gone",
         {"read", "-p", "PORT"},
         "no reader",
         false,
         "cannot write to standard output: Broken pipe"},
        {"verify's differences to a full standard output",
         {"verify", "-p", "PORT", "DIR/setting.txt"},
         "/dev/full",
         false,
         "cannot write to standard output: No space left",
         1},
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
        // A disk of the row's own, destroyed and unmounted at the end of the iteration. Without
        // root the row is skipped with a printed note, and only that row: GTEST_SKIP here would
        // end the whole test.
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
        // r.stdoutFile may be null, which becomes an empty string so the comparisons below need no
        // null check.
        const std::string stdoutFile = r.stdoutFile ? r.stdoutFile : "";
        if (stdoutFile == "no reader") {
            // The modifier runs in the child after the fork and before exec. A fresh pipe's write
            // end replaces stdout, and both ends are closed, so no reader is left and the first
            // write meets EPIPE. If pipe fails, stdout stays QProcess's pipe.
            cli.setChildProcessModifier([] {
                int ends[2];
                if (::pipe(ends) == 0) {
                    ::dup2(ends[1], STDOUT_FILENO);
                    ::close(ends[0]);
                    ::close(ends[1]);
                }
                ::signal(SIGPIPE, SIG_DFL); // as a shell leaves it
            });
            Start(cli, args);
        } else if (stdoutFile == "closed") {
            // Builds sh -c 'exec "$0" "$@" >&-' with the program as $0. The >&- closes descriptor
            // 1 before exec, so the command starts with no standard output, and its writes fail
            // with EBADF.
            args.prepend(DRAVIN_CLI);
            args.prepend("exec \"$0\" \"$@\" >&-");
            args.prepend("-c");
            // Start is not used on this path, so PORT and DIR are replaced here.
            for (QString &a : args)
                a.replace("PORT", port).replace("DIR", folder.path());
            cli.start("sh", args);
        } else {
            // With /dev/full as standard output, every write fails with "No space left on device".
            if (r.stdoutFile)
                cli.setStandardOutputFile(r.stdoutFile);
            Start(cli, args);
        }
        const TRun run = Finish(cli);
        EXPECT_EQ(run.exit, r.exit) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(r.errHas)) << run.err.toStdString();
        // A full disk spoils only the trace or the file. The read still goes to stdout when no -o
        // is given, and with -o stdout stays empty.
        if (r.fullDisk) {
            EXPECT_EQ(run.out, r.args.contains("-o") ? QByteArray() : SimLines)
                << "the servo's state is reported as usual";
        }
    }
}

// The row that meets the full disk is not left in part: the next run, with room again, appends
// its row after the last whole one.
TEST_F(Cli, ABatchWhoseLogFillsTheDiskLeavesNoPartRowAndStopsBeforeTheNextServo) {
    TFullDisk disk(folder.filePath("full"));
    if (!disk.Mounted())
        GTEST_SKIP() << "a full file system needs root to mount a tmpfs";
    StartSim();
    // A log whose rows end 100 bytes before a page ends: the next row's first 100 bytes fit.
    QByteArray log = LogHeader() + "\n";
    log += QByteArray(3995 - log.size(), '#') + "\n";
    Write("full/log.csv", log);
    disk.Fill();

    QProcess cli;
    Start(cli,
          {"batch", "-p", "PORT", "DIR/setting.txt", "--count", "3", "--log", "DIR/full/log.csv"});
    const TRun run = Finish(cli);
    EXPECT_EQ(run.exit, 5) << run.err.toStdString();
    // The first servo's result is reported before its log row meets the full disk.
    EXPECT_EQ(run.out, "servo 1 of 3: pass\n1 passed, 0 failed\n");
    EXPECT_TRUE(run.err.contains(folder.filePath("full/log.csv").toUtf8()));
    EXPECT_TRUE(run.err.contains("No space left on device")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("stopped before the next servo"));
    // Answered counts the simulator's replies. Three means the batch stopped before polling a
    // second servo.
    EXPECT_EQ(sim->Answered(), 3) << "one poll, one program, one read-back: no second servo";
    // Byte for byte as before: the up to 100 bytes of the row that fitted were not left behind.
    EXPECT_EQ(Read("full/log.csv"), log);

    // Frees the filler's pages so the next run has room.
    ASSERT_TRUE(QFile::remove(folder.filePath("full/filler")));
    const TRun next = RunCli(
        {"batch", "-p", "PORT", "DIR/setting.txt", "--count", "1", "--log", "DIR/full/log.csv"});
    EXPECT_EQ(next.exit, 0) << next.err.toStdString();
    const QByteArray after = Read("full/log.csv");
    // What follows the old log must be one line with as many commas as the header: one whole row.
    ASSERT_TRUE(after.startsWith(log));
    EXPECT_EQ(after.mid(log.size()).count('\n'), 1);
    EXPECT_EQ(after.mid(log.size()).count(','), LogHeader().count(','));
}

// A record left ending in a part line (a kill, a crash, a disk that filled before this version)
// is cut back to its last whole line before anything is appended; the bytes cut off are kept in
// a new file beside it, and the operator is told where. A file that is no record is left alone.
TEST_F(Cli, ARecordEndingInAPartRowIsCutBackAndTheCutBytesKeptBesideIt) {
    StartSim();
    const QByteArray header = LogHeader() + "\n";
    // A whole row, used as the part of the record that must survive.
    const QByteArray row = "2026-01-01T08:00:00.000+00:00,1,\"COM1\",\"/dev/ttyUSB0\"\n";
    const struct {
        const char *name;
        QByteArray before, kept;
        int exit;
        const char *keptIn; // the new file beside the record
    } rows[] = {
        {"a row cut short inside a quote", header + row + "2026-01-02T08:00:00.000+00:00,2,\"CO",
         header + row, 0, "log.csv.part"},
        {"another, with the first part file taken", header + "2026-01-01T08:00", header, 0,
         "log.csv.part-2"},
        {"its header cut short", LogHeader().left(20), "", 0, "log.csv.part-3"},
        {"its header whole but not ended", LogHeader(), "", 0, "log.csv.part-4"},
        {"another program's text without a line end", "hello", "hello", 2, nullptr},
    };
    // log.csv is rewritten for each row, but the part files stay. So each row finds the earlier
    // ones taken and must pick the next free name: .part, then .part-2, -3 and -4.
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        Write("log.csv", r.before);
        const TRun run = RunCli(
            {"batch", "-p", "PORT", "DIR/setting.txt", "--count", "1", "--log", "DIR/log.csv"});
        EXPECT_EQ(run.exit, r.exit) << run.err.toStdString();
        const QByteArray after = Read("log.csv");
        // A file with no header of the record's is refused with exit 2 and left byte for byte.
        if (!r.keptIn) {
            EXPECT_EQ(after, r.before);
            continue;
        }
        // The part file holds exactly the bytes after the kept prefix. In the first row that is
        // the unfinished third line.
        EXPECT_EQ(Read(r.keptIn), r.before.mid(r.kept.size()));
        EXPECT_TRUE(run.err.contains(folder.filePath(r.keptIn).toUtf8())) << run.err.toStdString();
        // When nothing whole is left, as when the header itself was cut, the command starts the
        // file over with a header.
        const QByteArray start = r.kept.isEmpty() ? header : r.kept;
        ASSERT_TRUE(after.startsWith(start)) << after.toStdString();
        const QList<QByteArray> added = after.mid(start.size()).split('\n');
        // Splitting "row\n" gives two pieces, the second empty, so exactly one line was added.
        ASSERT_EQ(added.size(), 2) << after.toStdString();
        EXPECT_EQ(added[0].count(','), LogHeader().count(',')) << added[0].toStdString();
        EXPECT_TRUE(added[1].isEmpty());
    }
    // The refused row made no fifth part file.
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("log.csv.part-5")));
}

TEST_F(Cli, TheLoggedChecksumIsOfTheWholeSetUpFileAndALargerOneIsRefused) {
    StartSim();
    // The setting's lines, then a tail that no line reader reaches, up to the size given.
    const struct {
        const char *name;
        int size;
        int exit;
    } rows[] = {
        {"64 KiB", 65536, 0},
        {"a byte more", 65537, 2},
        {"100 kB after its lines", static_cast<int>(FileLines.size()) + 100000, 2},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        // FileLines padded with 'x' to r.size bytes. 65536 is accepted and 65537 is refused, so
        // the limit is the whole file's size, tail included.
        const QByteArray setup = FileLines + QByteArray(r.size - FileLines.size(), 'x');
        Write("large.txt", setup);
        QFile::remove(folder.filePath("log.csv"));
        sim->ClearReceived();
        const TRun run = RunCli(
            {"batch", "-p", "PORT", "DIR/large.txt", "--count", "1", "--log", "DIR/log.csv"});
        EXPECT_EQ(run.exit, r.exit) << run.err.toStdString();
        if (r.exit == 0) {
            // Column 10 of LogHeader's columns, counted from 0, is setup_sha256. It must match the
            // hash of the whole file, including the 'x' tail that the line reader never reaches.
            const QList<QByteArray> row = Read("log.csv").split('\n').value(1).split(',');
            EXPECT_EQ(row.value(10),
                      QCryptographicHash::hash(setup, QCryptographicHash::Sha256).toHex());
        } else {
            EXPECT_TRUE(run.err.contains("larger than 64 KiB")) << run.err.toStdString();
            EXPECT_TRUE(sim->Received().empty()) << "the port was used";
        }
    }
}

TEST_F(Cli, PathsKeepTheirBytesAndAreShownEscaped) {
    StartSim();
    // Links go to the program folder: a copy of the program's own, so the build's stays clean.
    ASSERT_TRUE(QDir().mkpath(folder.filePath("prog")));
    ASSERT_TRUE(QFile::copy(DRAVIN_CLI, folder.filePath("prog/dravin-cli")));
    const std::string dir = folder.path().toStdString();
    const std::string latin1 = "caf\xE9", surrogate = "\xED\xA0\x80"; // no UTF-8 either
    // std::ofstream takes the name's bytes as they are, so the file's name holds the raw 0xE9.
    std::ofstream(dir + "/set" + latin1 + ".txt") << FileLines.toStdString();
    ASSERT_EQ(::symlink(port.toLocal8Bit().constData(), (dir + "/com" + latin1).c_str()), 0);
    // "\xHH" in a word stands for the byte, which bash puts there: QProcess passes UTF-8 only.
    const struct {
        const char *name;
        QStringList args;
        int exit;
        std::string made; // a file of the command's, by its name's bytes in DIR
        const char *errHas;
    } rows[] = {
        {"an output",
         {"read", "-p", "PORT", "-o", "DIR/caf\\xe9\\xed\\xa0\\x80.txt"},
         0,
         latin1 + surrogate + ".txt",
         ""},
        {"the ends of the bytes kept raw, 0x80 and 0xFF",
         {"read", "-p", "PORT", "-o", "DIR/\\x80\\xff.txt"},
         0,
         "\x80\xff.txt",
         ""},
        {"a trace",
         {"read", "-p", "PORT", "--trace", "DIR/caf\\xe9.trace"},
         0,
         latin1 + ".trace",
         ""},
        {"a log",
         {"batch", "-p", "PORT", "DIR/setting.txt", "--count", "1", "--log", "DIR/caf\\xe9.csv"},
         0,
         latin1 + ".csv",
         ""},
        {"a set-up file", {"program", "-p", "PORT", "DIR/setcaf\\xe9.txt"}, 0, "", "verified"},
        {"a port", {"read", "-p", "DIR/comcaf\\xe9"}, 0, "", ""},
        {"a port's link", {"ports", "--bind", "COM5", "DIR/comcaf\\xe9"}, 0, "prog/COM5", ""},
        {"a missing set-up file",
         {"program", "-p", "PORT", "DIR/no\\xe9\\x1b[2J\\xc2\\x9b.txt"},
         2,
         "",
         "no\\xE9\\x1B[2J\\xC2\\x9B.txt"},
        {"an output in no folder",
         {"read", "-p", "PORT", "-o", "DIR/none\\x1b]0;x\\x07/out.txt"},
         2,
         "",
         "none\\x1B]0;x\\x07/out.txt"},
        {"a port that names nothing", {"read", "-p", "DIR/no\\x9bport"}, 3, "", "no\\x9Bport"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        // bash turns each \xHH word into its bytes with printf '%b' before exec. The '.' added and
        // then cut by ${w%.} keeps trailing newlines from being dropped by $( ). set -- appends
        // and shift drops the original, so the words keep their order. "sh" becomes $0.
        QStringList args{
            "-c",
            R"(for a; do w=$(printf '%b.' "$a"); set -- "$@" "${w%.}"; shift; done; exec "$@")",
            "sh", folder.filePath("prog/dravin-cli")};
        for (const QString &a : r.args)
            args << QString(a).replace("PORT", port).replace("DIR", folder.path());
        QProcess cli;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // ports --bind keeps its record under XDG_CONFIG_HOME, so it is sent into the test's
        // folder.
        environment.insert("XDG_CONFIG_HOME", folder.filePath("config"));
        cli.setProcessEnvironment(environment);
        cli.start("bash", args);
        const TRun run = Finish(cli);
        EXPECT_EQ(run.exit, r.exit) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(r.errHas)) << run.err.toStdString();
        // The paths must reach stderr only in their escaped form, like no\xE9. No raw control, C1
        // or non-UTF-8 byte may be printed.
        for (const char raw : {'\x1B', '\x07', '\x9B', '\xC2', '\xE9'})
            EXPECT_FALSE(run.err.contains(raw)) << "a raw byte reached the terminal";
        // An empty made means the row makes no file to check.
        if (!r.made.empty()) {
            EXPECT_EQ(::access((dir + "/" + r.made).c_str(), F_OK), 0) << "not made by its name";
        }
    }
    EXPECT_EQ(ReadBytes(dir + "/" + latin1 + surrogate + ".txt"), SimLines);
    EXPECT_TRUE(ReadBytes(dir + "/" + latin1 + ".trace").startsWith("# dravin-cli trace"));
    EXPECT_TRUE(ReadBytes(dir + "/" + latin1 + ".csv").startsWith("time,"));
    // readlink does not end its result with a NUL. The zeroed buffer and the size minus one leave
    // one there.
    char target[256] = {};
    EXPECT_GT(::readlink((dir + "/prog/COM5").c_str(), target, sizeof target - 1), 0);
    EXPECT_EQ(std::string(target), dir + "/com" + latin1);
    // The UTF-8 form of the replacement character in any name would show a name converted instead
    // of kept.
    for (const std::string &name : EntriesOf(dir))
        EXPECT_EQ(name.find("\xEF\xBF\xBD"), std::string::npos) << "a name was rewritten";
}

// The window gets a trace on a full disk, runs until SIGTERM, and must then end with status 5 and
// say why.
TEST_F(Cli, TheWindowEndsWithStatusFiveWhenItsTraceCouldNotBeWritten) {
    TFullDisk disk(folder.filePath("full"));
    if (!disk.Mounted())
        GTEST_SKIP() << "a full file system needs root to mount a tmpfs";
    disk.Fill();
    // A program folder of its own: the window saves its settings there when it ends.
    ASSERT_TRUE(QDir().mkpath(folder.filePath("prog")));
    // The window saves its settings beside itself when it ends, so it runs from a copy in prog
    // rather than the build's own.
    ASSERT_TRUE(QFile::copy(DRAVIN_APP, folder.filePath("prog/dravin")));
    QProcess app;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    app.setProcessEnvironment(environment);
    app.start(folder.filePath("prog/dravin"), {"--trace", folder.filePath("full/trace.txt")});
    ASSERT_TRUE(app.waitForStarted());
    // Waits out the start-up, so the SIGTERM lands on a running window.
    QThread::msleep(1500); // its start-up and the port's warning
    ::kill(static_cast<pid_t>(app.processId()), SIGTERM);
    ASSERT_TRUE(app.waitForFinished(10000));
    EXPECT_EQ(app.exitCode(), 5);
    const QByteArray err = app.readAllStandardError();
    EXPECT_TRUE(err.contains("could not be written: No space left on device")) << err.toStdString();
}

namespace {
// The processes whose parent is `parent`, from each process's stat line in /proc.
std::vector<pid_t> ChildrenOf(pid_t parent) {
    // Scans every /proc entry's stat file. Entries that are not processes have none and are
    // skipped at getline.
    std::vector<pid_t> children;
    DIR *proc = ::opendir("/proc");
    if (!proc)
        return children;
    while (const dirent *entry = ::readdir(proc)) {
        std::ifstream stat(std::string("/proc/") + entry->d_name + "/stat");
        std::string line;
        if (!std::getline(stat, line) || line.rfind(')') == std::string::npos)
            continue;
        // The command name in parentheses may itself hold spaces or ')', so parsing starts after
        // the last ')'. The state comes next, then the parent's pid.
        std::istringstream rest(line.substr(line.rfind(')') + 1));
        char state = 0;
        pid_t parentOf = 0;
        if (rest >> state >> parentOf && parentOf == parent)
            children.push_back(static_cast<pid_t>(std::atoi(entry->d_name)));
    }
    ::closedir(proc);
    return children;
}
} // namespace

// The demo starts a simulator as its child and opens it as COM1. On SIGTERM it must end with 0,
// take its simulator with it, and write nothing into the user's config.
TEST_F(Cli, TheWindowsDemoRunsOnASimulatedServoOfItsOwnAndLeavesTheUserAlone) {
    const QString home = folder.filePath("home");
    ASSERT_TRUE(QDir().mkpath(home));
    QProcess app;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // HOME points at an empty folder and XDG_CONFIG_HOME is removed, so any user setting would
    // land under home/.config, which is checked at the end.
    environment.insert("HOME", home);
    environment.remove("XDG_CONFIG_HOME");
    // Turns on the debug category whose "low latency" line tells that the port is open.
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
    // The simulator is told by its process: its line's number may be handed to a test beside
    // this one as soon as it is gone.
    const std::vector<pid_t> simulators = ChildrenOf(static_cast<pid_t>(app.processId()));
    // Exactly one child: the simulator, taken by its pid since its pty may be reused at once.
    ASSERT_EQ(simulators.size(), 1u) << err.toStdString();
    ::kill(static_cast<pid_t>(app.processId()), SIGTERM);
    ASSERT_TRUE(app.waitForFinished(10000));
    err += app.readAllStandardError();
    EXPECT_EQ(app.exitCode(), 0) << err.toStdString();
    const int at = err.indexOf("a simulated servo on COM1 (");
    ASSERT_GE(at, 0) << err.toStdString();
    // The error names the path ending in /COM1, so the port was opened through its COM1 name.
    EXPECT_TRUE(err.contains("/COM1: Inappropriate ioctl"))
        << "COM1 was opened: " << err.toStdString();
    EXPECT_FALSE(err.contains("failed: No such file")) << err.toStdString();
    // Signal 0 only checks that the process exists. -1 with ESRCH means it is gone, not even a
    // zombie, so it was waited for.
    EXPECT_EQ(::kill(simulators.front(), 0), -1) << "the simulator ended with it";
    EXPECT_EQ(errno, ESRCH) << "and was reaped";
    EXPECT_FALSE(QFileInfo::exists(home + "/.config/dravin")) << "the user's folder untouched";

    // An unknown option must end the window program at once with exit 2 and its usage.
    QProcess bogus;
    bogus.start(DRAVIN_APP, {"--bogus"});
    ASSERT_TRUE(bogus.waitForFinished(5000));
    EXPECT_EQ(bogus.exitCode(), 2);
    EXPECT_TRUE(bogus.readAllStandardError().contains("unknown option --bogus\nUsage: dravin"));
}
