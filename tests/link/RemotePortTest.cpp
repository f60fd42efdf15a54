// The direct link on remote ports, byte for byte: 0xFF crosses both ways whole, a server that
// applies another line setting refuses the port with the values named, and the bytes a port
// server holds are dropped by a purge. The simulated servo echoes every byte it gets.
#include "CommPort.h"
#include "PortLink.h"
#include "RemoteServers.h"
#include "ServoSim.h"

#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

namespace {
std::string Address(const char *scheme, int port) {
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(port);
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
                Address(kind == TServer::Ser2netRaw ? "socket" : "rfc2217", server.Port), link),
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

TEST(RemotePort, AServerThatAppliesAnotherBitRateRefusesThePort) {
    TPortServer server;
    REQUIRE_SERVER(server, server.Helper({"stubborn"}));
    std::unique_ptr<TPortLink> link;
    std::string refusal;
    EXPECT_EQ(TPortLink::Open(Address("rfc2217", server.Port), link, &refusal), EINVAL);
    EXPECT_FALSE(link);
    EXPECT_EQ(refusal, "the server applied 9600 bit/s where 1200 bit/s was asked for the bit rate");
}

TEST(RemotePort, APurgeDropsWhatTheServerHasSent) {
    servosim::ServoSim sim(servosim::Options{false, 1200, servosim::Role::Servo, 0});
    QTemporaryDir folder;
    TPortServer server;
    REQUIRE_SERVER(
        server, server.Ser2net(folder.path(), sim.SlavePath(), "telnet(rfc2217),tcp", "9600n81"));
    std::unique_ptr<TPortLink> link;
    ASSERT_EQ(TPortLink::Open(Address("rfc2217", server.Port), link), 0);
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
