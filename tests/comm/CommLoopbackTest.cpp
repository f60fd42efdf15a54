// On a real serial port with its outputs wired back to its inputs (TX-RX, RTS-CTS, DTR-DSR),
// named by DRAVIN_LOOPBACK_PORT (for example /dev/ttyUSB0): what a pseudo-terminal cannot show,
// the modem lines and a round trip at the line's speed. Skipped when no such port is named.
#include "CommFixture.h"

#include <cstdlib>
#include <sys/ioctl.h>

using namespace std::chrono_literals;

namespace {
TEST(CommLoopback, RoundTripAndModemLinesOnARealPort) {
    const char *device = std::getenv("DRAVIN_LOOPBACK_PORT");
    if (device == nullptr || *device == '\0')
        GTEST_SKIP() << "no loopback port: set DRAVIN_LOOPBACK_PORT to a serial device whose "
                        "TX is wired to RX (RTS to CTS, DTR to DSR)";
    TCommFolder folder;
    folder.Link(1, device);
    TProbeCommX comm;
    comm.SetBitRate(1200);
    comm.SetFlowCtrl(TCommFlowCtrls::cfcNone);
    comm.SetTimeOutReceive(1000);
    comm.Open();

    int lines = 0;
    comm.SetDtr(false);
    comm.SetRts(true);
    ASSERT_EQ(::ioctl(comm.Handle(), TIOCMGET, &lines), 0);
    EXPECT_FALSE(lines & TIOCM_DTR);
    EXPECT_TRUE(lines & TIOCM_RTS);
    EXPECT_TRUE(lines & TIOCM_CTS) << "RTS not wired to CTS?";
    comm.SetDtr(true);
    comm.SetRts(false);
    ASSERT_EQ(::ioctl(comm.Handle(), TIOCMGET, &lines), 0);
    EXPECT_TRUE(lines & TIOCM_DTR);
    EXPECT_FALSE(lines & TIOCM_RTS);

    comm.PurgeReceive();
    const std::string frame("\xC5\x01\x02\x00\x7F", 5);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(comm.SendString(frame));
    char buffer[8] = {};
    ASSERT_EQ(comm.Receive(buffer, 5), 5);
    EXPECT_EQ(std::string(buffer, 5), frame);
    EXPECT_GE(ElapsedSince(start), 40ms); // five characters at 1200 bit/s take 41.7 ms
}
} // namespace
