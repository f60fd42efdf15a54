// The window's serial component on a COM number bound to a remote port (ser2net in front of a
// pseudo-terminal): its receive worker wakes on what the server passes on, what it sends reaches
// the line, the line runs at the component's bit rate, and a server gone is a line gone.
#include "CommFixture.h"
#include "RemoteServers.h"

#include <QTemporaryDir>
#include <termios.h>

using namespace std::chrono_literals;

TEST(CommRemote, AComNumberBoundToAnAddressServesTheComponent) {
    TCommFolder folder;
    TPty pty;
    QTemporaryDir config;
    TPortServer server;
    REQUIRE_SERVER(
        server, server.Ser2net(config.path(), pty.SlavePath(), "telnet(rfc2217),tcp", "9600n81"));
    folder.Link(2, "rfc2217://127.0.0.1:" + std::to_string(server.Port));

    TCommX comm;
    comm.SetPortNo(2);
    comm.SetBitRate(1200);
    comm.SetFlowCtrl(TCommFlowCtrls::cfcNone);
    comm.SetTimeOutReceive(2000);
    int announced = 0;
    comm.OnReceive = [&](QObject *, int size) { announced += size; };
    comm.Open();
    ASSERT_TRUE(comm.IsOpen());
    const termios line = pty.SlaveTermios();
    EXPECT_EQ(cfgetospeed(&line), speed_t{B1200}); // ser2net opened it at 9600

    pty.Write(std::string("\x01\xFF\x02", 3));
    EXPECT_TRUE(PumpUntil([&] { return announced >= 3; }, 3s));
    char got[3] = {};
    EXPECT_EQ(comm.Receive(got, 3), 3);
    EXPECT_EQ(std::string(got, 3), std::string("\x01\xFF\x02", 3));
    EXPECT_TRUE(comm.SendString(std::string("x\xFFz", 3)));
    EXPECT_EQ(pty.Read(3, 3s), std::string("x\xFFz", 3));

    EXPECT_FALSE(comm.LineGone());
    server.Kill();
    EXPECT_TRUE(PumpUntil([&] { return comm.LineGone(); }, 3s));
    comm.Close();
}
