// dravin-cli run as a process against servo-sim on a pseudo-terminal: each command line with
// each kind of device, its output and its exit status; the batch loop with servos swapped.
#include "ServoSim.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <map>

using servosim::Fault;
using servosim::Role;
using servosim::ServoSim;

namespace {
const servosim::Block SimSetting = {0x5A, 2, 3, 7, 4, 2, 9, 0, 0x07, 0x3A, 0x04, 0x7E}; // step 15
const servosim::Block OtherSetting = {0x5A, 1, 2, 5, 3, 1, 4, 0, 0x07, 0xD0, 0x03, 0xE8};
const QByteArray SimLines = "2\r\n3\r\n7\r\n4\r\n2\r\n9\r\n1850\r\n1150\r\n";
const QByteArray FileLines = "3\r\n1\r\n8\r\n5\r\n1\r\n2\r\n1900\r\n1100\r\n"; // step 20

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

    QTemporaryDir folder;
    std::unique_ptr<ServoSim> sim;
    QString port;
};

// Whether the process catches SIGINT yet (its SigCgt mask in /proc).
bool CatchesInterrupt(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGINT - 1)) & 1;
    return false;
}

enum class Device {
    Good,
    Silent,
    KeepsSetting,
    WrongChecksum,
    Busy,
    ControllerFrame,
    ControllerAsks
};
} // namespace

TEST_F(Cli, EveryCommandWithEveryKindOfDevice) {
    const servosim::Block factory = servosim::FactorySetting();
    const servosim::Block fromFile = {0x5A, 3, 1, 8, 5, 1, 2, 0, 0x07, 0x6C, 0x04, 0x4C};
    const struct {
        const char *name;
        Device device;
        QStringList args;
        QByteArray input;
        int exit;
        QByteArray out;               // the whole standard output, when not null
        const char *errHas;           // part of standard error
        const servosim::Block *after; // the servo's setting afterwards
    } rows[] = {
        {"read", Device::Good, {"read", "--port", "PORT"}, {}, 0, SimLines, "", &SimSetting},
        {"read json",
         Device::Good,
         {"read", "--port", "PORT", "--json"},
         {},
         0,
         R"({"Damping":2,"DeadBandWidth":4,"Limit":15,"LowerEnd":1150,"ProtectionTimer":9,)"
         R"("PulseStretch":2,"Punch":7,"Speed":3,"UpperEnd":1850})"
         "\n",
         "",
         &SimSetting},
        {"read to a file",
         Device::Good,
         {"read", "--port", "PORT", "--output", "DIR/out.txt"},
         {},
         0,
         "",
         "",
         &SimSetting},
        {"read silent",
         Device::Silent,
         {"read", "--port", "PORT", "--timeout", "300"},
         {},
         4,
         "",
         "no answer within 300 ms",
         &SimSetting},
        {"read wrong checksum",
         Device::WrongChecksum,
         {"read", "--port", "PORT"},
         {},
         1,
         "",
         "answered wrongly",
         &SimSetting},
        {"read busy", Device::Busy, {"read", "--port", "PORT"}, {}, 3, "", "busy", &SimSetting},
        {"read controller",
         Device::ControllerFrame,
         {"read", "--port", "PORT", "--target", "controller"},
         {},
         0,
         SimLines,
         "",
         &SimSetting},
        {"program",
         Device::Good,
         {"program", "--port", "PORT", "DIR/setting.txt"},
         {},
         0,
         "",
         "done and verified",
         &fromFile},
        {"program from standard input",
         Device::Good,
         {"program", "--port", "PORT", "-"},
         FileLines,
         0,
         "",
         "",
         &fromFile},
        {"program, the servo keeps its setting",
         Device::KeepsSetting,
         {"program", "--port", "PORT", "DIR/setting.txt"},
         {},
         1,
         "PulseStretch: wrote 3, servo holds 2\nSpeed: wrote 1, servo holds 3\n"
         "Punch: wrote 8, servo holds 7\nDeadBandWidth: wrote 5, servo holds 4\n"
         "Damping: wrote 1, servo holds 2\nProtectionTimer: wrote 2, servo holds 9\n"
         "Limit: wrote 20, servo holds 15\n",
         "",
         &SimSetting},
        {"program unverified",
         Device::KeepsSetting,
         {"program", "--port", "PORT", "DIR/setting.txt", "--no-verify"},
         {},
         0,
         "",
         "not verified",
         &SimSetting},
        {"program silent",
         Device::Silent,
         {"program", "--port", "PORT", "DIR/setting.txt", "--timeout", "300"},
         {},
         4,
         "",
         "no answer",
         &SimSetting},
        {"program a bad line",
         Device::Good,
         {"program", "--port", "PORT", "-"},
         "1\r\n1\r\nx\r\n1\r\n1\r\n5\r\n2000\r\n1000\r\n",
         2,
         "",
         "line 3: Punch is not a number",
         &SimSetting},
        {"program a value out of range",
         Device::Good,
         {"program", "--port", "PORT", "-"},
         "1\r\n1\r\n11\r\n1\r\n1\r\n5\r\n2000\r\n1000\r\n",
         2,
         "",
         "Punch 11 is outside 1 to 10",
         &SimSetting},
        {"program a short file",
         Device::Good,
         {"program", "--port", "PORT", "-"},
         "1\r\n1\r\n",
         2,
         "",
         "line 3: Punch is missing",
         &SimSetting},
        {"program controller",
         Device::ControllerAsks,
         {"program", "--port", "PORT", "--target", "controller", "DIR/setting.txt"},
         {},
         0,
         "",
         "cannot be read back",
         &SimSetting},
        {"erase",
         Device::Good,
         {"erase", "--port", "PORT"},
         {},
         0,
         "",
         "done and verified",
         &factory},
        {"erase, the servo keeps its setting",
         Device::KeepsSetting,
         {"erase", "--port", "PORT"},
         {},
         1,
         {},
         "",
         &SimSetting},
        {"verify, same",
         Device::Good,
         {"verify", "--port", "PORT", "-"},
         SimLines,
         0,
         "",
         "holds the file's setting",
         &SimSetting},
        {"verify, different",
         Device::Good,
         {"verify", "--port", "PORT", "DIR/setting.txt"},
         {},
         1,
         {},
         "",
         &SimSetting},
        {"no port", Device::Good, {"read"}, {}, 2, "", "needs --port", &SimSetting},
        {"port COM9",
         Device::Good,
         {"read", "--port", "COM9"},
         {},
         2,
         "",
         "COM1 to COM8",
         &SimSetting},
        {"unknown command", Device::Good, {"bogus"}, {}, 2, "", "unknown command", &SimSetting},
        {"option of another command",
         Device::Good,
         {"program", "--port", "PORT", "--json", "-"},
         {},
         2,
         "",
         "--json is not an option of program",
         &SimSetting},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        const bool controller =
            r.device == Device::ControllerFrame || r.device == Device::ControllerAsks;
        StartSim(controller ? Role::Controller : Role::Servo);
        const std::map<Device, Fault> faults = {{Device::Silent, Fault::Silence},
                                                {Device::KeepsSetting, Fault::KeepsSetting},
                                                {Device::WrongChecksum, Fault::WrongChecksum}};
        if (faults.count(r.device))
            sim->SetFault(faults.at(r.device));
        QProcess holder;
        if (r.device == Device::Busy) {
            holder.start("flock", {"--no-fork", port, "sleep", "30"});
            ASSERT_TRUE(holder.waitForStarted());
            QThread::msleep(200);
        }
        QProcess cli;
        Start(cli, r.args, r.input);
        if (r.device == Device::ControllerFrame || r.device == Device::ControllerAsks) {
            QThread::msleep(300); // the command is waiting for the controller by now
            sim->ControllerSend(r.device == Device::ControllerFrame
                                    ? ServoSim::ControllerFrame(SimSetting)
                                    : servosim::Bytes{0xC5});
        }
        const TRun run = Finish(cli);
        EXPECT_EQ(run.exit, r.exit) << run.err.toStdString();
        if (!r.out.isNull()) {
            EXPECT_EQ(run.out, r.out);
        }
        EXPECT_TRUE(run.err.contains(r.errHas)) << run.err.toStdString();
        EXPECT_EQ(sim->Setting(), *r.after);
        if (r.device == Device::ControllerFrame) {
            EXPECT_TRUE(sim->WaitReceived(1, 1000));
            EXPECT_EQ(sim->Received(), servosim::Bytes{0x06});
        }
        if (r.device == Device::Busy) {
            EXPECT_TRUE(run.err.contains("sleep (PID")) << run.err.toStdString(); // the holder
        }
        if (r.exit == 2) {
            EXPECT_TRUE(sim->Received().empty()) << "nothing reaches the line on a usage error";
        }
        holder.kill();
        holder.waitForFinished();
    }
    QFile written(folder.filePath("out.txt"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), SimLines);
}

TEST_F(Cli, TraceTellsTheEchoFromTheAnswer) {
    StartSim();
    const TRun run = RunCli({"read", "--port", "PORT", "--trace", "DIR/trace.txt"});
    ASSERT_EQ(run.exit, 0);
    QFile trace(folder.filePath("trace.txt"));
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = trace.readAll().split('\n');
    ASSERT_GE(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith("#"));
    const QByteArray kinds[] = {"sent: C5", "received echo: C5",
                                "received answer: 5A 02 03 07 04 02 09 00 07 3A 04 7E 38"};
    double last = 0;
    for (int i = 0; i < 3; ++i) {
        const QList<QByteArray> parts = lines[i + 1].split(' ');
        bool number = false;
        const double ms = parts[0].toDouble(&number);
        EXPECT_TRUE(number) << lines[i + 1].toStdString();
        EXPECT_GE(ms, last);
        last = ms;
        EXPECT_EQ(lines[i + 1].mid(parts[0].size() + 1), kinds[i]);
    }
}

TEST_F(Cli, BatchProgramsEachServoPutOnTheLineAndLogsIt) {
    StartSim();
    sim->SetFault(Fault::Silence); // no servo on the line yet
    QProcess cli;
    Start(cli, {"batch", "--port", "PORT", "DIR/setting.txt", "--count", "2", "--log",
                "DIR/log.csv", "--timeout", "500"});
    QByteArray out;
    QElapsedTimer elapsed;
    elapsed.start();
    int stage = 0;
    while (cli.state() != QProcess::NotRunning && elapsed.elapsed() < 20000) {
        cli.waitForReadyRead(50);
        out += cli.readAllStandardOutput();
        if (stage == 0 && elapsed.elapsed() > 400) { // the first servo is put on
            sim->SetSetting(SimSetting);
            sim->SetFault(Fault::None);
            stage = 1;
        } else if (stage == 1 && out.contains("servo 1 of 2:")) { // taken off
            sim->SetFault(Fault::Silence);
            elapsed.restart();
            stage = 2;
        } else if (stage == 2 && elapsed.elapsed() > 800) { // a second one that will not learn
            sim->SetSetting(OtherSetting);
            sim->SetFault(Fault::KeepsSetting);
            stage = 3;
        }
    }
    const TRun run = Finish(cli);
    out += run.out;
    EXPECT_EQ(run.exit, 1) << run.err.toStdString();
    EXPECT_EQ(out, "servo 1 of 2: pass\n"
                   "servo 2 of 2: FAIL: PulseStretch: wrote 3, servo holds 1; Speed: wrote 1, "
                   "servo holds 2; Punch: wrote 8, servo holds 5; DeadBandWidth: wrote 5, servo "
                   "holds 3; ProtectionTimer: wrote 2, servo holds 4; Limit: wrote 20, servo "
                   "holds 30\n"
                   "1 passed, 1 failed\n");
    QFile log(folder.filePath("log.csv"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QList<QByteArray> rows = log.readAll().trimmed().split('\n');
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0], "time,result,PulseStretch,Speed,Punch,DeadBandWidth,Damping,"
                       "ProtectionTimer,Limit,cycle_ms,reason");
    EXPECT_TRUE(rows[1].contains(",pass,3,1,8,5,1,2,20,")) << rows[1].toStdString();
    EXPECT_TRUE(rows[2].contains(",fail,1,2,5,3,1,4,30,")) << rows[2].toStdString();
    EXPECT_TRUE(rows[2].endsWith("holds 30\"")) << rows[2].toStdString();
}

TEST_F(Cli, BatchEndsBetweenServosOnCtrlC) {
    StartSim();
    sim->SetFault(Fault::Silence);
    QProcess cli;
    Start(cli, {"batch", "--port", "PORT", "DIR/setting.txt", "--timeout", "500"});
    // Once it catches Ctrl-C it is waiting for the first servo.
    QElapsedTimer waited;
    waited.start();
    while (!CatchesInterrupt(cli.processId()) && waited.elapsed() < 10000)
        QThread::msleep(10);
    QThread::msleep(200);
    ::kill(static_cast<pid_t>(cli.processId()), SIGINT);
    const TRun run = Finish(cli);
    EXPECT_EQ(run.exit, 0);
    EXPECT_EQ(run.out, "0 passed, 0 failed\n");
}
