// What came back from each target, as dravin-cli tells it: the first line names the command, the
// port with its device and what happened, what to try follows it, the exit status goes by the
// kind, and the trace's verdict line says the same.
#include "CameBack.h"
#include "CliFixture.h"

#include <QDir>
#include <QProcessEnvironment>

TEST_F(Cli, WhatCameBackIsToldWithThePortAndItsExitStatus) {
    // COM1 is a link in the user folder: the message names the port and the device it leads to.
    const QString config = folder.filePath("config");
    const QString link = config + "/dravin/COM1";
    ASSERT_TRUE(QDir().mkpath(config + "/dravin"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", config);
    environment.remove("DRAVIN_PORT");
    for (const TCameBackRow &r : CameBackRows()) {
        SCOPED_TRACE(r.name);
        StartSim(r.role);
        ArrangeCameBack(*sim, r);
        QFile::remove(link);
        ASSERT_TRUE(QFile::link(port, link));
        const bool servo = r.role == Role::Servo;
        QProcess cli;
        cli.setProcessEnvironment(environment);
        Start(cli, {"read", "--port", "COM1", "--timeout", "300", "--trace", "DIR/trace.txt",
                    "--target", servo ? "servo" : "controller"});
        if (const servosim::Bytes frame = ControllerFrameOf(r, SimSetting); !frame.empty()) {
            WaitUntilWaitingForInput(cli); // its port is open and purged: a frame now is heard
            sim->ControllerSend(frame);
        }
        const TRun run = Finish(cli);
        EXPECT_EQ(run.exit, r.cliExit) << run.err.toStdString();
        if (*r.cliFirstLine) {
            QByteArray first = QByteArray("dravin-cli: read: ") + r.cliFirstLine;
            first.replace("PORT", "COM1 (" + port.toUtf8() + ")");
            const QByteArray firstLine = run.err.left(run.err.indexOf('\n'));
            EXPECT_TRUE(firstLine.startsWith(first)) << run.err.toStdString();
            EXPECT_TRUE(run.err.mid(firstLine.size()).contains(r.cliAdvice))
                << run.err.toStdString();
        } else {
            EXPECT_EQ(run.err, "");
            EXPECT_EQ(run.out, SimLines);
        }
        const QByteArray trace = Read("trace.txt");
        EXPECT_TRUE(trace.contains(QByteArray(" verdict: ") + r.traceVerdict + "\n"))
            << trace.toStdString();
    }
}

// Installed under any prefix, a silent line's words name the wiring page where it was installed
// with the program: share/doc/dravin/ beside its bin/.
TEST_F(Cli, ASilentLineNamesTheInstalledWiringPage) {
    ASSERT_TRUE(QDir().mkpath(folder.filePath("prefix/bin")));
    ASSERT_TRUE(QDir().mkpath(folder.filePath("prefix/share/doc/dravin")));
    Write("prefix/share/doc/dravin/wiring.md", "# Wiring\n");
    const QString program = folder.filePath("prefix/bin/dravin-cli");
    ASSERT_TRUE(QFile::copy(DRAVIN_CLI, program));
    StartSim();
    sim->SetFault(Fault::Silence);
    QProcess cli;
    cli.start(program, {"read", "-p", port, "--timeout", "300"});
    const TRun run = Finish(cli);
    EXPECT_EQ(run.exit, 4) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("see the wiring page (" +
                                 folder.filePath("prefix/share/doc/dravin/wiring.md").toUtf8() +
                                 ")"))
        << run.err.toStdString();
}
