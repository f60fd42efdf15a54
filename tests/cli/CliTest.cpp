// dravin-cli run as a process against servo-sim on a pseudo-terminal: each command line with
// each kind of device, its output and its exit status; help, the port from the environment and
// a setting copied from one servo to another.
#include "CliFixture.h"
#include "PortHolder.h"

#include <QFileInfo>
#include <map>

namespace {
// The kinds of line a row of EveryCommandWithEveryKindOfDevice puts behind the port. Silent,
// KeepsSetting, CutShort and Slow each set a fault on the simulated servo. Busy and HeldOpen start
// a holder before the command runs. The two Controller kinds make the sim a controller, which
// sends once the command waits for input.
enum class Device {
    Good,
    Silent,
    KeepsSetting,
    CutShort,
    Slow,
    Busy,
    HeldOpen, // by another program, without a lock
    ControllerFrame,
    ControllerAsks
};
} // namespace

// Each row runs one command line against a sim started for it and checks the exit status, standard
// output, a part of standard error and the setting the sim holds afterwards. Files the rows write
// under DIR stay in the folder across rows, so those are read only once all rows have run.
TEST_F(Cli, EveryCommandWithEveryKindOfDevice) {
    // What erase is expected to leave on the servo.
    const servosim::Block factory = servosim::FactorySetting();
    // What each program row that succeeds leaves on the servo. The JSON rows that succeed give
    // Damping 1, DeadBandWidth 5, Limit 20, LowerEnd 1100, ProtectionTimer 2, PulseStretch 3,
    // Punch 8, Speed 1 and UpperEnd 1900, and they expect this same block.
    const servosim::Block fromFile = {0x5A, 3, 1, 8, 5, 1, 2, 0, 0x07, 0x6C, 0x04, 0x4C};
    // Exit statuses as the rows use them: 0 done; 1 a setting that differs or an answer cut short;
    // 2 a usage or file error; 3 a port busy, held or not a serial device; 4 no answer or too slow
    // a one. For example, "where two values differ" writes 2 3 8 4 2 9 1900 1100 to a servo
    // holding 2 3 7 4 2 9 1850 1150, so only Punch (8 against 7) and Limit (20 against 15) differ.
    // Limit and the ends move by 10 together: 15 gives 1850/1150, 20 gives 1900/1100, and 21 needs
    // 1910/1090.
    const struct {
        const char *name;
        Device device;
        QStringList args;
        QByteArray input;
        int exit;
        // An empty string, as "", demands that nothing at all reach standard output. {} leaves the
        // field null and standard output unchecked.
        QByteArray out;               // the whole standard output, when not null
        // Any standard error contains the empty string, so "" checks nothing here.
        const char *errHas;           // part of standard error
        // Checked on every row, failing ones included: a row that must not write has to leave
        // SimSetting in place.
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
        {"read to a dangling link: its file is made",
         Device::Good,
         {"read", "--port", "PORT", "--output", "DIR/dangling"},
         {},
         0,
         "",
         "",
         &SimSetting},
        {"read an answer cut short",
         Device::CutShort,
         {"read", "--port", "PORT", "--timeout", "500"},
         {},
         1,
         "",
         "was cut short or ran on (7 bytes)",
         &SimSetting},
        {"read busy", Device::Busy, {"read", "--port", "PORT"}, {}, 3, "", "busy", &SimSetting},
        {"program, the port held open by another program without a lock",
         Device::HeldOpen,
         {"program", "--port", "PORT", "DIR/setting.txt"},
         {},
         3,
         "",
         "busy",
         &SimSetting},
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
        {"program, the servo keeps its setting where two values differ",
         Device::KeepsSetting,
         {"program", "--port", "PORT", "-"},
         "2\r\n3\r\n8\r\n4\r\n2\r\n9\r\n1900\r\n1100\r\n",
         1,
         "Punch: wrote 8, servo holds 7\nLimit: wrote 20, servo holds 15\n",
         "dravin-cli: program: 2 of 7 values differ after programming\n",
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
         "dravin-cli: program: Nothing came back on ",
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
         "dravin-cli: erase: 7 of 7 values differ after erasing\n",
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
        {"program from the JSON that read writes",
         Device::Good,
         {"program", "--port", "PORT", "-"},
         R"({"Damping":1,"DeadBandWidth":5,"Limit":20,"LowerEnd":1100,"ProtectionTimer":2,)"
         R"("PulseStretch":3,"Punch":8,"Speed":1,"UpperEnd":1900})",
         0,
         "",
         "done and verified",
         &fromFile},
        {"program a JSON saved with a byte order mark",
         Device::Good,
         {"program", "--port", "PORT", "-"},
         "\xEF\xBB\xBF"
         R"({"Damping":1,"DeadBandWidth":5,"Limit":20,"LowerEnd":1100,"ProtectionTimer":2,)"
         R"("PulseStretch":3,"Punch":8,"Speed":1,"UpperEnd":1900})",
         0,
         "",
         "done and verified",
         &fromFile},
        {"program a JSON whose Limit is not its end points",
         Device::Good,
         {"program", "--port", "PORT", "-"},
         R"({"Damping":1,"DeadBandWidth":5,"Limit":21,"LowerEnd":1100,"ProtectionTimer":2,)"
         R"("PulseStretch":3,"Punch":8,"Speed":1,"UpperEnd":1900})",
         2,
         "",
         "Limit 21 needs UpperEnd 1910 and LowerEnd 1090 (the file has 1900 and 1100)",
         &SimSetting},
        {"program a JSON whose Limit is out of range",
         Device::Good,
         {"program", "--port", "PORT", "-"},
         R"({"Damping":1,"DeadBandWidth":5,"Limit":60,"LowerEnd":1100,"ProtectionTimer":2,)"
         R"("PulseStretch":3,"Punch":8,"Speed":1,"UpperEnd":1900})",
         2,
         "",
         "Limit 60 is outside 0 to 50",
         &SimSetting},
        {"program a JSON with a key given twice, once spelt with an escape",
         Device::Good,
         {"program", "--port", "PORT", "-"},
         R"({"Damping":1,"DeadBandWidth":5,"Limit":20,"LowerEnd":1100,"ProtectionTimer":2,)"
         R"("PulseStretch":3,"Punch":8,"Speed":1,"UpperEnd":1900,"Pun\u0063h":1})",
         2,
         "",
         "\"Punch\" is given twice",
         &SimSetting},
        {"program a JSON with an unknown key",
         Device::Good,
         {"program", "--port", "PORT", "-"},
         R"({"Damping":1,"DeadBandWidth":5,"Limit":20,"LowerEnd":1100,"ProtectionTimer":2,)"
         R"("PulseStretch":3,"Punch":8,"Speed":1,"Speeed":1,"UpperEnd":1900})",
         2,
         "",
         "unknown key \"Speeed\"",
         &SimSetting},
        {"program a line with control bytes: shown escaped",
         Device::Good,
         {"program", "--port", "PORT", "-"},
         QByteArray("1\r\n1\r\n5\0\x1b[2J\r\r\n1\r\n", 16),
         2,
         "",
         R"(line 3: Punch is not a number: "5\x00\x1B[2J\r")",
         &SimSetting},
        {"program a number too large for any value",
         Device::Good,
         {"program", "--port", "PORT", "-"},
         "1\r\n1\r\n99999999999\r\n",
         2,
         "",
         "line 3: Punch 99999999999 is outside 1 to 10",
         &SimSetting},
        {"program from an empty standard input",
         Device::Good,
         {"program", "--port", "PORT", "-"},
         {},
         2,
         "",
         "standard input is empty",
         &SimSetting},
        {"a time-out shorter than the answer takes on the line",
         Device::Good,
         {"read", "--port", "PORT", "--timeout", "100"},
         {},
         2,
         "",
         "from 142 to 600000",
         &SimSetting},
        {"a program time-out below what a healthy servo meets",
         Device::Good,
         {"program", "--port", "PORT", "DIR/setting.txt", "--timeout", "149"},
         {},
         2,
         "",
         "from 150 to 600000 (program's answer takes 125 ms on the line",
         &SimSetting},
        {"read, a servo that answers slowly",
         Device::Slow,
         {"read", "--port", "PORT", "--timeout", "300"},
         {},
         4,
         "",
         "answers slowly.\nCheck its power supply; a longer --timeout waits for it.",
         &SimSetting},
        {"a time-out with a sign",
         Device::Good,
         {"read", "--port", "PORT", "--timeout", "+1000"},
         {},
         2,
         "",
         "--timeout is a number",
         &SimSetting},
        {"an option given twice",
         Device::Good,
         {"read", "--port", "PORT", "-p", "COM1"},
         {},
         2,
         "",
         "--port is given twice",
         &SimSetting},
        {"a folder as the port",
         Device::Good,
         {"read", "--port", "DIR"},
         {},
         3,
         "",
         "not a serial device",
         &SimSetting},
        {"read with its trace on standard error",
         Device::Good,
         {"read", "--port", "PORT", "--trace", "-"},
         {},
         0,
         SimLines,
         "received answer: 5A 02 03 07",
         &SimSetting},
        {"a batch with its log on standard output: the messages go to standard error",
         Device::Good,
         {"batch", "--port", "PORT", "DIR/setting.txt", "--count", "1", "--log", "-"},
         {},
         0,
         {},
         "servo 1 of 1: pass\n1 passed, 0 failed\n",
         &fromFile},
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
    // A link to made.txt, which does not exist yet. The "dangling link" row writes through it, and
    // the end of the test checks both the file made and the link kept.
    ASSERT_TRUE(QFile::link(folder.filePath("made.txt"), folder.filePath("dangling")));
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        // Only the two controller kinds make the sim a controller; all other kinds start it as a
        // servo.
        const bool controller =
            r.device == Device::ControllerFrame || r.device == Device::ControllerAsks;
        StartSim(controller ? Role::Controller : Role::Servo);
        // Devices not in this map (Good, Busy, HeldOpen and the two controller kinds) run with no
        // fault set.
        const std::map<Device, Fault> faults = {{Device::Silent, Fault::Silence},
                                                {Device::KeepsSetting, Fault::KeepsSetting},
                                                {Device::CutShort, Fault::ShortAnswer},
                                                {Device::Slow, Fault::SlowBytes}};
        // Only Slow gets 60 as the second argument; the other faults pass -1.
        if (faults.count(r.device))
            sim->SetFault(faults.at(r.device), r.device == Device::Slow ? 60 : -1);
        QProcess holder;
        // The holder takes the port before the command starts, so the command finds it taken. Such
        // rows expect exit 3, "busy", the holder's PID in standard error and nothing sent on the
        // line.
        if (r.device == Device::Busy) {
            ASSERT_TRUE(HoldPort(holder, port));
        }
        if (r.device == Device::HeldOpen) {
            // Holds the line open without a lock; the row still expects the same refusal as a
            // locked port.
            ASSERT_TRUE(HoldPortOpen(holder, port));
        }
        QProcess cli;
        // r.input becomes the command's standard input, which the rows that program from "-" read.
        Start(cli, r.args, r.input);
        if (r.device == Device::ControllerFrame || r.device == Device::ControllerAsks) {
            WaitUntilWaitingForInput(cli); // its port is open and purged: a frame now is heard
            // ControllerFrame sends a whole frame of SimSetting, which read must print as
            // SimLines. ControllerAsks sends the single byte 0xC5, the byte the trace shows as the
            // Read request, and program answers it with the file's setting.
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
        // The controller's frame is acknowledged by the single byte 0x06 and nothing more.
        if (r.device == Device::ControllerFrame) {
            EXPECT_TRUE(sim->WaitReceived(1, 1000));
            EXPECT_EQ(sim->Received(), servosim::Bytes{0x06});
        }
        if (r.device == Device::ControllerAsks) { // the file's setting, as the controller's frame
            const servosim::Bytes frame = ServoSim::ControllerFrame(fromFile);
            // What reaches the controller is its frame of fromFile less the first byte, so the
            // wait is for frame.size() - 1 bytes.
            EXPECT_TRUE(sim->WaitReceived(frame.size() - 1, 1000));
            EXPECT_EQ(sim->Received(), servosim::Bytes(frame.begin() + 1, frame.end()));
        }
        if (r.device == Device::Busy || r.device == Device::HeldOpen) {
            // The holder, and nothing sent to a line another program listens on.
            EXPECT_TRUE(run.err.contains(
                QStringLiteral("in use by sleep (PID %1)").arg(holder.processId()).toUtf8()))
                << run.err.toStdString();
            EXPECT_TRUE(sim->Received().empty());
        }
        // With --log - the CSV log takes standard output: its header and, for --count 1, a single
        // row, hence exactly two newlines. The pass lines go to standard error instead, as errHas
        // shows.
        if (r.args.contains("--log")) {
            EXPECT_TRUE(run.out.startsWith("time,run_id,sequence,")) << run.out.toStdString();
            EXPECT_EQ(run.out.count('\n'), 2) << "the header and one row";
        }
        // Every usage error, the too-short time-outs and bad files included, must be found before
        // anything is sent.
        if (r.exit == 2) {
            EXPECT_TRUE(sim->Received().empty()) << "nothing reaches the line on a usage error";
        }
        // A slow servo's answer must be told as slow, not taken for noise.
        if (r.device == Device::Slow) {
            EXPECT_FALSE(run.err.contains("noise")) << run.err.toStdString();
        }
        // Each row's holder is ended before the next row, whether or not it was started.
        holder.kill();
        holder.waitForFinished();
    }
    // Written by the "read to a file" row; made.txt was made through the dangling link.
    EXPECT_EQ(Read("out.txt"), SimLines);
    EXPECT_EQ(Read("made.txt"), SimLines);
    EXPECT_TRUE(QFileInfo(folder.filePath("dangling")).isSymLink()) << "the link is kept";
}

// The trace file starts with a line beginning "#", then one line per event: milliseconds, a space,
// and what happened. The request C5 comes back first as an echo and only then comes the servo's
// answer. The test checks the three are told apart, in that order, with times that never go back.
TEST_F(Cli, TraceTellsTheEchoFromTheAnswer) {
    StartSim();
    const TRun run = RunCli({"read", "--port", "PORT", "--trace", "DIR/trace.txt"});
    ASSERT_EQ(run.exit, 0);
    QFile trace(folder.filePath("trace.txt"));
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = trace.readAll().split('\n');
    // The header and the three events.
    ASSERT_GE(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith("#"));
    const QByteArray kinds[] = {"sent: C5", "received echo: C5",
                                "received answer: 5A 02 03 07 04 02 09 00 07 3A 04 7E 38"};
    double last = 0;
    for (int i = 0; i < 3; ++i) {
        // parts[0] is the time. The rest of the line after it and its space is compared whole, so
        // one answer byte more or less fails.
        const QList<QByteArray> parts = lines[i + 1].split(' ');
        bool number = false;
        const double ms = parts[0].toDouble(&number);
        EXPECT_TRUE(number) << lines[i + 1].toStdString();
        EXPECT_GE(ms, last);
        last = ms;
        EXPECT_EQ(lines[i + 1].mid(parts[0].size() + 1), kinds[i]);
    }
}

// read writes JSON to a file, and program takes it back to a second sim set to OtherSetting, which
// must end up holding SimSetting.
TEST_F(Cli, ReadJsonCopiesOneServoToAnother) {
    StartSim();
    const TRun read = RunCli({"read", "-p", "PORT", "--json", "-o", "DIR/servo.json"});
    ASSERT_EQ(read.exit, 0) << read.err.toStdString();
    // With --output the JSON goes to the file only.
    EXPECT_TRUE(read.out.isEmpty()) << "--output is honoured for JSON too";
    EXPECT_TRUE(Read("servo.json").startsWith("{\"Damping\":2,"))
        << Read("servo.json").toStdString();

    // A second sim, so program is checked against a servo that did not already hold SimSetting.
    StartSim(); // another servo, on another line
    sim->SetSetting(OtherSetting);
    const TRun program = RunCli({"program", "-p", "PORT", "DIR/servo.json"});
    EXPECT_EQ(program.exit, 0) << program.err.toStdString();
    EXPECT_EQ(sim->Setting(), SimSetting);
}

// DRAVIN_PORT names the port when --port is absent. Given both, --port is used, so a nonexistent
// path in the environment does no harm; alone, that path fails with exit 3.
TEST_F(Cli, TheEnvironmentNamesThePortAndAnExplicitOneWins) {
    StartSim();
    const struct {
        const char *name;
        QString environment;
        QStringList args;
        int exit;
    } rows[] = {
        {"from DRAVIN_PORT", port, {"read"}, 0},
        {"--port wins", "/dev/nonexistent-port", {"read", "--port", port}, 0},
        {"DRAVIN_PORT names nothing", "/dev/nonexistent-port", {"read"}, 3},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        QProcess cli;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // insert replaces any DRAVIN_PORT the test itself was started with.
        environment.insert("DRAVIN_PORT", r.environment);
        cli.setProcessEnvironment(environment);
        Start(cli, r.args);
        const TRun run = Finish(cli);
        EXPECT_EQ(run.exit, r.exit) << run.err.toStdString();
        // A failing run prints nothing on standard output.
        EXPECT_EQ(run.out, r.exit == 0 ? SimLines : QByteArray());
    }
}

// Each command's help, asked as "help COMMAND" or "COMMAND --help", lists its own options and the
// common ones, and none that only another command has.
TEST_F(Cli, EachCommandHasItsOwnHelp) {
    const TRun general = RunCli({"--help"});
    ASSERT_EQ(general.exit, 0);
    const std::map<QString, QStringList> options = {
        {"ports", {"--bind", "--unbind"}},
        {"scan", {"--port", "--target", "--json"}},
        {"read", {"--port", "--target", "--output", "--json"}},
        {"program", {"--port", "--target", "--no-verify"}},
        {"erase", {"--port", "--no-verify"}},
        {"verify", {"--port"}},
        {"batch", {"--port", "--count", "--log", "--settle", "--station", "--operator", "--lot"}},
    };
    for (const auto &[command, own] : options) {
        SCOPED_TRACE(command.toStdString());
        // In the general help each command stands two spaces in on its line, with a space after.
        EXPECT_TRUE(general.out.contains("  " + command.toUtf8() + " ")) << "listed with its line";
        const TRun help = RunCli({"help", command});
        EXPECT_EQ(help.exit, 0);
        // Both ways of asking give the same help, byte for byte.
        EXPECT_EQ(RunCli({command, "--help"}).out, help.out);
        // scan refuses a trace: its help does not offer one.
        const QStringList common = command == "scan"
                                       ? QStringList{"--timeout", "--quiet"}
                                       : QStringList{"--trace", "--timeout", "--quiet"};
        for (const QString &option : own + common)
            EXPECT_TRUE(help.out.contains(option.toUtf8())) << option.toStdString();
        // So scan's help is the only one without --trace.
        EXPECT_EQ(help.out.contains("--trace"), common.contains("--trace"));
        for (const auto &[other, theirs] : options)
            for (const QString &option : theirs)
                if (!own.contains(option)) {
                    // For example, ports' help may not show "--port " though every other command
                    // offers it, and scan's help may not show batch's "--count ".
                    EXPECT_FALSE(help.out.contains(option.toUtf8() + " "))
                        << option.toStdString() << " belongs to " << other.toStdString();
                }
    }
    // An unknown command given to help is a usage error.
    EXPECT_EQ(RunCli({"help", "bogus"}).exit, 2);
}

TEST_F(Cli, AClosedStandardInputIsSaidToBeClosed) {
    StartSim();
    QProcess cli;
    // sh execs the command with standard input closed (<&-), with $0 as DRAVIN_CLI and "$@" as the
    // rest. program reading "-" then gets a read error rather than an empty input, which has a
    // message of its own; it exits 2 with nothing on the line.
    cli.start("sh", {"-c", "exec \"$0\" \"$@\" <&-", DRAVIN_CLI, "program", "-p", port, "-"});
    const TRun run = Finish(cli);
    EXPECT_EQ(run.exit, 2);
    EXPECT_TRUE(run.err.contains("cannot read standard input: Bad file descriptor"))
        << run.err.toStdString();
    EXPECT_TRUE(sim->Received().empty());
}

// The least --timeout each command takes is one a healthy servo on a paced line meets, run after
// run.
TEST_F(Cli, TheLeastTimeOutAcceptedIsMetByAHealthyServo) {
    StartSim();
    // The sim paces its bytes as a real line does, so each answer takes its real time on the line.
    sim->SetPaced(true);
    // 142 and 150 are the least values the time-out rows accept: read refuses 100 with "from 142",
    // and program refuses 149 with "from 150". verify takes read's least, and erase takes
    // program's.
    const QStringList rows[] = {
        {"read", "-p", "PORT", "--timeout", "142"},
        {"program", "-p", "PORT", "DIR/setting.txt", "--timeout", "150"},
        {"verify", "-p", "PORT", "DIR/setting.txt", "--timeout", "142"},
        {"erase", "-p", "PORT", "--timeout", "150"},
    };
    // Three rounds, so a time-out met once by chance does not pass.
    for (int round = 0; round < 3; ++round)
        for (const QStringList &args : rows) {
            SCOPED_TRACE(args.join(' ').toStdString());
            const TRun run = RunCli(args);
            EXPECT_EQ(run.exit, 0) << run.err.toStdString();
        }
}
