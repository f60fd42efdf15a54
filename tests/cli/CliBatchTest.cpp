// The production batch against servo-sim: each servo programmed once however it is put on and
// taken off, its row in the record, and a stop by signal that says so in its status.
#include "CliFixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <atomic>
#include <functional>
#include <memory>

namespace {
int ProgramFrames(const servosim::Bytes &received) {
    return static_cast<int>(std::count(received.begin(), received.end(), 0xD5));
}

QList<QByteArray> LogRows(const QByteArray &log) {
    return log.trimmed().split('\n');
}

// The before_ columns of a row: the nine values that follow the cycle.
QByteArray BeforeValues(const QByteArray &row) {
    return row.split(',').mid(15, 9).join(',');
}

// Runs `cli` until it ends or `ms` have passed (then it is killed), calling `step` with the
// standard output so far whenever more came.
QByteArray Drive(QProcess &cli, int ms, const std::function<void(const QByteArray &)> &step) {
    QByteArray out;
    QElapsedTimer clock;
    clock.start();
    while (cli.state() != QProcess::NotRunning && clock.elapsed() < ms) {
        cli.waitForReadyRead(20);
        const QByteArray more = cli.readAllStandardOutput();
        out += more;
        if (!more.isEmpty())
            step(out);
    }
    if (cli.state() != QProcess::NotRunning) {
        cli.kill();
        cli.waitForFinished();
    }
    return out + cli.readAllStandardOutput();
}

// The rows of a CSV text as RFC 4180 reads them: a quoted field may hold commas, doubled quotes
// and line ends.
std::vector<QStringList> CsvRows(const QByteArray &csv) {
    const QString text = QString::fromUtf8(csv);
    std::vector<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted && c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
            field += c;
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && (c == ',' || c == '\n')) {
            row << field;
            field.clear();
            if (c == '\n') {
                rows.push_back(row);
                row.clear();
            }
        } else {
            field += c;
        }
    }
    return rows;
}

// A cell as a reader that follows dravin-cli(1) takes it back: a ' at the start or after a ',' or
// ';', followed by one of ' = + - @, a tab or a carriage return, was put there by dravin-cli.
QString TextOfCell(const QString &cell) {
    QString text;
    for (qsizetype i = 0; i < cell.size(); ++i) {
        const bool cellStarts = i == 0 || cell[i - 1] == ',' || cell[i - 1] == ';';
        if (!(cellStarts && cell[i] == '\'' && i + 1 < cell.size() &&
              QStringLiteral("'=+-@\t\r").contains(cell[i + 1])))
            text += cell[i];
        else
            text += cell[++i];
    }
    return text;
}

// Whether a spreadsheet that opens the CSV runs the cell as a formula.
bool RunsAsFormula(const QString &cell) {
    return !cell.isEmpty() && QStringLiteral("=+-@\t\r").contains(cell[0]);
}

// The cells a spreadsheet finds in a line when it splits it on `separator` without heeding the
// quotes within a cell, each unquoted where it starts with one.
QStringList CellsSplitOn(const QString &line, QChar separator) {
    QStringList cells = line.split(separator);
    for (QString &cell : cells)
        if (cell.startsWith('"'))
            cell.remove(0, 1);
    return cells;
}

// The field of `column` in each row after the header.
QStringList Column(const std::vector<QStringList> &rows, const QString &column) {
    QStringList fields;
    const qsizetype at = rows.empty() ? -1 : rows[0].indexOf(column);
    for (std::size_t i = 1; i < rows.size(); ++i)
        fields << rows[i].value(at);
    return fields;
}
} // namespace

TEST_F(Cli, BatchProgramsEachServoOnceAndRecordsIt) {
    StartSim();
    sim->SetPaced(true);            // so that a cycle takes the time its bytes take on the line
    sim->SetFault(Fault::EchoOnly); // no servo on the line yet, which echoes as a fixture does
    QProcess cli;
    // The servos come and go on what the batch does, read from its trace, not on the clock: a
    // poll that gives up 30 ms after the echo without an answer begun means it is looking for the
    // next servo; a request sent counts a poll or a probe.
    Start(cli, {"batch", "--port", "PORT", "DIR/setting.txt", "--count", "3", "--log",
                "DIR/log.csv", "--timeout", "500", "--settle", "600", "--trace", "DIR/trace.txt"});
    const auto seen = [&](const char *what) { return Read("trace.txt").count(what); };
    const auto polls = [&] { return seen("received nothing more within 30 ms"); };
    const auto requests = [&] { return seen("sent: C5"); };
    QByteArray out;
    QElapsedTimer clock;
    clock.start();
    qsizetype mark = 0;
    int stage = 0;
    const auto next = [&](qsizetype from) {
        mark = from;
        ++stage;
    };
    while (cli.state() != QProcess::NotRunning && clock.elapsed() < 60000) {
        cli.waitForReadyRead(20);
        out += cli.readAllStandardOutput();
        if (stage == 0 && polls() >= 2) { // servo 1 is put on
            sim->SetFault(Fault::None);
            next(0);
        } else if (stage == 1 && out.contains("servo 1 of 3:")) {
            next(requests()); // it stays on for several probes...
        } else if (stage == 2 && requests() >= mark + 3) {
            sim->SetFault(Fault::MissOnce); // ...misses one of them...
            next(requests());
        } else if (stage == 3 && requests() >= mark + 3) {
            sim->SetFault(Fault::EchoOnly); // ...and is taken off
            next(polls());
        } else if (stage == 4 && polls() > mark) { // servo 2 will not learn
            sim->SetSetting(OtherSetting);
            sim->SetFault(Fault::KeepsSetting);
            next(0);
        } else if (stage == 5 && out.contains("servo 2 of 3:")) {
            sim->SetFault(Fault::EchoOnly);
            next(polls());
        } else if (stage == 6 && polls() > mark) { // servo 3, its connector bouncing at first
            sim->SetSetting(SimSetting);
            sim->SetFault(Fault::ShortAnswer);
            next(requests());
        } else if (stage == 7 && requests() >= mark + 3) { // seated
            sim->SetFault(Fault::None);
            next(0);
        }
    }
    const TRun run = Finish(cli);
    out += run.out;
    EXPECT_EQ(run.exit, 1) << run.err.toStdString();
    EXPECT_EQ(out, "servo 1 of 3: pass\n"
                   "servo 2 of 3: FAIL: PulseStretch: wrote 3, servo holds 1; Speed: wrote 1, "
                   "servo holds 2; Punch: wrote 8, servo holds 5; DeadBandWidth: wrote 5, servo "
                   "holds 3; ProtectionTimer: wrote 2, servo holds 4; Limit: wrote 20, servo "
                   "holds 30\n"
                   "servo 3 of 3: pass\n"
                   "2 passed, 1 failed\n");
    EXPECT_EQ(ProgramFrames(sim->Received()), 3) << "each servo is programmed once";

    const QList<QByteArray> rows = LogRows(Read("log.csv"));
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0], LogHeader());
    const QByteArray sha = QCryptographicHash::hash(FileLines, QCryptographicHash::Sha256).toHex();
    // No station, operator or lot given; the set-up file named by an absolute path already.
    const QByteArray setup = "\"" + folder.filePath("setting.txt").toUtf8() + "\"";
    const QByteArray station = "\"\",\"\",\"\",\"" + port.toUtf8() + "\",\"" + port.toUtf8() +
                               "\"," + setup + "," + setup + "," + sha + "," + DRAVIN_VERSION;
    const QByteArray before1 = "2,3,7,4,2,9,15,1850,1150", before2 = "1,2,5,3,1,4,30,2000,1000";
    const QByteArray written = "3,1,8,5,1,2,20,1900,1100";
    const QByteArray expected[] = {
        ",1," + station + ",pass,\"\",CYCLE," + before1 + "," + written,
        ",2," + station +
            ",FAIL,\"PulseStretch: wrote 3, servo holds 1; Speed: wrote 1, servo "
            "holds 2; Punch: wrote 8, servo holds 5; DeadBandWidth: wrote 5, servo "
            "holds 3; ProtectionTimer: wrote 2, servo holds 4; Limit: wrote 20, "
            "servo holds 30\",CYCLE," +
            before2 + "," + before2,
        ",3," + station + ",pass,\"\",CYCLE," + before1 + "," + written,
    };
    // An ISO 8601 time with its offset, the run's id, and the cycle of program and read-back in
    // ms: on the paced line at least their 29 characters of 10 bits at 1200 bit/s.
    const QRegularExpression timeAndCycle(
        R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}(Z|[+-]\d\d:\d\d),([^,]+)(,.*,)(\d+\.\d)(,.*)$)");
    QStringList runIds;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i + 1);
        const QRegularExpressionMatch m = timeAndCycle.match(QString::fromUtf8(rows[i + 1]));
        ASSERT_TRUE(m.hasMatch()) << rows[i + 1].toStdString();
        runIds << m.captured(2);
        EXPECT_EQ((m.captured(3) + "CYCLE" + m.captured(5)).toUtf8(), expected[i]);
        EXPECT_GE(m.captured(4).toDouble(), 29 * 10 * 1000 / 1200.0);
    }
    EXPECT_EQ(runIds.count(runIds[0]), 3) << runIds.join(' ').toStdString();
}

TEST_F(Cli, AStoppedBatchSaysSoAndEndsWithTheSignalsStatus) {
    const struct {
        int signal;
        int exit;
    } rows[] = {{SIGINT, 130}, {SIGTERM, 143}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.signal);
        StartSim();
        QFile::remove(folder.filePath("log.csv"));
        QProcess cli;
        Start(cli,
              {"batch", "-p", "PORT", "DIR/setting.txt", "--count", "5", "--log", "DIR/log.csv"});
        const QByteArray out = OutputUntil(cli, "servo 1 of 5:", 10000);
        QThread::msleep(300); // waiting for it to be taken off
        QElapsedTimer stopping;
        stopping.start();
        ::kill(static_cast<pid_t>(cli.processId()), r.signal);
        ASSERT_TRUE(cli.waitForFinished(5000));
        // At once: a process ends in tens of milliseconds, a sanitizer build's in a few hundred.
        EXPECT_LT(stopping.elapsed(), 2000);
        const TRun run = Finish(cli);
        EXPECT_EQ(run.exit, r.exit) << run.err.toStdString();
        EXPECT_EQ(out + run.out, "servo 1 of 5: pass\nstopped after 1 of 5\n1 passed, 0 failed\n");
        EXPECT_EQ(LogRows(Read("log.csv")).size(), 2) << "the header and the finished servo";
    }
}

TEST_F(Cli, ASignalEndsAWaitForTheDeviceAtOnceAndSaysWhatWasUnderWay) {
    const struct {
        const char *name;
        QStringList args;
        int framesBeforeStop; // 0: stop as soon as the request is seen
        const char *errHas;
        const char *outHas;
    } rows[] = {
        {"read", {"read", "-p", "PORT", "--timeout", "20000"}, 0, "while reading the setting", ""},
        {"program",
         {"program", "-p", "PORT", "DIR/setting.txt", "--timeout", "20000"},
         0,
         "setting is unknown",
         ""},
        {"batch",
         {"batch", "-p", "PORT", "DIR/setting.txt", "--timeout", "20000", "--log", "DIR/log.csv",
          "--count", "5"},
         1,
         "",
         "servo 1 of 5: interrupted: stopped by a signal while programming: the servo's setting "
         "is unknown and must be verified\nstopped after 1 of 5\n0 passed, 0 failed, 1 "
         "interrupted\n"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        StartSim();
        // From then on the servo only echoes: the batch's first read finds it, and its program
        // frame is never acknowledged.
        if (r.framesBeforeStop == 0)
            sim->SetFault(Fault::EchoOnly);
        else
            sim->SetReceiveObserver([this](const servosim::Bytes &) {
                if (sim->Answered() > 0)
                    sim->SetFault(Fault::EchoOnly);
            });
        QProcess cli;
        Start(cli, r.args);
        WaitUntilCatching(cli);
        ASSERT_TRUE(sim->WaitReceived(r.framesBeforeStop ? 2 : 1, 10000));
        if (r.framesBeforeStop)
            while (ProgramFrames(sim->Received()) == 0)
                QThread::msleep(5);
        QThread::msleep(100);
        QElapsedTimer stopping;
        stopping.start();
        ::kill(static_cast<pid_t>(cli.processId()), SIGINT);
        ASSERT_TRUE(cli.waitForFinished(5000));
        // At once, as above, and whatever the time-out.
        EXPECT_LT(stopping.elapsed(), 2000) << "whatever the time-out";
        const TRun run = Finish(cli);
        EXPECT_EQ(run.exit, 130);
        EXPECT_TRUE(run.err.contains(r.errHas)) << run.err.toStdString();
        EXPECT_TRUE(run.out.endsWith(r.outHas)) << run.out.toStdString();
        if (r.framesBeforeStop) {
            const QList<QByteArray> rows = LogRows(Read("log.csv"));
            ASSERT_EQ(rows.size(), 2);
            EXPECT_TRUE(rows[1].contains(",interrupted,")) << rows[1].toStdString();
        }
        sim->SetReceiveObserver(nullptr);
    }
}

// A loose connector keeps contact for 100 to 130 ms with gaps up to 250 ms while the servo is
// taken off, for longer than the settle time and too briefly for a whole answer, and then once
// more for long: its part answers keep it on the line, so it is programmed once, and the next
// servo, put on after a quiet line, gets its own row. On a conveyor with --settle 300 a servo
// leaves 300 ms after its row and the next comes 500 ms later: each gets its row.
TEST_F(Cli, ABouncingConnectorOrAConveyorGivesEachServoOneRow) {
    using namespace std::chrono_literals;
    const servosim::Block befores[] = {SimSetting, OtherSetting, servosim::FactorySetting()};
    const QByteArray beforeValues[] = {"2,3,7,4,2,9,15,1850,1150", "1,2,5,3,1,4,30,2000,1000",
                                       "1,1,5,1,1,5,30,2000,1000"};
    const struct {
        const char *name;
        int count;
        QStringList settle;
        std::vector<int> contact; // after its row: on, off, on, ... ms, then off for good
        int gapMs;                // off for good until the next servo is put on
    } rows[] = {
        {"a loose connector",
         2,
         {},
         {120, 250, 100, 200, 130, 250, 110, 180, 100, 250, 130, 250, 120, 200, 100, 250, 700},
         1500},
        {"a conveyor", 3, {"--settle", "300"}, {300}, 500},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        StartSim();
        sim->SetPaced(true);
        QFile::remove(folder.filePath("log.csv"));
        QProcess cli;
        Start(cli, QStringList{"batch", "-p", "PORT", "DIR/setting.txt", "--count",
                               QString::number(r.count), "--log", "DIR/log.csv"} +
                       r.settle);
        ServoSim *const line = sim.get();
        int rowsSeen = 0;
        const QByteArray out = Drive(cli, 30000, [&](const QByteArray &so) {
            const int seen = static_cast<int>(so.count(" of " + QByteArray::number(r.count) + ":"));
            for (; rowsSeen < seen; ++rowsSeen) {
                if (rowsSeen + 1 >= r.count)
                    continue;
                std::chrono::milliseconds at{0};
                for (std::size_t i = 0; i < r.contact.size(); ++i) {
                    at += std::chrono::milliseconds(r.contact[i]);
                    const bool closes = i % 2 == 1;
                    line->After(at, [line, closes] { line->SetConnected(closes); });
                }
                const servosim::Block next = befores[rowsSeen + 1];
                line->After(at + std::chrono::milliseconds(r.gapMs), [line, next] {
                    line->SetSetting(next);
                    line->SetConnected(true);
                });
            }
        });
        QByteArray expected;
        for (int n = 1; n <= r.count; ++n)
            expected += "servo " + QByteArray::number(n) + " of " + QByteArray::number(r.count) +
                        ": pass\n";
        EXPECT_EQ(out, expected + QByteArray::number(r.count) + " passed, 0 failed\n");
        EXPECT_EQ(ProgramFrames(sim->Received()), r.count) << "each servo is programmed once";
        const QList<QByteArray> log = LogRows(Read("log.csv"));
        ASSERT_EQ(log.size(), r.count + 1);
        for (int n = 1; n <= r.count; ++n)
            EXPECT_EQ(BeforeValues(log[n]), beforeValues[n - 1]) << "servo " << n;
    }
}

// Noise before a request is waited out, and a servo whose answers run on by 3 bytes is read by
// every command: program and erase verify it as verify does; the batch programs it, but its
// row does not pass it, as its answers are not its own alone.
TEST_F(Cli, NoiseAndAnswersThatRunOnAreWaitedOutByEveryCommand) {
    const servosim::Block factory = servosim::FactorySetting();
    const servosim::Block fromFile = {0x5A, 3, 1, 8, 5, 1, 2, 0, 0x07, 0x6C, 0x04, 0x4C};
    const struct {
        const char *name;
        bool burst; // else the servo's answers run on
        QStringList args;
        const char *errHas;
        const servosim::Block *after;
    } rows[] = {
        {"a batch after a burst of noise",
         true,
         {"batch", "-p", "PORT", "DIR/setting.txt", "--count", "1", "--log", "DIR/log.csv"},
         "",
         &fromFile},
        {"a batch",
         false,
         {"batch", "-p", "PORT", "DIR/setting.txt", "--count", "1", "--log", "DIR/log.csv"},
         "",
         &fromFile},
        {"program",
         false,
         {"program", "-p", "PORT", "DIR/setting.txt"},
         "done and verified",
         &fromFile},
        {"erase", false, {"erase", "-p", "PORT"}, "done and verified", &factory},
        {"verify", false, {"verify", "-p", "PORT", "DIR/setting.txt"}, "", &SimSetting},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        StartSim();
        sim->SetPaced(true);
        QFile::remove(folder.filePath("log.csv"));
        sim->SetFault(r.burst ? Fault::Silence : Fault::LongAnswer, 3);
        QProcess cli;
        Start(cli, r.args);
        if (r.burst) { // 13 bytes over 0.3 s, the servo put on as it begins
            ASSERT_TRUE(sim->WaitReceived(1, 10000));
            sim->ControllerSend(servosim::Garbage(4));
            sim->SetFault(Fault::None);
            ServoSim *const line = sim.get();
            line->After(std::chrono::milliseconds(120),
                        [line] { line->ControllerSend(servosim::Garbage(4)); });
            line->After(std::chrono::milliseconds(250),
                        [line] { line->ControllerSend(servosim::Garbage(5)); });
        }
        const QByteArray out = Drive(cli, 8000, [](const QByteArray &) {});
        const TRun run = Finish(cli);
        const bool verify = r.args[0] == "verify";
        EXPECT_EQ(run.exit, verify || (r.args[0] == "batch" && !r.burst) ? 1 : 0)
            << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(r.errHas)) << run.err.toStdString();
        EXPECT_EQ(sim->Setting(), *r.after);
        if (r.args[0] == "batch") {
            EXPECT_EQ(out, r.burst ? QByteArray("servo 1 of 1: pass\n1 passed, 0 failed\n")
                                   : "servo 1 of 1: FAIL: read-back: the answer ran on by 3 "
                                     "bytes, so the setting read back may not be this servo's "
                                     "alone: look for noise or a second device on the line\n"
                                     "0 passed, 1 failed\n");
            const QList<QByteArray> log = LogRows(Read("log.csv"));
            ASSERT_EQ(log.size(), 2);
            EXPECT_TRUE(log[1].endsWith(",2,3,7,4,2,9,15,1850,1150,3,1,8,5,1,2,20,1900,1100"))
                << log[1].toStdString();
        }
        if (verify) { // the differences, not a failed read
            EXPECT_TRUE(out.startsWith("PulseStretch: file has 3, servo holds 2\n"))
                << out.toStdString();
        }
    }
}

// Through a COM link the port column holds the name given and the device column the device it
// stands for.
TEST_F(Cli, ABatchThroughACOMLinkRecordsThePortAndItsDevice) {
    StartSim();
    QString program;
    ASSERT_NO_FATAL_FAILURE(MakeProgramFolder(program));
    ASSERT_TRUE(QFile::link(port, folder.filePath("prog/COM1")));
    QProcess cli;
    cli.setProcessEnvironment(ProgramEnvironment());
    cli.start(program, {"batch", "-p", "COM1", folder.filePath("setting.txt"), "--count", "1",
                        "--log", folder.filePath("log.csv")});
    const TRun run = Finish(cli);
    ASSERT_EQ(run.exit, 0) << run.err.toStdString();
    const QList<QByteArray> log = LogRows(Read("log.csv"));
    ASSERT_EQ(log.size(), 2);
    const QList<QByteArray> fields = log[1].split(',');
    EXPECT_EQ(fields.value(6), "\"COM1\"");
    EXPECT_EQ(fields.value(7), "\"" + port.toUtf8() + "\"");
}

// A program answer that went wrong leaves the setting unknown: the row says how it went wrong
// and holds what the read-back found. Each servo answers the read that finds it, then stores
// the frame but acknowledges it wrongly, or is heard only as its echo, or not at all: the
// reason tells the wiring from the servo, and a read-back that failed too leaves the values
// after empty.
TEST_F(Cli, ABatchRowSaysWhatTheServoHoldsWhenItsProgramAnswerWentWrong) {
    const QByteArray echoOnly = "no answer within 500 ms: only the echo came back: check the "
                                "servo's power supply and connector",
                     noEcho = "no answer within 500 ms: nothing came back, not even the echo: "
                              "check the wiring and the port";
    const struct {
        const char *name;
        Fault fault; // from the program frame on
        QByteArray reason;
        const char *after;
    } rows[] = {
        {"a wrong acknowledgement", Fault::WrongAck,
         "program: the device answered wrongly: the device refused it (Communication failed, 15 "
         "bytes)",
         "3,1,8,5,1,2,20,1900,1100"},
        {"only the echo", Fault::EchoOnly, "program: " + echoOnly + "; read-back: " + echoOnly,
         ",,,,,,,,"},
        {"not even the echo", Fault::Silence, "program: " + noEcho + "; read-back: " + noEcho,
         ",,,,,,,,"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        StartSim();
        QFile::remove(folder.filePath("log.csv"));
        sim->SetReceiveObserver([this, fault = r.fault](const servosim::Bytes &) {
            if (sim->Answered() > 0)
                sim->SetFault(fault);
        });
        QProcess cli;
        Start(cli, {"batch", "-p", "PORT", "DIR/setting.txt", "--count", "1", "--log",
                    "DIR/log.csv", "--timeout", "500"});
        const TRun run = Finish(cli);
        sim->SetReceiveObserver(nullptr);
        EXPECT_EQ(run.exit, 1) << run.err.toStdString();
        EXPECT_EQ(run.out, "servo 1 of 1: FAIL: " + r.reason + "\n0 passed, 1 failed\n");
        const QList<QByteArray> log = LogRows(Read("log.csv"));
        ASSERT_EQ(log.size(), 2);
        EXPECT_TRUE(log[1].contains(",FAIL,\"" + r.reason + "\",")) << log[1].toStdString();
        EXPECT_TRUE(log[1].endsWith(",2,3,7,4,2,9,15,1850,1150," + QByteArray(r.after)))
            << log[1].toStdString();
    }
}

// A line lost once the program frame had gone out leaves the servo holding it or not: the
// message and the batch row say that its setting is unknown until it is read.
TEST_F(Cli, ALineLostAfterTheProgramFrameLeavesTheSettingUnknown) {
    const struct {
        const char *name;
        QStringList args;
        bool batch; // it reads a servo first, then programs it
    } rows[] = {
        {"program", {"program", "-p", "PORT", "DIR/setting.txt"}, false},
        {"batch",
         {"batch", "-p", "PORT", "DIR/setting.txt", "--count", "1", "--log", "DIR/log.csv"},
         true},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        StartSim();
        // Once the program frame is in, its echo goes back and then the line.
        if (r.batch)
            sim->SetReceiveObserver([this](const servosim::Bytes &bytes) {
                if (bytes.front() == 0xC5)
                    sim->SetFault(Fault::HangUpMidAnswer, 0);
            });
        else
            sim->SetFault(Fault::HangUpMidAnswer, 0);
        const TRun run = RunCli(r.args);
        EXPECT_EQ(run.exit, 3) << run.err.toStdString();
        const QByteArray said = r.batch ? run.out : run.err;
        EXPECT_TRUE(said.contains("the servo's setting is unknown until it is read"))
            << said.toStdString();
    }
}

// Free text is recorded as given and comes back whole through a CSV reader, the set-up file both
// as given and as the absolute path of the file read, escaped as messages show it; text that
// would take a row onto a second line is refused before the port is opened.
TEST_F(Cli, EachRowNamesItsStationOperatorLotAndTheFileAsGiven) {
    StartSim();
    // Names a crafted folder could hold: the link given, and the file it leads to.
    const QString given = "cur\x1b[2K\nrent.txt", crafted = "set\x1b[2K\r\n.txt";
    ASSERT_TRUE(QFile::copy(folder.filePath("setting.txt"), folder.filePath(crafted)));
    ASSERT_TRUE(QFile::link(crafted, folder.filePath(given)));
    const QString station = "Bench 2, \"east\"", person = "Zo\u00eb O'Neil \\ night", lot = "L,7\"";
    QProcess cli;
    cli.setWorkingDirectory(folder.path());
    Start(cli, {"batch", "-p", "PORT", given, "--count", "1", "--log", "log.csv", "--station",
                station, "--operator", person, "--lot", lot});
    const TRun run = Finish(cli);
    ASSERT_EQ(run.exit, 0) << run.err.toStdString();
    const std::vector<QStringList> rows = CsvRows(Read("log.csv"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].join(',').toUtf8(), LogHeader());
    EXPECT_EQ(Column(rows, "station"), QStringList{station});
    EXPECT_EQ(Column(rows, "operator"), QStringList{person});
    EXPECT_EQ(Column(rows, "lot"), QStringList{lot});
    EXPECT_EQ(Column(rows, "setup_file"), QStringList{"cur\\x1B[2K\\nrent.txt"});
    EXPECT_EQ(Column(rows, "setup_path"),
              QStringList{QFileInfo(folder.path()).canonicalFilePath() + "/set\\x1B[2K\\r\\n.txt"});
    EXPECT_EQ(Column(rows, "result"), QStringList{"pass"});

    const struct {
        const char *option;
        QString text;
    } refused[] = {{"--lot", "L7\nL8"}, {"--station", "a\tb"}, {"--operator", "\x1b[2Jroot"}};
    for (const auto &r : refused) {
        SCOPED_TRACE(r.option);
        sim->ClearReceived();
        const TRun bad = RunCli({"batch", "-p", "PORT", "DIR/setting.txt", "--log",
                                 "DIR/refused.csv", r.option, r.text});
        EXPECT_EQ(bad.exit, 2);
        EXPECT_TRUE(bad.err.contains("without line breaks, tabs or other control characters"))
            << bad.err.toStdString();
        EXPECT_FALSE(bad.err.contains('\x1b'));
        EXPECT_FALSE(QFileInfo::exists(folder.filePath("refused.csv")));
        EXPECT_TRUE(sim->Received().empty()) << "the port was used";
    }
}

// Two runs appended to one log: each row of a run carries the run's id, which starts with the
// run's start in UTC, and the second run's differs.
TEST_F(Cli, RunsAppendedToOneLogAreToldApartByTheirIds) {
    StartSim();
    QProcess first;
    Start(first, {"batch", "-p", "PORT", "DIR/setting.txt", "--count", "2", "--settle", "100",
                  "--log", "DIR/log.csv"});
    ServoSim *const line = sim.get();
    bool takenOff = false;
    Drive(first, 15000, [&](const QByteArray &out) {
        if (takenOff || !out.contains("servo 1 of 2:"))
            return;
        takenOff = true;
        line->SetConnected(false);
        line->After(std::chrono::milliseconds(500), [line] { // the next servo, as it came
            line->SetSetting(SimSetting);
            line->SetConnected(true);
        });
    });
    ASSERT_EQ(Finish(first).exit, 0);
    const QDateTime secondStarts = QDateTime::currentDateTimeUtc();
    ASSERT_EQ(
        RunCli({"batch", "-p", "PORT", "DIR/setting.txt", "--count", "1", "--log", "DIR/log.csv"})
            .exit,
        0);

    const std::vector<QStringList> rows = CsvRows(Read("log.csv"));
    ASSERT_EQ(rows.size(), 4u) << Read("log.csv").toStdString();
    EXPECT_EQ(Column(rows, "sequence"), (QStringList{"1", "2", "1"}));
    const QStringList ids = Column(rows, "run_id");
    EXPECT_EQ(ids[0], ids[1]);
    EXPECT_NE(ids[1], ids[2]);
    const QRegularExpression form(R"(^(\d{8}T\d{6}Z)-[0-9a-f]{8}$)");
    for (const QString &id : ids) {
        const QRegularExpressionMatch m = form.match(id);
        ASSERT_TRUE(m.hasMatch()) << id.toStdString();
    }
    QDateTime started = QDateTime::fromString(ids[2].left(16), "yyyyMMdd'T'HHmmss'Z'");
    started.setTimeSpec(Qt::UTC);
    EXPECT_LE(std::abs(started.secsTo(secondStarts)), 2) << ids[2].toStdString();
}

// A log another layout wrote is never mixed with this one's rows: it is left as it is, and the
// new name the message gives starts a record of its own.
TEST_F(Cli, ALogOfAnotherLayoutIsLeftAsItIsAndTheNameGivenStartsANewOne) {
    const QByteArray earlier =
        "time,sequence,port,device,setup_file,setup_sha256,tool_version,result,reason,cycle_ms,"
        "before_PulseStretch,before_Speed,before_Punch,before_DeadBandWidth,before_Damping,"
        "before_ProtectionTimer,before_Limit,before_UpperEnd,before_LowerEnd,PulseStretch,Speed,"
        "Punch,DeadBandWidth,Damping,ProtectionTimer,Limit,UpperEnd,LowerEnd\n"
        "2026-12-01T08:00:00.000+00:00,1,\"COM1\",\"/dev/ttyUSB0\",\"fast.txt\",ab12,1.0,pass,"
        "\"\",130.2,2,3,7,4,2,9,15,1850,1150,3,1,8,5,1,2,20,1900,1100\n";
    const QByteArray current = LogHeader() + "\n" + "2026-12-01T08:00:00.000+00:00,earlier\n";
    // As a spreadsheet may save this version's record: a byte order mark, every name quoted,
    // CR LF line ends. Its rows take the header's line end.
    QByteArray quoted = "\"" + LogHeader() + "\"";
    quoted.replace(",", "\",\"");
    const struct {
        const char *name;
        QByteArray before; // null: no file
        int exit;
        const char *errHas;
        QByteArray rowEnd = "\n";
    } rows[] = {
        {"a new log", {}, 0, ""},
        {"a log this version wrote", current, 0, ""},
        {"with a byte order mark", "\xEF\xBB\xBF" + current, 0, ""},
        {"with quoted names", quoted + "\n", 0, ""},
        {"with CR LF", LogHeader() + "\r\n", 0, "", "\r\n"},
        {"as a spreadsheet saves it", "\xEF\xBB\xBF" + quoted + "\r\n", 0, "", "\r\n"},
        {"its last row cut short", current.chopped(1), 0, "its last 37 bytes were moved to"},
        {"its last row cut short, in CR LF", LogHeader() + "\r\n2026-12-01T08:00:00.000+00:00", 0,
         "its last 29 bytes were moved to", "\r\n"},
        {"a column added in a spreadsheet", quoted + ",\"Notes, QA\"\r\n", 2,
         "(it has Notes, QA, which this version does not write)"},
        {"a log of the earlier layout", earlier, 2,
         "a record of another version of dravin-cli, with other columns (it lacks run_id, "
         "station, operator, lot and setup_path); it is left as it is"},
        {"another program's CSV", "part,count\nscrew,7\n", 2,
         "has other columns than a batch record of dravin-cli; it is left as it is"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        StartSim();
        QFile::remove(folder.filePath("log.csv"));
        QFile::remove(folder.filePath("log-2.csv"));
        QFile::remove(folder.filePath("log.csv.part"));
        if (!r.before.isNull())
            Write("log.csv", r.before);
        const TRun run = RunCli(
            {"batch", "-p", "PORT", "DIR/setting.txt", "--count", "1", "--log", "DIR/log.csv"});
        EXPECT_EQ(run.exit, r.exit) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(r.errHas)) << run.err.toStdString();
        const QByteArray after = Read("log.csv");
        if (r.exit != 0) {
            EXPECT_EQ(after, r.before);
            EXPECT_TRUE(sim->Received().empty()) << "the port was used";
            continue;
        }
        // A row cut short is cut off, kept beside the record: no row runs into it.
        const QByteArray kept =
            r.before.isNull() ? LogHeader() + "\n" : r.before.left(r.before.lastIndexOf('\n') + 1);
        EXPECT_EQ(Read("log.csv.part"), r.before.mid(kept.size()));
        EXPECT_TRUE(after.startsWith(kept)) << after.toStdString();
        EXPECT_EQ(after.mid(kept.size()).count('\n'), 1) << after.toStdString();
        EXPECT_TRUE(after.endsWith(",3,1,8,5,1,2,20,1900,1100" + r.rowEnd)) << after.toStdString();
    }
    // As the refusal of the earlier layout says: a new name, which starts a record of its own.
    Write("log.csv", earlier);
    const TRun refused =
        RunCli({"batch", "-p", "PORT", "DIR/setting.txt", "--count", "1", "--log", "DIR/log.csv"});
    const QRegularExpressionMatch told =
        QRegularExpression(R"(e\.g\. --log (\S+)\n$)").match(QString::fromUtf8(refused.err));
    ASSERT_TRUE(told.hasMatch()) << refused.err.toStdString();
    EXPECT_EQ(told.captured(1), folder.filePath("log-2.csv"));
    const TRun started = RunCli(
        {"batch", "-p", "PORT", "DIR/setting.txt", "--count", "1", "--log", told.captured(1)});
    EXPECT_EQ(started.exit, 0) << started.err.toStdString();
    EXPECT_TRUE(Read("log-2.csv").startsWith(LogHeader() + "\n"));
    EXPECT_EQ(Read("log.csv"), earlier);
}

// A servo whose whole, well-formed answer holds a value out of range is on the line: it is
// programmed, and its row holds what it held and names every value out of range; one that
// keeps its damaged setting fails with the same words. Never a silent wait for another servo.
TEST_F(Cli, AServoHoldingAValueOutOfRangeIsProgrammedAndItsRowSaysWhatItHeld) {
    const servosim::Block damaged = {0x5A, 2, 3, 7, 4, 2, 9, 0, 0x07, 0x3A, 0x02, 0xBC},
                          bothEnds = {0x5A, 2, 3, 7, 4, 2, 9, 0, 0x09, 0x60, 0x02, 0xBC};
    const QByteArray held = "LowerEnd 700, out of its range 800 to 1300",
                     heldBoth = "UpperEnd 2400, out of its range 1700 to 2200, and " + held;
    const struct {
        const char *name;
        servosim::Block setting;
        Fault fault;
        int exit;
        QByteArray held, outStarts;
        QString result, lowerEndAfter, before;
    } rows[] = {
        {"it learns", damaged, Fault::None, 0, held,
         "servo 1 of 1: pass (it held " + held + ")\n1 passed", "pass", "1100",
         "2,3,7,4,2,9,15,1850,700"},
        {"it keeps its setting", damaged, Fault::KeepsSetting, 1, held,
         "servo 1 of 1: FAIL: it held " + held + "; read-back: ", "FAIL", "",
         "2,3,7,4,2,9,15,1850,700"},
        {"both ends out of range", bothEnds, Fault::None, 0, heldBoth,
         "servo 1 of 1: pass (it held " + heldBoth + ")\n1 passed", "pass", "1100",
         "2,3,7,4,2,9,70,2400,700"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        StartSim();
        sim->SetSetting(r.setting);
        sim->SetFault(r.fault);
        QFile::remove(folder.filePath("log.csv"));
        QProcess cli;
        Start(cli,
              {"batch", "-p", "PORT", "DIR/setting.txt", "--count", "1", "--log", "DIR/log.csv"});
        const QByteArray out = Drive(cli, 10000, [](const QByteArray &) {});
        const TRun run = Finish(cli);
        EXPECT_EQ(run.exit, r.exit) << run.err.toStdString();
        EXPECT_TRUE(out.startsWith(r.outStarts)) << out.toStdString();
        const std::vector<QStringList> log = CsvRows(Read("log.csv"));
        ASSERT_EQ(log.size(), 2u);
        EXPECT_EQ(Column(log, "result"), QStringList{r.result});
        EXPECT_TRUE(Column(log, "reason").value(0).startsWith("it held " + r.held))
            << Column(log, "reason").value(0).toStdString();
        QStringList before;
        for (const QString &column : log[0])
            if (column.startsWith("before_"))
                before << Column(log, column);
        EXPECT_EQ(before.join(','), r.before);
        EXPECT_EQ(Column(log, "LowerEnd"), QStringList{r.lowerEndAfter});
    }
}

// A servo whose answers come back broken for good is no servo yet, and the batch does not wait
// for it without a word: the operator is told once what came back and what to do, the batch
// waits on, and a signal ends it with nothing counted or recorded.
TEST_F(Cli, ABatchTellsOnceOfAServoWhoseAnswersStayBrokenAndWaitsOn) {
    // The answer cut short after its first byte: its last byte comes long before the poll's
    // time-out, also on a busy machine, so it is never taken for one still coming in.
    const struct {
        Fault fault;
        int param;
        const char *words;
    } rows[] = {{Fault::WrongChecksum, -1,
                 "a wrong checksum: noise on the line, or a second device on it (Communication "
                 "failed, 14 bytes)"},
                {Fault::ShortAnswer, 1,
                 "an answer cut short or running on (Communication failed, 2 bytes)"}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.words);
        StartSim();
        sim->SetFault(r.fault, r.param);
        QFile::remove(folder.filePath("log.csv"));
        QProcess cli;
        Start(cli,
              {"batch", "-p", "PORT", "DIR/setting.txt", "--count", "2", "--log", "DIR/log.csv"});
        const QByteArray out = OutputUntil(cli, "\n", 20000);
        // Probes go on every 200 ms or so: a second telling would come within this.
        QThread::msleep(1500);
        ::kill(static_cast<pid_t>(cli.processId()), SIGTERM);
        const TRun run = Finish(cli);
        EXPECT_EQ(run.exit, 143) << run.err.toStdString();
        EXPECT_EQ(WithoutUnseenHolderLines(out + run.out).toStdString(),
                  "servo 1 of 2: its answers keep coming back broken (the device answered "
                  "wrongly: " +
                      std::string(r.words) +
                      "): check the servo's connector and power supply, or take it off; still "
                      "waiting for a whole answer\nstopped after 0 of 2\n0 passed, 0 failed\n");
        EXPECT_EQ(ProgramFrames(sim->Received()), 0);
        EXPECT_EQ(LogRows(Read("log.csv")).size(), 1) << "the header alone";
    }
}

// Broken answers for a moment (a connector seated with a bounce, also twice with an empty
// fixture between) and the echo alone for long (an empty fixture: the adapter echoes every
// request) are waited out without a word; a servo that answers whole after being told of is
// programmed as any other.
TEST_F(Cli, ABatchStaysSilentThroughABounceAndProgramsAServoThatAnswersWholeAtLast) {
    using namespace std::chrono_literals;
    using TFaultAt = std::pair<std::chrono::milliseconds, Fault>;
    const QByteArray told = "servo 1 of 1: its answers keep coming back broken";
    const struct {
        const char *name;
        Fault fault;
        std::vector<TFaultAt> then; // empty: mended once the operator has been told
        bool tellsOfIt;
    } rows[] = {
        {"a bounce", Fault::WrongChecksum, {{1000ms, Fault::None}}, false},
        {"an empty fixture", Fault::EchoOnly, {{5000ms, Fault::None}}, false},
        {"two bounces with an empty fixture between",
         Fault::WrongChecksum,
         {{1000ms, Fault::EchoOnly}, {4000ms, Fault::WrongChecksum}, {4500ms, Fault::None}},
         false},
        {"mended after being told of", Fault::WrongChecksum, {}, true},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        StartSim();
        sim->SetFault(r.fault);
        QFile::remove(folder.filePath("log.csv"));
        QProcess cli;
        Start(cli,
              {"batch", "-p", "PORT", "DIR/setting.txt", "--count", "1", "--log", "DIR/log.csv"});
        ServoSim *const line = sim.get();
        for (const auto &[at, fault] : r.then)
            line->After(at, [line, fault = fault] { line->SetFault(fault); });
        const QByteArray out = Drive(cli, 30000, [&](const QByteArray &so) {
            if (r.then.empty() && so.contains(told))
                line->SetFault(Fault::None);
        });
        const TRun run = Finish(cli);
        EXPECT_EQ(run.exit, 0) << run.err.toStdString();
        EXPECT_EQ(out.count(told), r.tellsOfIt ? 1 : 0) << out.toStdString();
        EXPECT_TRUE(out.endsWith("servo 1 of 1: pass\n1 passed, 0 failed\n")) << out.toStdString();
        EXPECT_EQ(ProgramFrames(sim->Received()), 1);
        EXPECT_EQ(LogRows(Read("log.csv")).size(), 2);
    }
}

// A servo that begins its answers later than a poll waits for them is heard by a later poll,
// which waits for its answer whole, however late it begins within the time-out, as `read` does:
// it is programmed once, gets one row, and is never told as broken.
TEST_F(Cli, ABatchFindsAServoThatBeginsItsAnswersLate) {
    // From the echo to the answer's first byte: past the wait for the answer to begin, then
    // past the end of a poll's wait as well.
    const QByteArray passed = "servo 1 of 1: pass\n1 passed, 0 failed\n";
    const struct {
        int lateMs;
        QByteArray out;
    } rows[] = {
        {40, passed},
        {100, passed},
        {150, passed},
        {200, passed},
        // So slow that its answers run into the next requests for longer than the operator
        // waits untold: told as slow, never as a bad connector.
        {700, "servo 1 of 1: it answers slowly, so that its answers run into the next request; "
              "waiting longer for each answer until one comes whole\n" +
                  passed},
    };
    for (const auto &[lateMs, expected] : rows) {
        SCOPED_TRACE(lateMs);
        StartSim();
        sim->SetPaced(true);
        sim->SetFault(Fault::Silence);
        QFile::remove(folder.filePath("log.csv"));
        QProcess cli;
        Start(cli,
              {"batch", "-p", "PORT", "DIR/setting.txt", "--count", "1", "--log", "DIR/log.csv"});
        ASSERT_TRUE(sim->WaitReceived(2, 10000)); // polling
        sim->SetFault(Fault::LateAnswer, lateMs);
        const QByteArray out = Drive(cli, 30000, [](const QByteArray &) {});
        const TRun run = Finish(cli);
        EXPECT_EQ(run.exit, 0) << run.err.toStdString();
        EXPECT_EQ(out, expected);
        EXPECT_EQ(ProgramFrames(sim->Received()), 1);
        EXPECT_EQ(LogRows(Read("log.csv")).size(), 2);
    }
}

// Text that a spreadsheet would run as a formula (CSV injection) is written so that it shows as
// text, in every text column, and a reader gets each text back exactly.
TEST_F(Cli, TextCellsOpenAsTextInASpreadsheetAndReadBackExactly) {
    StartSim();
    ASSERT_TRUE(QFile::link(port, folder.filePath("@SUM(1)")));
    ASSERT_TRUE(QFile::copy(folder.filePath("setting.txt"), folder.filePath("tray;=1+1;.txt")));
    const struct {
        QString text;
        QString cell; // as a CSV reader reads it
    } rows[] = {
        {"=HYPERLINK(\"http://x.example/\",\"look\")",
         "'=HYPERLINK(\"http://x.example/\",\"look\")"},
        {"-2+3", "'-2+3"},
        {"+2", "'+2"},
        {"@SUM(1,2)", "'@SUM(1,2)"},
        {"'=1+1", "''=1+1"},
        {"'quoted'", "''quoted'"},
        {"Bench 2 = east", "Bench 2 = east"},
        {"A;=2+3;B", "A;'=2+3;B"},
        {"x,-1,@y", "x,'-1,'@y"},
        {"a;'b", "a;''b"},
    };
    for (const auto &r : rows) {
        QProcess cli;
        cli.setWorkingDirectory(folder.path());
        Start(cli, {"batch", "-p", "@SUM(1)", "tray;=1+1;.txt", "--count", "1", "--log", "log.csv",
                    "--station", r.text, "--operator", r.text, "--lot", r.text});
        const TRun run = Finish(cli);
        ASSERT_EQ(run.exit, 0) << run.err.toStdString();
    }
    const std::vector<QStringList> log = CsvRows(Read("log.csv"));
    ASSERT_EQ(log.size(), std::size(rows) + 1);
    const QStringList lines = QString::fromUtf8(Read("log.csv")).split('\n');
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].text.toStdString());
        for (const QString &cell : log[i + 1])
            EXPECT_FALSE(RunsAsFormula(cell)) << cell.toStdString();
        for (const QChar separator : {QChar(','), QChar(';')})
            for (const QString &cell : CellsSplitOn(lines.value(qsizetype(i) + 1), separator))
                EXPECT_FALSE(RunsAsFormula(cell)) << separator.toLatin1() << cell.toStdString();
        for (const char *column : {"station", "operator", "lot"}) {
            const QString cell = Column(log, column).value(qsizetype(i));
            EXPECT_EQ(cell, rows[i].cell) << column;
            EXPECT_EQ(TextOfCell(cell), rows[i].text) << column;
        }
        EXPECT_EQ(TextOfCell(Column(log, "port").value(qsizetype(i))), "@SUM(1)");
        EXPECT_EQ(TextOfCell(Column(log, "setup_file").value(qsizetype(i))), "tray;=1+1;.txt");
    }
}

// Stations started together on one new record: one header, and every row whole on a line of
// its own, whichever writer comes first.
TEST_F(Cli, BatchesStartedTogetherOnANewRecordWriteOneHeaderAndWholeRows) {
    constexpr int Stations = 8;
    std::vector<std::unique_ptr<ServoSim>> sims;
    for (int i = 0; i < Stations; ++i) {
        sims.push_back(std::make_unique<ServoSim>(servosim::Options{false, 1200, Role::Servo, 0}));
        sims.back()->SetSetting(SimSetting);
    }
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        const QString log = folder.filePath(QStringLiteral("log-%1.csv").arg(round));
        // Started by one shell, as a line's script would: the test's own process, which holds
        // the simulators' lines, forks none of them.
        QStringList args = {
            "-c",
            "cli=$1 setup=$2 log=$3; shift 3; for port; do (\"$cli\" batch -p \"$port\" \"$setup\" "
            "--count 1 --log \"$log\" >/dev/null; echo $?) & done; wait",
            "sh",
            DRAVIN_CLI,
            folder.filePath("setting.txt"),
            log};
        for (const auto &line : sims)
            args << QString::fromStdString(line->SlavePath());
        QProcess batches;
        batches.start("sh", args);
        const TRun run = Finish(batches);
        EXPECT_EQ(run.out, QByteArray("0\n").repeated(Stations)) << run.err.toStdString();
        const QList<QByteArray> lines = Read(QFileInfo(log).fileName()).split('\n');
        ASSERT_EQ(lines.size(), Stations + 2) << Read(QFileInfo(log).fileName()).toStdString();
        EXPECT_EQ(lines.front(), LogHeader());
        for (int i = 1; i <= Stations; ++i) {
            EXPECT_TRUE(lines[i].endsWith(",3,1,8,5,1,2,20,1900,1100")) << lines[i].toStdString();
            EXPECT_EQ(lines[i].count(','), LogHeader().count(',')) << lines[i].toStdString();
        }
        EXPECT_TRUE(lines.back().isEmpty());
    }
}

// Another writer of the record that died in the middle of its row (killed, its machine off)
// leaves a part row: the next row of a batch still running is not run into it.
TEST_F(Cli, ARowAnotherWriterLeftInPartIsCutOffBeforeTheNextRow) {
    StartSim();
    QProcess cli;
    Start(cli, {"batch", "-p", "PORT", "DIR/setting.txt", "--count", "2", "--settle", "100",
                "--log", "DIR/log.csv"});
    ServoSim *const line = sim.get();
    const QByteArray part = "2026-12-01T08:00:00.000+00:00,20261201T080000Z-00c0ffee,7,\"Be";
    bool takenOff = false;
    QByteArray written;
    const QByteArray out = Drive(cli, 15000, [&](const QByteArray &out) {
        if (takenOff || !out.contains("servo 1 of 2:"))
            return;
        takenOff = true;
        written = Read("log.csv");
        QFile log(folder.filePath("log.csv"));
        ASSERT_TRUE(log.open(QIODevice::Append));
        log.write(part);
        log.close();
        line->SetConnected(false);
        line->After(std::chrono::milliseconds(500), [line] { // the next servo, as it came
            line->SetSetting(SimSetting);
            line->SetConnected(true);
        });
    });
    const TRun run = Finish(cli);
    EXPECT_EQ(run.exit, 0) << run.err.toStdString() << out.toStdString();
    EXPECT_TRUE(run.err.contains("its last 61 bytes were moved to")) << run.err.toStdString();
    EXPECT_EQ(Read("log.csv.part"), part);
    const QByteArray after = Read("log.csv");
    ASSERT_TRUE(after.startsWith(written)) << after.toStdString();
    const QList<QByteArray> added = after.mid(written.size()).split('\n');
    ASSERT_EQ(added.size(), 2) << after.toStdString();
    EXPECT_TRUE(added[0].contains(",2,\"\",\"\",\"\",")) << added[0].toStdString();
    EXPECT_EQ(added[0].count(','), LogHeader().count(','));
}

// Quiet says nothing on success: a servo that passes goes into the record alone, while one that
// fails is told with the tally, as the operator must act on it.
TEST_F(Cli, AQuietBatchTellsOnlyWhatFailed) {
    const struct {
        const char *name;
        Fault fault;
        int exit;
        const char *out; // a pattern
    } rows[] = {
        {"a pass", Fault::None, 0, "^$"},
        {"a servo that keeps its setting", Fault::KeepsSetting, 1,
         "^servo 1 of 1: FAIL: PulseStretch: wrote 3, servo holds [^\\n]*\\n0 passed, 1 "
         "failed\\n$"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        StartSim();
        sim->SetFault(r.fault);
        QFile::remove(folder.filePath("log.csv"));
        const TRun run = RunCli({"batch", "-q", "-p", "PORT", "DIR/setting.txt", "--count", "1",
                                 "--log", "DIR/log.csv"});
        EXPECT_EQ(run.exit, r.exit) << run.err.toStdString();
        EXPECT_TRUE(QRegularExpression(r.out).match(QString::fromUtf8(run.out)).hasMatch())
            << run.out.toStdString();
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(LogRows(Read("log.csv")).size(), 2);
    }
}

// Every servo put on gets a row of its own, and no row speaks of two, however the servos come
// and go: one put on while the last was being taken off, or while the last one's exchange was
// still waited out, or in its place during its read-back; and a connector that parts for
// longer than the settle time gives its servo no second frame.
TEST_F(Cli, EveryServoPutOnGetsOneRowAndNoRowSpeaksOfTwo) {
    using std::chrono::milliseconds;
    const QByteArray before1 = ",2,3,7,4,2,9,15,1850,1150,", other = "1,2,5,3,1,4,30,2000,1000",
                     written = "3,1,8,5,1,2,20,1900,1100";
    const auto otherOn = [](ServoSim *line) {
        line->SetSetting(OtherSetting);
        line->SetConnected(true);
    };
    const struct {
        const char *name;
        QStringList options;
        bool partOnFrame; // the connector parts as the program frame begins, else after a pass
        std::function<void(ServoSim *)> then; // what the line does next
        int frames;                           // program frames the line saw
        std::vector<QByteArray> rowsHave;     // a text each row after the header holds
        QByteArray outHas;
    } rows[] = {
        {"another servo put on inside the settle time",
         {"--settle", "1000"},
         false,
         [&](ServoSim *line) { line->After(milliseconds(300), [=] { otherOn(line); }); },
         2,
         {before1 + written, "," + other + "," + written},
         "servo 2 of 2: pass\n"},
        {"another servo put on while the last one's read-back is waited out",
         {"--timeout", "1000"},
         true,
         [&](ServoSim *line) { line->After(milliseconds(1500), [=] { otherOn(line); }); },
         2,
         {before1 + ",,,,,,,,", "," + other + "," + written},
         "servo 2 of 2: pass\n"},
        {"another servo answering the read-back in the place of the last",
         {"--timeout", "1000"},
         true,
         [&](ServoSim *line) { line->After(milliseconds(300), [=] { otherOn(line); }); },
         2,
         {"another servo answered", "," + other + "," + written},
         "servo 2 of 2: pass\n"},
        {"a connector apart, in contact for a moment, apart again",
         {"--settle", "300"},
         false,
         [](ServoSim *line) {
             line->After(milliseconds(200), [line] { line->SetConnected(true); });
             line->After(milliseconds(220), [line] { line->SetConnected(false); });
             line->After(milliseconds(420), [line] { line->SetConnected(true); });
         },
         1,
         {before1 + written},
         ""},
        {"a connector apart for longer than the settle time",
         {"--settle", "300"},
         false,
         [](ServoSim *line) {
             line->After(milliseconds(700), [line] { line->SetConnected(true); });
         },
         1,
         {before1 + written},
         "servo 2 of 2: the servo on the line holds the setting just programmed and came back "
         "within 2 s: taken for the last servo put back, so it is not programmed again; take it "
         "off\n"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        StartSim();
        sim->SetPaced(true);
        QFile::remove(folder.filePath("log.csv"));
        ServoSim *const line = sim.get();
        // The observer is called with a copy of itself: what it has done is kept out here.
        const auto frameSeen = std::make_shared<std::atomic<bool>>(false);
        if (r.partOnFrame)
            sim->SetReceiveObserver([line, &r, frameSeen](const servosim::Bytes &bytes) {
                if (std::count(bytes.begin(), bytes.end(), 0xD5) > 0 &&
                    !frameSeen->exchange(true)) {
                    line->SetConnected(false);
                    r.then(line);
                }
            });
        QProcess cli;
        Start(cli, QStringList{"batch", "-p", "PORT", "DIR/setting.txt", "--count", "2", "--log",
                               "DIR/log.csv"} +
                       r.options);
        bool parted = r.partOnFrame;
        // A servo that is the same one back leaves the batch waiting for the next: it is ended
        // after a while.
        const QByteArray out = Drive(cli, r.frames == 1 ? 5000 : 20000, [&](const QByteArray &so) {
            if (!parted && so.contains("servo 1 of 2: pass")) {
                parted = true;
                line->SetConnected(false);
                r.then(line);
            }
        });
        const TRun run = Finish(cli);
        EXPECT_TRUE((out + run.out).contains(r.outHas)) << (out + run.out).toStdString();
        EXPECT_EQ(ProgramFrames(sim->Received()), r.frames);
        const QList<QByteArray> log = LogRows(Read("log.csv"));
        ASSERT_EQ(log.size(), qsizetype(r.rowsHave.size()) + 1) << Read("log.csv").toStdString();
        for (std::size_t i = 0; i < r.rowsHave.size(); ++i)
            EXPECT_TRUE(log[qsizetype(i) + 1].contains(r.rowsHave[i]))
                << log[qsizetype(i) + 1].toStdString();
    }
}
