// The simulated servo's exchanges as the host sees them on the line (instant mode).
#include "HostPort.h"
#include "ServoSim.h"

#include <gtest/gtest.h>
#include <thread>

namespace servosim::test {
namespace {

const Block kUserSetting{0x5A, 0x03, 0x02, 0x0A, 0x04, 0x02, 0x07, 0x00, 0x07, 0x58, 0x04, 0x60};

Bytes Concat(Bytes a, const Bytes &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class SimServoExchange : public ::testing::Test {
protected:
    ServoSim sim{{.paced = false}};
    HostPort host{sim.SlavePath()};

    void SetUp() override { ASSERT_TRUE(host.IsOpen()); }

    // Sends bytes and returns everything the line carries back until it goes quiet.
    Bytes Exchange(const Bytes &request) {
        host.Write(request);
        return host.ReadUntilQuiet();
    }
};

TEST_F(SimServoExchange, ReadRequestIsEchoedAndAnsweredWithSettingAndChecksum) {
    EXPECT_EQ(Exchange({kCmdRead}), (Bytes{0xC5, 0x5A, 0x01, 0x01, 0x05, 0x01, 0x01, 0x05, 0x00,
                                           0x07, 0xD0, 0x03, 0xE8, 0x2A}));
    sim.SetSetting(kUserSetting);
    EXPECT_EQ(Exchange({kCmdRead}), Concat({kCmdRead}, ReadAnswer(kUserSetting)));
    EXPECT_EQ(sim.Answered(), 2);
}

TEST_F(SimServoExchange, ProgramFrameIsEchoedAcknowledgedAndStored) {
    const Bytes frame = Frame(kCmdWrite, kUserSetting);
    EXPECT_EQ(Exchange(frame), Concat(frame, {kAck}));
    EXPECT_EQ(sim.Setting(), kUserSetting);
    EXPECT_EQ(Exchange({kCmdRead}), Concat({kCmdRead}, ReadAnswer(kUserSetting)));
}

TEST_F(SimServoExchange, EraseFrameRestoresFactorySetting) {
    sim.SetSetting(kUserSetting);
    const Bytes erase = Frame(kCmdWrite, WithMode(kUserSetting, kModeErase));
    EXPECT_EQ(Exchange(erase), Concat(erase, {kAck}));
    EXPECT_EQ(sim.Setting(), FactorySetting());
}

// Acknowledging a frame it threw away would let the host report success for a setting the servo
// never took, so a damaged frame is refused.
TEST_F(SimServoExchange, FrameWithWrongChecksumIsRefusedAndNotStored) {
    const Bytes bad = Frame(kCmdWrite, kUserSetting, false);
    EXPECT_EQ(Exchange(bad), Concat(bad, {kNak}));
    EXPECT_EQ(sim.Setting(), FactorySetting());
    const Bytes badErase = Frame(kCmdWrite, WithMode(kUserSetting, kModeErase), false);
    sim.SetSetting(kUserSetting);
    EXPECT_EQ(Exchange(badErase), Concat(badErase, {kNak}));
    EXPECT_EQ(sim.Setting(), kUserSetting);
}

TEST_F(SimServoExchange, CmdReadInsideProgramFrameIsData) {
    // Bytes 0xC5 in the block and as the checksum must not start a read answer mid-frame.
    Block block = kUserSetting;
    block[7] = kCmdRead;
    block[11] = static_cast<std::uint8_t>(block[11] + kCmdRead - CheckSum(block));
    ASSERT_EQ(CheckSum(block), kCmdRead);
    const Bytes frame = Frame(kCmdWrite, block);
    EXPECT_EQ(Exchange(frame), Concat(frame, {kAck}));
    EXPECT_EQ(sim.Setting(), block);
}

TEST_F(SimServoExchange, FrameCutOffBySilenceIsDropped) {
    const Bytes frame = Frame(kCmdWrite, kUserSetting);
    const Bytes head(frame.begin(), frame.begin() + 6);
    EXPECT_EQ(Exchange(head), head); // echoed, then the host falls silent past the frame gap
    // Had the parser kept the head, this frame would complete it wrongly and be refused.
    EXPECT_EQ(Exchange(frame), Concat(frame, {kAck}));
    EXPECT_EQ(sim.Setting(), kUserSetting);
}

TEST_F(SimServoExchange, StrayBytesAreOnlyEchoed) {
    EXPECT_EQ(Exchange({0x00, 0x06, 0x5A}), (Bytes{0x00, 0x06, 0x5A}));
    EXPECT_EQ(sim.Answered(), 0);
}

TEST_F(SimServoExchange, ReceivedRecordsEveryByteUntilCleared) {
    const Bytes frame = Frame(kCmdWrite, kUserSetting);
    Exchange(frame);
    ASSERT_TRUE(sim.WaitReceived(frame.size(), 1000));
    EXPECT_EQ(sim.Received(), frame);
    sim.ClearReceived();
    Exchange({kCmdRead});
    EXPECT_TRUE(sim.WaitReceived(1, 1000));
    EXPECT_EQ(sim.Received(), Bytes{kCmdRead});
    EXPECT_FALSE(sim.WaitReceived(2, 50));
}

// The program under test closes and reopens its port; the line must survive that.
TEST_F(SimServoExchange, LineSurvivesHostClosingAndReopeningThePort) {
    host.Close();
    std::this_thread::sleep_for(100ms); // the component pauses between close and open
    HostPort again(sim.SlavePath());
    ASSERT_TRUE(again.IsOpen());
    again.Write({kCmdRead});
    EXPECT_EQ(again.ReadUntilQuiet(), Concat({kCmdRead}, ReadAnswer(FactorySetting())));
    EXPECT_TRUE(sim.LineUp());
}

} // namespace
} // namespace servosim::test
