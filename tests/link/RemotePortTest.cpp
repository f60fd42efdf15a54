// The direct link on remote ports, byte for byte: 0xFF crosses both ways whole, a server that
// applies another line setting refuses the port with the values named, the bytes a port server
// holds are dropped by a purge, each setting goes out once, a server that floods the client
// with telnet is dropped before it costs memory, and what arrives is acknowledged at once. The
// simulated servo echoes every byte it gets.
#include "CommConstants.h"
#include "CommPort.h"
#include "PortLink.h"
#include "RemoteCommPort.h"
#include "RemoteServers.h"
#include "ServoSim.h"
#include "TraceLink.h"

#include <QTemporaryDir>
#include <arpa/inet.h>
#include <cerrno>
#include <fstream>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {
std::string Address(const char *scheme, int port) {
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(port);
}

// What an open of `address` in a process of its own ended with: its errno (-1: killed) and the
// process's peak resident memory. A child past 512 MB or 20 s is killed, so the test ends.
struct TChildOpen {
    int err = -1;
    long peakKb = 0;
};

long ResidentKbOf(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    long kb = 0;
    while (status >> key)
        if (key == "VmRSS:" && status >> kb)
            return kb;
    return 0;
}

TChildOpen OpenInChild(const std::string &address) {
    const pid_t child = ::fork();
    if (child == 0) {
        std::unique_ptr<TPortLink> link;
        ::_exit(TPortLink::Open(address, link).Errno & 0xFF);
    }
    TChildOpen result;
    QElapsedTimer took;
    took.start();
    for (;;) {
        int status = 0;
        rusage usage{};
        if (::wait4(child, &status, WNOHANG, &usage) == child) {
            result.peakKb = std::max(result.peakKb, usage.ru_maxrss);
            if (WIFEXITED(status))
                result.err = WEXITSTATUS(status);
            return result;
        }
        result.peakKb = std::max(result.peakKb, ResidentKbOf(child));
        if (result.peakKb > 512 * 1024 || took.elapsed() > 20000)
            ::kill(child, SIGKILL);
        QThread::msleep(10);
    }
}

// The commands an `answering` helper logged, one "COMMAND VALUE..." a line, once it has logged
// `count` of them (or 3 s passed).
std::vector<std::string> Logged(const QString &log, std::size_t count) {
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        std::ifstream in(log.toStdString());
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        if (lines.size() >= count || waited.elapsed() > 3000)
            return lines;
        QThread::msleep(20);
    }
}
} // namespace

TEST(RemotePort, FFCrossesBothWaysWhole) {
    enum class TServer { Ser2netRfc2217, Ser2netRaw, Pyserial };
    for (const TServer kind : {TServer::Ser2netRfc2217, TServer::Ser2netRaw, TServer::Pyserial}) {
        SCOPED_TRACE(static_cast<int>(kind));
        QTemporaryDir folder;
        servosim::ServoSim sim(servosim::Options{false, 1200, servosim::Role::Servo, 0});
        TPortServer server;
        REQUIRE_SERVER(
            server,
            kind == TServer::Pyserial
                ? server.PyserialRfc2217(sim.SlavePath())
                : server.Ser2net(folder.path(), sim.SlavePath(),
                                 kind == TServer::Ser2netRaw ? "tcp" : "telnet(rfc2217),tcp",
                                 "1200n81"));
        std::unique_ptr<TPortLink> link;
        ASSERT_EQ(
            TPortLink::Open(
                Address(kind == TServer::Ser2netRaw ? "socket" : "rfc2217", server.Port), link)
                .Errno,
            0);
        const std::string bytes = {'\x01', '\xFF', '\xFF', '\x02', '\xFF', '\xFA', '\xF0', '\xFF'};
        ASSERT_TRUE(link->Send(bytes));
        std::uint8_t echo[16] = {};
        EXPECT_EQ(link->Receive(echo, 8, 3000), 8);
        EXPECT_EQ(std::string(reinterpret_cast<char *>(echo), 8), bytes);
        EXPECT_EQ(link->Receive(echo, 1, 200), 0); // nothing doubled on the way
        const servosim::Bytes received = sim.Received();
        EXPECT_EQ(std::string(received.begin(), received.end()), bytes);
    }
}

TEST(RemotePort, AServerThatAppliesAnotherSettingRefusesThePortWithBothNamed) {
    const struct {
        const char *command; // as COM-PORT-OPTION numbers it, and the value the server applies
        const char *value;
        const char *refusal;
    } cases[] = {
        {"1", "9600", "the server applied 9600 bit/s where 1200 bit/s was asked for the bit rate"},
        {"2", "7", "the server applied 7 where 8 was asked for the data bits"},
        {"3", "3", "the server applied even where none was asked for the parity"},
        {"4", "3", "the server applied 1.5 stop bits where 1 stop bit was asked for the stop bits"},
        {"5", "3", "the server applied RTS/CTS where none was asked for the flow control"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.refusal);
        TPortServer server;
        REQUIRE_SERVER(server, server.Helper({"stubborn", c.command, c.value}));
        std::unique_ptr<TPortLink> link;
        const TFailure failure = TPortLink::Open(Address("rfc2217", server.Port), link);
        EXPECT_EQ(failure.Errno, EINVAL);
        EXPECT_FALSE(link);
        EXPECT_EQ(failure.Detail, c.refusal);
    }
}

TEST(RemotePort, TheOpenSendsEachSettingOnceAndOnlyTheLinesFinalState) {
    QTemporaryDir folder;
    const QString log = folder.filePath("commands");
    TPortServer server; // it waits for the client to speak first
    REQUIRE_SERVER(server, server.Helper({"answering", log, "0"}));
    std::unique_ptr<TPortLink> link;
    ASSERT_EQ(TPortLink::Open(Address("rfc2217", server.Port), link).Errno, 0);
    ASSERT_TRUE(link->Send("x"));
    // Bit rate 1200, 8 data bits, no parity, 1 stop bit, no flow control; RTS on, DTR off (never
    // on first); then the open's purge of both directions.
    EXPECT_EQ(Logged(log, 8), (std::vector<std::string>{"1 0 0 4 176", "2 8", "3 1", "4 1", "5 1",
                                                        "5 11", "5 9", "12 3"}));
}

TEST(RemotePort, ALineThatSpeaksFirstInPlainBytesIsSentNoTelnet) {
    QTemporaryDir folder;
    const QString log = folder.filePath("received");
    TPortServer server;
    REQUIRE_SERVER(server, server.Helper({"chatter", log}));
    std::unique_ptr<TPortLink> link;
    EXPECT_EQ(TPortLink::Open(Address("rfc2217", server.Port), link).Errno, EPROTO);
    link.reset();
    QThread::msleep(100); // what was sent has reached it
    QFile received(log);
    EXPECT_FALSE(received.exists() && received.size() > 0)
        << "the device on the line got our greeting";
}

TEST(RemotePort, APurgeDropsWhatWasOnItsWayUntilTheServerAcknowledgesIt) {
    QTemporaryDir folder;
    TPortServer server; // answers each purge with "stale" bytes, then its acknowledgement
    REQUIRE_SERVER(server, server.Helper({"answering", folder.filePath("log"), "0", "stale"}));
    std::unique_ptr<TPortLink> link;
    ASSERT_EQ(TPortLink::Open(Address("rfc2217", server.Port), link).Errno, 0); // it purges
    std::uint8_t got[8] = {};
    EXPECT_EQ(link->Receive(got, 5, 300), 0);
    link->PurgeReceive();
    EXPECT_EQ(link->Receive(got, 5, 300), 0);
}

// What comes after a request went out is never dropped as the line's past: the request is held
// until the purge before it is acknowledged or its window has passed.
TEST(RemotePort, AServerThatNeverAcknowledgesAPurgeIsNotWaitedForAgain) {
    TPortServer server; // its device echoes
    REQUIRE_SERVER(server, server.Helper({"deaf-to-purges"}));
    std::unique_ptr<TPortLink> link;
    ASSERT_EQ(TPortLink::Open(Address("rfc2217", server.Port), link).Errno, 0); // it purges
    std::uint8_t got[8] = {};
    std::ostringstream trace;
    TTraceLink traced(*link, trace, std::chrono::steady_clock::now());
    ASSERT_TRUE(traced.Send("abc")); // at once: the purge's acknowledgement is still awaited
    EXPECT_EQ(link->Receive(got, 3, 2000), 3);
    EXPECT_EQ(std::string(reinterpret_cast<char *>(got), 3), "abc");
    EXPECT_NE(trace.str().find("the port server did not acknowledge the purge within 500 ms"),
              std::string::npos)
        << trace.str();
    link->PurgeReceive();
    ASSERT_TRUE(link->Send("xyz"));
    EXPECT_EQ(link->Receive(got, 3, 2000), 3); // this purge drops nothing
    EXPECT_EQ(std::string(reinterpret_cast<char *>(got), 3), "xyz");
}

TEST(RemotePort, AServerThatFloodsTelnetIsDroppedBeforeItCostsMemory) {
    // Both send IAC WILL 0 IAC WONT 0 without end and read nothing; the second takes
    // COM-PORT-OPTION first, so the flood comes while the line settings are awaited.
    for (const QStringList &mode : {QStringList{"flood"}, QStringList{"flood", "comport"}}) {
        SCOPED_TRACE(mode.join(' ').toStdString());
        TPortServer server;
        REQUIRE_SERVER(server, server.Helper(mode));
        const TChildOpen open = OpenInChild(Address("rfc2217", server.Port));
        EXPECT_EQ(open.err, ENOBUFS);
        EXPECT_LT(open.peakKb, 128 * 1024);
    }
}

TEST(RemotePort, APurgeDropsWhatTheServerHasSent) {
    servosim::ServoSim sim(servosim::Options{false, 1200, servosim::Role::Servo, 0});
    QTemporaryDir folder;
    TPortServer server;
    REQUIRE_SERVER(
        server, server.Ser2net(folder.path(), sim.SlavePath(), "telnet(rfc2217),tcp", "9600n81"));
    std::unique_ptr<TPortLink> link;
    ASSERT_EQ(TPortLink::Open(Address("rfc2217", server.Port), link).Errno, 0);
    ASSERT_TRUE(link->Send("abc"));
    ASSERT_TRUE(sim.WaitReceived(3, 3000));
    EXPECT_EQ(link->DrainUntilQuiet(150, 2000), 3); // the echo arrived
    ASSERT_TRUE(link->Send("xyz"));
    ASSERT_TRUE(sim.WaitReceived(6, 3000));
    QThread::msleep(150); // the echo is in the port's queue or the socket
    link->PurgeReceive();
    std::uint8_t rest[4] = {};
    EXPECT_EQ(link->Receive(rest, 3, 300), 0);
}

TEST(RemotePort, AClosedConnectionReadsAsADeviceGone) {
    TPortServer server;
    REQUIRE_SERVER(server, server.Helper({"silent"}));
    std::unique_ptr<TCommPort> port;
    ASSERT_EQ(PosixCommPlatform()->Open(Address("socket", server.Port), port), 0);
    std::uint8_t byte = 0;
    TCommReadResult read = port->Read(&byte, 1);
    EXPECT_EQ(read.Error, EAGAIN);
    EXPECT_FALSE(read.Gone);
    server.Kill();
    bool readable = false, gone = false;
    EXPECT_EQ(port->WaitReadable(std::chrono::seconds(2), readable, gone), 0);
    EXPECT_TRUE(gone);
    read = port->Read(&byte, 1);
    EXPECT_TRUE(read.Gone);
    EXPECT_EQ(read.Count, 0u);
}

// A raw port (socket://) open on a server this test plays: `server` is its end.
void OpenOnAServerOfOurs(std::unique_ptr<TCommPort> &port, int &server) {
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof a;
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr *>(&a), sizeof a), 0);
    ASSERT_EQ(::listen(listener, 1), 0);
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr *>(&a), &size), 0);
    ASSERT_EQ(PosixCommPlatform()->Open(Address("socket", ntohs(a.sin_port)), port), 0);
    server = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    ::close(listener);
    ASSERT_GE(server, 0);
}

// A server with Nagle's algorithm on (ser2net's default) holds its next small segment until the
// last is acknowledged; a connection the kernel has put to delayed acknowledgements, as an
// exchange of requests and answers does, would hold that for up to 40 ms. After a receive the
// port's socket is back to acknowledging at once.
TEST(RemotePort, WhatArrivesIsAcknowledgedAtOnce) {
    std::unique_ptr<TCommPort> port;
    int server = -1;
    ASSERT_NO_FATAL_FAILURE(OpenOnAServerOfOurs(port, server));
    int quick = 0;
    socklen_t size = sizeof quick;
    ASSERT_EQ(::setsockopt(port->Fd(), IPPROTO_TCP, TCP_QUICKACK, &quick, size), 0);

    ASSERT_EQ(::send(server, "a", 1, MSG_NOSIGNAL), 1);
    bool readable = false, gone = false;
    ASSERT_EQ(port->WaitReadable(std::chrono::seconds(2), readable, gone), 0);
    std::uint8_t byte = 0;
    EXPECT_EQ(port->Read(&byte, 1).Count, 1u);
    ASSERT_EQ(::getsockopt(port->Fd(), IPPROTO_TCP, TCP_QUICKACK, &quick, &size), 0);
    EXPECT_EQ(quick, 1);
    ::close(server);
}

// Bytes another thread took in from the socket (the transmit worker looking at the line's errors)
// are no longer on the socket: the line watch the receive worker waits on tells of them all the
// same, at once, so the answer is not left queued until the read's deadline.
TEST(RemotePort, BytesTakenInByAnotherThreadStillWakeTheLineWatch) {
    std::unique_ptr<TCommPort> port;
    int server = -1;
    ASSERT_NO_FATAL_FAILURE(OpenOnAServerOfOurs(port, server));
    std::unique_ptr<TCommLineWatch> watch;
    ASSERT_EQ(port->WatchLine(watch), 0);
    ASSERT_EQ(::send(server, "abc", 3, MSG_NOSIGNAL), 3);
    // The other thread's turn comes first: it takes the bytes in before the watch waits.
    std::uint32_t errors = 0;
    int waiting = 0;
    for (int i = 0; i < 2000 && waiting < 3; ++i) {
        ASSERT_EQ(port->TakeLineErrors(errors, waiting), 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(waiting, 3);
    // Only a wake from outside would end a wait that missed them.
    std::thread late([&watch] {
        std::this_thread::sleep_for(std::chrono::seconds(3));
        watch->Wake();
    });
    const auto start = std::chrono::steady_clock::now();
    std::uint32_t mask = 0;
    EXPECT_EQ(watch->Wait(mask), 0);
    EXPECT_TRUE(mask & comm::EV_RXCHAR);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    late.join();
    ::close(server);
}

// Our own commands count towards a flood only while they wait unsent: a port kept open while far
// more than the 16 KiB a flooding server may leave unread go out to a server that reads them (a
// long batch purges before every request) still exchanges, and is never dropped as flooded.
TEST(RemotePort, ThousandsOfCommandsToAServerThatReadsThemAreNoFlood) {
    servosim::ServoSim sim(servosim::Options{false, 1200, servosim::Role::Servo, 0});
    QTemporaryDir folder;
    TPortServer server;
    REQUIRE_SERVER(
        server, server.Ser2net(folder.path(), sim.SlavePath(), "telnet(rfc2217),tcp", "1200n81"));
    std::unique_ptr<TPortLink> link;
    ASSERT_EQ(TPortLink::Open(Address("rfc2217", server.Port), link).Errno, 0);
    for (int i = 0; i < 4000; ++i) // 7 bytes each: 28 000 bytes of purges
        link->PurgeReceive();
    ASSERT_TRUE(link->Send("abc"));
    std::uint8_t echo[4] = {};
    EXPECT_EQ(link->Receive(echo, 3, 3000), 3);
    EXPECT_EQ(std::string(reinterpret_cast<char *>(echo), 3), "abc");
    EXPECT_FALSE(link->LineLost()) << link->LineLost().Errno;
}
