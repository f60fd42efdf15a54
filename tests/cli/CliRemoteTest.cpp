// dravin-cli through remote ports (rfc2217://, socket://) in front of the simulated servo: two
// independent servers (ser2net and pyserial's), a slow network, and the faults a network adds,
// each ending in time with its own words.
#include "CliFixture.h"
#include "RemoteServers.h"

#include <mutex>
#include <termios.h>

namespace {
const servosim::Block FileSetting = {0x5A, 3, 1, 8, 5, 1, 2, 0, 0x07, 0x6C, 0x04, 0x4C};

QString Address(const char *scheme, int port) {
    return QStringLiteral("%1://127.0.0.1:%2").arg(scheme).arg(port);
}
} // namespace

class CliRemote : public Cli {
protected:
    // Every line speed the servo's line had when a request reached it.
    std::vector<unsigned> WatchSpeeds() {
        std::lock_guard lock(speedsMutex);
        return speeds;
    }
    void StartWatchedSim() {
        StartSim();
        sim->SetReceiveObserver([this](const servosim::Bytes &) {
            const unsigned speed = sim->LineSpeed();
            std::lock_guard lock(speedsMutex);
            speeds.push_back(speed);
        });
    }

    std::mutex speedsMutex;
    std::vector<unsigned> speeds;
};

TEST_F(CliRemote, EveryCommandThroughEachKindOfServer) {
    enum class TServer { Ser2net, Pyserial };
    struct TCase {
        const char *what;
        const char *scheme;
        TServer server;
        const char *accepter; // ser2net's
        const char *line;     // the line settings ser2net opens the line with
        int delayMs;          // a proxy in between delaying each piece, each way
    };
    const TCase cases[] = {
        {"ser2net, RFC 2217", "rfc2217", TServer::Ser2net, "telnet(rfc2217),tcp", "9600n81", 0},
        {"ser2net, raw TCP", "socket", TServer::Ser2net, "tcp", "1200n81", 0},
        {"pyserial's RFC 2217 server", "rfc2217", TServer::Pyserial, "", "", 0},
        {"ser2net, RFC 2217, 40 ms each way", "rfc2217", TServer::Ser2net, "telnet(rfc2217),tcp",
         "9600n81", 40},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.what);
        StartWatchedSim();
        TPortServer server, proxy;
        REQUIRE_SERVER(server,
                       c.server == TServer::Ser2net
                           ? server.Ser2net(folder.path(), sim->SlavePath(), c.accepter, c.line)
                           : server.PyserialRfc2217(sim->SlavePath()));
        int serverPort = server.Port;
        if (c.delayMs > 0) {
            REQUIRE_SERVER(proxy, proxy.Helper({"proxy", QString::number(server.Port),
                                                QString::number(c.delayMs)}));
            serverPort = proxy.Port;
        }
        const QString address = Address(c.scheme, serverPort);
        port = address;

        const TRun read = RunCli({"read", "-p", "PORT"});
        EXPECT_EQ(read.exit, 0) << read.err.toStdString();
        EXPECT_EQ(read.out, SimLines);
        const TRun program = RunCli({"program", "-p", "PORT", "DIR/setting.txt"});
        EXPECT_EQ(program.exit, 0) << program.err.toStdString();
        EXPECT_EQ(sim->Setting(), FileSetting);
        const TRun verify = RunCli({"verify", "-p", "PORT", "DIR/setting.txt"});
        EXPECT_EQ(verify.exit, 0) << verify.err.toStdString();
        const TRun erase = RunCli({"erase", "-p", "PORT"});
        EXPECT_EQ(erase.exit, 0) << erase.err.toStdString();
        EXPECT_EQ(sim->Setting(), servosim::FactorySetting());
        // The port from the environment, as a production line's script gives it.
        QProcess batch;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DRAVIN_PORT", address);
        batch.setProcessEnvironment(env);
        Start(batch, {"batch", "DIR/setting.txt", "--count", "1", "--log", "DIR/log.csv"});
        const TRun batched = Finish(batch);
        EXPECT_EQ(batched.exit, 0) << batched.err.toStdString();
        EXPECT_EQ(sim->Setting(), FileSetting);

        // The RFC 2217 servers open the line at 9600 bit/s: 1200 there is the client's doing. (A
        // raw port's server sets the line itself, at 1200 in its configuration.)
        const std::vector<unsigned> seen = WatchSpeeds();
        ASSERT_FALSE(seen.empty());
        for (const unsigned speed : seen)
            EXPECT_EQ(speed, unsigned{B1200});
        sim.reset();
        speeds.clear();
    }
}

TEST_F(CliRemote, FaultsEndInTimeWithTheirOwnWords) {
    StartSim();
    struct TCase {
        const char *what;
        QString address;
        const char *word;   // in "cannot be opened (WORD)"; none: it opens, and its read says
        const char *detail; // a part of what follows, or nothing
    };
    TPortServer silent, chatter, plainTelnet, raw, nop, closer, flood;
    REQUIRE_SERVER(silent, silent.Helper({"silent"}));
    REQUIRE_SERVER(chatter, chatter.Helper({"chatter"}));
    REQUIRE_SERVER(plainTelnet,
                   plainTelnet.Ser2net(folder.path(), sim->SlavePath(), "telnet,tcp", "1200n81"));
    // The servo echoes what reaches it: our own telnet comes back from a raw port.
    REQUIRE_SERVER(raw, raw.Ser2net(folder.path(), sim->SlavePath(), "tcp", "1200n81"));
    REQUIRE_SERVER(nop, nop.Helper({"nop"}));
    REQUIRE_SERVER(closer, closer.Helper({"closer"}));
    REQUIRE_SERVER(flood, flood.Helper({"flood"}));
    const char *closedAtOnce = "closed the connection at once (it serves one client at a time, or "
                               "is still releasing the device): try again in a moment";
    const TCase cases[] = {
        {"nobody listens", Address("rfc2217", FreeTcpPort()), "connection refused", nullptr},
        {"an unknown name", "rfc2217://no-such-host.invalid:2000", "host not found", nullptr},
        {"a server that says nothing", Address("rfc2217", silent.Port), "silent server", nullptr},
        {"a server without telnet", Address("rfc2217", chatter.Port), "not telnet", nullptr},
        {"telnet without COM-PORT-OPTION", Address("rfc2217", plainTelnet.Port), "no RFC 2217",
         "telnet(rfc2217)"},
        {"a raw port whose line echoes", Address("rfc2217", raw.Port), "not telnet",
         "Use socket://"},
        {"a server that sends only IAC NOP", Address("rfc2217", nop.Port), "no RFC 2217", nullptr},
        {"a server that closes at once", Address("rfc2217", closer.Port), "connection closed",
         closedAtOnce},
        // A raw server is not waited for at the open: the read finds the close.
        {"a raw server that closes at once", Address("socket", closer.Port), nullptr, closedAtOnce},
        {"a server that floods", Address("rfc2217", flood.Port), "flooding server", nullptr},
        // A link-local address goes with its interface (lo has no fe80::1: no way there).
        {"a link-local address on an interface", "rfc2217://[fe80::1%25lo]:2000", "no route",
         nullptr},
        {"an interface this machine lacks", "rfc2217://[fe80::1%nosuch0]:2000", "no such interface",
         nullptr},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.what);
        QElapsedTimer took;
        took.start();
        const TRun run = RunCli({"read", "-p", c.address});
        EXPECT_EQ(run.exit, 3);
        if (c.word) {
            EXPECT_TRUE(run.err.contains(QByteArray("cannot be opened (") + c.word + ")"))
                << run.err.toStdString();
        }
        if (c.detail) {
            EXPECT_TRUE(run.err.contains(c.detail)) << run.err.toStdString();
        }
        // The open's own limits end it (a silent server's answer is awaited 2 s).
        EXPECT_LT(took.elapsed(), 5 * 2000);
    }
    // A malformed address is a usage error, told before anything is tried.
    const TRun bad = RunCli({"read", "-p", "rfc2217://host:70000"});
    EXPECT_EQ(bad.exit, 2);
    EXPECT_TRUE(bad.err.contains("1 to 65535")) << bad.err.toStdString();
}

TEST_F(CliRemote, ASignalWhileThePortConnectsEndsTheCommandAtOnceAndSaysSo) {
    TDeadAddress dead; // the connection would take its whole 3 s
    ASSERT_GT(dead.Port, 0);
    const QString address = Address("rfc2217", dead.Port);
    const struct {
        QStringList args;
        int signal;
        int exit;
        const char *says;
    } rows[] = {
        {{"read", "-p", address},
         SIGTERM,
         143,
         "dravin-cli: read: stopped by SIGTERM while opening the port; nothing was sent"},
        {{"scan", "-p", address},
         SIGINT,
         130,
         "dravin-cli: scan: stopped by SIGINT while probing the ports"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.args.join(' ').toStdString());
        QProcess cli;
        Start(cli, r.args);
        WaitUntilCatching(cli);
        QThread::msleep(300); // well into the connection
        QElapsedTimer stopping;
        stopping.start();
        ::kill(static_cast<pid_t>(cli.processId()), r.signal);
        ASSERT_TRUE(cli.waitForFinished(5000));
        // At once: a process ends in tens of milliseconds, a sanitizer build's in a few hundred;
        // the connection would give up only after 3 s.
        EXPECT_LT(stopping.elapsed(), 2000) << "not when the connection gives up";
        const TRun run = Finish(cli);
        EXPECT_EQ(run.exit, r.exit);
        EXPECT_TRUE(run.err.contains(r.says)) << run.err.toStdString();
    }
}

TEST_F(CliRemote, AConnectionLostInAnExchangeIsTheDeviceGone) {
    StartSim();
    sim->SetFault(Fault::Silence);
    TPortServer server;
    REQUIRE_SERVER(
        server, server.Ser2net(folder.path(), sim->SlavePath(), "telnet(rfc2217),tcp", "9600n81"));
    QProcess cli;
    Start(cli, {"read", "-p", Address("rfc2217", server.Port), "--timeout", "8000"});
    ASSERT_TRUE(sim->WaitReceived(1, 5000)); // the request is on the line, its answer awaited
    QElapsedTimer took;
    took.start();
    server.Kill();
    const TRun run = Finish(cli);
    EXPECT_LT(took.elapsed(), 2000);
    EXPECT_EQ(run.exit, 3);
    EXPECT_TRUE(run.err.contains("went away")) << run.err.toStdString();
}

// A universal controller that asks for the setting and is gone, closed or reset, before the
// answer could go out, or while it goes: the setting was not handed to it, and the command says
// so with the port's status.
TEST_F(CliRemote, AnAnswerTheControllerNeverGotIsAFailure) {
    for (const char *ending : {"close", "reset", "takes-one"}) {
        SCOPED_TRACE(ending);
        TPortServer server;
        REQUIRE_SERVER(server, server.Helper({"request", ending, "500"}));
        const TRun run =
            RunCli({"program", "--target", "controller", "-p", Address("socket", server.Port),
                    "DIR/setting.txt", "--trace", "DIR/trace.txt"});
        EXPECT_EQ(run.exit, 3) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("the line was lost before the answer was sent; the universal "
                                     "controller did not get the setting."))
            << run.err.toStdString();
        const QByteArray trace = Read("trace.txt");
        EXPECT_TRUE(trace.contains(" sent: 5A ") || trace.contains(" not sent: 5A "))
            << "the request was not answered at all:\n"
            << trace.toStdString();
        EXPECT_TRUE(trace.contains(" verdict: the line was lost before the answer was sent\n"))
            << trace.toStdString();
    }
}

namespace {
// The time a trace gives the line holding `what` (ms since the trace began); -1 when none does.
double MsBefore(const QByteArray &trace, const char *what) {
    const qsizetype at = trace.indexOf(what);
    const qsizetype start = trace.lastIndexOf('\n', at) + 1;
    return at < 0 ? -1.0 : trace.mid(start, at - start).trimmed().toDouble();
}
} // namespace

// Noise on a line without a servo is told as what it is, not as a slow servo, and the command
// ends at its time-out (the verdict waits for nothing more).
TEST_F(CliRemote, NoiseIsNoSlowAnswerAndTheReadEndsAtItsTimeOut) {
    TPortServer noise;
    REQUIRE_SERVER(noise, noise.Helper({"noise", "100"}));
    const TRun run = RunCli({"read", "-p", Address("socket", noise.Port), "--timeout", "1000",
                             "--trace", "DIR/trace.txt"});
    EXPECT_EQ(run.exit, 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("Bytes other than the request came back"))
        << run.err.toStdString();
    EXPECT_FALSE(run.err.contains("slow")) << run.err.toStdString();
    // From the request to the verdict: the time-out, and not another one of waiting out noise.
    const QByteArray trace = Read("trace.txt");
    const double sent = MsBefore(trace, " sent: C5"), judged = MsBefore(trace, " verdict: ");
    ASSERT_GE(sent, 0.0) << trace.toStdString();
    ASSERT_GE(judged, 0.0) << trace.toStdString();
    EXPECT_LT(judged - sent, 1500.0) << trace.toStdString();
}

// Noise that never leaves three character times of quiet costs a command its time-out once, not
// the time-out of waiting for quiet and then an answer's worth of noise: the exchange gives up
// within its time-out and one character time of its start, and sends nothing into the noise.
TEST_F(CliRemote, ALineThatNeverFallsQuietEndsTheCommandAtItsTimeOut) {
    const struct {
        QStringList command;
        bool sends; // a read goes out at once on a line silent since its open
    } rows[] = {
        {{"read"}, true},
        {{"program", "DIR/setting.txt"}, false},
    };
    for (const auto &[command, sends] : rows) {
        SCOPED_TRACE(command.front().toStdString());
        TPortServer noise;
        REQUIRE_SERVER(noise, noise.Helper({"noise", "0"}));
        const TRun run =
            RunCli(command + QStringList{"-p", Address("socket", noise.Port), "--timeout", "1000",
                                         "--trace", "DIR/trace.txt"});
        EXPECT_EQ(run.exit, 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("Bytes other than the request came back"))
            << run.err.toStdString();
        const QByteArray trace = Read("trace.txt");
        const double judged = MsBefore(trace, " verdict: ");
        ASSERT_GE(judged, 0.0) << trace.toStdString();
        // The time-out, one character time, and room a loaded machine keeps; the program frame
        // is not sent into the noise (it was, once the wait for quiet had run out).
        EXPECT_LT(judged, 1000.0 + 9 + 200) << trace.toStdString();
        EXPECT_EQ(trace.contains(" sent: "), sends) << trace.toStdString();
    }
}

TEST_F(CliRemote, AComNumberBoundToAnAddressIsThatRemotePort) {
    StartWatchedSim();
    TPortServer server;
    REQUIRE_SERVER(
        server, server.Ser2net(folder.path(), sim->SlavePath(), "telnet(rfc2217),tcp", "9600n81"));
    // A program folder of the test's own, where the link goes.
    QString program;
    ASSERT_NO_FATAL_FAILURE(MakeProgramFolder(program));
    const auto run = [&](const QStringList &args) {
        QProcess cli;
        cli.setProcessEnvironment(ProgramEnvironment());
        cli.setWorkingDirectory(folder.path());
        cli.start(program, args);
        return Finish(cli);
    };
    const QString address = Address("rfc2217", server.Port);
    const TRun bind = run({"ports", "--bind", "COM2", address});
    EXPECT_EQ(bind.exit, 0) << bind.err.toStdString();
    EXPECT_TRUE(bind.out.contains(("COM2 -> " + address + " (remote;").toUtf8()))
        << bind.out.toStdString();
    const TRun listed = run({"ports"});
    EXPECT_EQ(listed.exit, 0) << listed.err.toStdString();
    EXPECT_TRUE(listed.out.contains(address.toUtf8())) << listed.out.toStdString();
    EXPECT_TRUE(listed.out.contains("remote")) << listed.out.toStdString();
    const TRun read = run({"read", "-p", "COM2"});
    EXPECT_EQ(read.exit, 0) << read.err.toStdString();
    EXPECT_EQ(read.out, SimLines);
    EXPECT_FALSE(WatchSpeeds().empty());
    const TRun bad = run({"ports", "--bind", "COM3", "socket://pi:0"});
    EXPECT_EQ(bad.exit, 2);
    EXPECT_TRUE(bad.err.contains("1 to 65535")) << bad.err.toStdString();
}
