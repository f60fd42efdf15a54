// The fixture of the dravin-cli tests: the program run as a process against servo-sim on a
// pseudo-terminal, in a folder of the test's own.
#pragma once

#include "ServoSim.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <sys/syscall.h>

using servosim::Fault;
using servosim::Role;
using servosim::ServoSim;

inline const servosim::Block SimSetting = {0x5A, 2, 3,    7,    4,    2,
                                           9,    0, 0x07, 0x3A, 0x04, 0x7E}; // step 15
inline const servosim::Block OtherSetting = {0x5A, 1, 2, 5, 3, 1, 4, 0, 0x07, 0xD0, 0x03, 0xE8};
inline const QByteArray SimLines = "2\r\n3\r\n7\r\n4\r\n2\r\n9\r\n1850\r\n1150\r\n";
inline const QByteArray FileLines = "3\r\n1\r\n8\r\n5\r\n1\r\n2\r\n1900\r\n1100\r\n"; // step 20

// The batch log's first line: its columns, then the setting before and after.
inline QByteArray LogHeader() {
    QStringList header = {"time",         "run_id",       "sequence", "station",    "operator",
                          "lot",          "port",         "device",   "setup_file", "setup_path",
                          "setup_sha256", "tool_version", "result",   "reason",     "cycle_ms"};
    for (const char *prefix : {"before_", ""})
        for (const char *name : {"PulseStretch", "Speed", "Punch", "DeadBandWidth", "Damping",
                                 "ProtectionTimer", "Limit", "UpperEnd", "LowerEnd"})
            header << QString(prefix) + name;
    return header.join(',').toUtf8();
}

struct TRun {
    int exit = -1;
    QByteArray out, err;
};

class Cli : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        Write("setting.txt", FileLines);
    }

    void Write(const QString &name, const QByteArray &bytes) {
        QFile f(folder.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    void StartSim(Role role = Role::Servo) {
        sim = std::make_unique<ServoSim>(servosim::Options{false, 1200, role, 0});
        sim->SetSetting(SimSetting);
        port = QString::fromStdString(sim->SlavePath());
    }

    // PORT and DIR in the arguments stand for the simulator's port and the test's folder.
    void Start(QProcess &cli, QStringList args, const QByteArray &input = {}) {
        for (QString &a : args)
            a.replace("PORT", port).replace("DIR", folder.path());
        cli.start(DRAVIN_CLI, args);
        ASSERT_TRUE(cli.waitForStarted());
        cli.write(input);
        cli.closeWriteChannel();
    }

    TRun Finish(QProcess &cli) {
        TRun run;
        if (cli.state() != QProcess::NotRunning) {
            EXPECT_TRUE(cli.waitForFinished(20000));
        }
        run.exit = cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1;
        run.out = cli.readAllStandardOutput();
        run.err = cli.readAllStandardError();
        return run;
    }

    TRun RunCli(const QStringList &args, const QByteArray &input = {}) {
        QProcess cli;
        Start(cli, args, input);
        return Finish(cli);
    }

    // dravin-cli copied into prog/, where it keeps its COM links, with config/ beside it for its
    // record of COM numbers (see ProgramEnvironment): a run that leaves the user's own alone.
    void MakeProgramFolder(QString &program) {
        ASSERT_TRUE(QDir().mkpath(folder.filePath("prog")));
        ASSERT_TRUE(QDir().mkpath(folder.filePath("config")));
        program = folder.filePath("prog/dravin-cli");
        ASSERT_TRUE(QFile::copy(DRAVIN_CLI, program));
    }

    QProcessEnvironment ProgramEnvironment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", folder.filePath("config"));
        environment.remove("DRAVIN_PORT");
        return environment;
    }

    // The program folder open to the user nobody, whom root runs a command as where permission
    // bits or another user's view matter: the copy readable, config/ writable.
    void OpenProgramFolderToAll() {
        for (const QString &dir : {folder.path(), folder.filePath("prog")})
            ASSERT_EQ(::chmod(QFile::encodeName(dir).constData(), 0755), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(folder.filePath("config")).constData(), 0777), 0);
    }

    // What runs a command as the user nobody (setpriv, from util-linux), for root.
    static QStringList AsNobody() {
        return {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
    }

    // `command` (a program, then its arguments) run in the test's folder with ProgramEnvironment.
    TRun RunInFolder(const QStringList &command) {
        QProcess cli;
        cli.setProcessEnvironment(ProgramEnvironment());
        cli.setWorkingDirectory(folder.path());
        cli.start(command.front(), command.mid(1));
        return Finish(cli);
    }

    QByteArray Read(const QString &name) {
        QFile f(folder.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Waits until the command has opened its port and catches the end signals.
    static void WaitUntilCatching(const QProcess &cli);
    // Waits until the command blocks in its first wait for input (ppoll), which comes after the
    // purge that would drop what the device sent before it.
    static void WaitUntilWaitingForInput(const QProcess &cli);

    QTemporaryDir folder;
    std::unique_ptr<ServoSim> sim;
    QString port;
};

// Output without the lines that say who may hold the port unseen: whether a machine runs
// processes this user may not look into (root's, or a container's first process, which even
// root may not trace) is the machine's, not the test's.
inline QByteArray WithoutUnseenHolderLines(const QByteArray &out) {
    QByteArrayList kept;
    for (const QByteArray &line : out.split('\n'))
        if (!line.startsWith("Processes run here whose open files") &&
            !line.startsWith("/proc hides other users' processes") &&
            !line.startsWith("To name the port's holder") &&
            !line.startsWith("If nothing here needs") &&
            !line.contains(" known to take serial ports, "))
            kept << line;
    return kept.join('\n');
}

// The standard output of `cli` once it holds `awaited`, or what came within `ms`.
inline QByteArray OutputUntil(QProcess &cli, const QByteArray &awaited, int ms) {
    QByteArray out;
    QElapsedTimer waited;
    waited.start();
    while (!out.contains(awaited) && waited.elapsed() < ms) {
        cli.waitForReadyRead(20);
        out += cli.readAllStandardOutput();
    }
    return out;
}

// Whether the process catches SIGINT yet (its SigCgt mask in /proc).
inline bool CatchesInterrupt(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGINT - 1)) & 1;
    return false;
}

inline void Cli::WaitUntilCatching(const QProcess &cli) {
    QElapsedTimer waited;
    waited.start();
    while (!CatchesInterrupt(cli.processId()) && waited.elapsed() < 10000)
        QThread::msleep(5);
    ASSERT_TRUE(CatchesInterrupt(cli.processId()));
}

inline void Cli::WaitUntilWaitingForInput(const QProcess &cli) {
    const auto waiting = [&cli] {
        QFile call(QStringLiteral("/proc/%1/syscall").arg(cli.processId()));
        return call.open(QIODevice::ReadOnly) &&
               call.readAll().split(' ').value(0).toInt() == SYS_ppoll;
    };
    QElapsedTimer waited;
    waited.start();
    while (!waiting() && waited.elapsed() < 10000)
        QThread::msleep(2);
    ASSERT_TRUE(waiting());
}
