// The universal controller role: it speaks only when told and records what the host answers.
#include "HostPort.h"
#include "ServoSim.h"

#include <gtest/gtest.h>

namespace servosim::test {
namespace {

const Block kSetting{0x5A, 0x01, 0x01, 0x05, 0x01, 0x01, 0x05, 0x00, 0x07, 0xD0, 0x03, 0xE8};

// The frame is 0xD5, the twelve block bytes and a checksum, 14 bytes in all. Passing false gives
// 0x2B where the right checksum is 0x2A, one higher.
TEST(SimControllerFrame, IsCommandBlockAndChecksum) {
    EXPECT_EQ(ServoSim::ControllerFrame(kSetting),
              (Bytes{0xD5, 0x5A, 0x01, 0x01, 0x05, 0x01, 0x01, 0x05, 0x00, 0x07, 0xD0, 0x03, 0xE8,
                     0x2A}));
    EXPECT_EQ(ServoSim::ControllerFrame(kSetting, false).back(), 0x2B);
    const Bytes erase = ServoSim::ControllerFrameWithMode(kSetting, kModeErase);
    EXPECT_EQ(erase[1], 0x00);
    EXPECT_EQ(erase[13], 0xD0); // the checksum follows the replaced mode byte
}

class SimController : public ::testing::Test {
protected:
    // Instant mode, in the controller role, so it sends only what the test tells it to send.
    ServoSim sim{{.paced = false, .role = Role::Controller}};
    HostPort host{sim.SlavePath()};

    void SetUp() override { ASSERT_TRUE(host.IsOpen()); }
};

// Read(14) matches the frame length of 1 + 12 + 1.
TEST_F(SimController, SendsItsFrameAndRecordsTheAckWithoutEcho) {
    const Bytes frame = ServoSim::ControllerFrame(kSetting);
    ASSERT_TRUE(sim.ControllerSend(frame));
    EXPECT_EQ(host.Read(14), frame);
    host.Write({kAck});
    // The host's write returns before the simulator has taken the byte, so Received() is checked
    // only once WaitReceived sees one byte.
    ASSERT_TRUE(sim.WaitReceived(1, 1000));
    EXPECT_EQ(sim.Received(), Bytes{kAck});
    EXPECT_EQ(host.ReadUntilQuiet(), Bytes{}); // no echo, no answer
}

TEST_F(SimController, SendsReadRequestAndRecordsTheSetting) {
    ASSERT_TRUE(sim.ControllerSend({kCmdRead}));
    EXPECT_EQ(host.Read(1), Bytes{kCmdRead});
    const Bytes reply = ReadAnswer(kSetting);
    host.Write(reply);
    ASSERT_TRUE(sim.WaitReceived(reply.size(), 1000));
    EXPECT_EQ(sim.Received(), reply);
    EXPECT_EQ(sim.Answered(), 0);
}

// 15 is the 14-byte program frame plus the single read byte. Every byte is recorded even though
// none is answered.
TEST_F(SimController, ServoFramesSentToItAreNotAnswered) {
    host.Write(Frame(kCmdWrite, kSetting));
    host.Write({kCmdRead});
    EXPECT_EQ(host.ReadUntilQuiet(), Bytes{});
    EXPECT_EQ(sim.Received().size(), 15u);
}

// 14 is the echoed read byte plus the 13-byte answer: twelve setting bytes and a checksum.
TEST_F(SimController, SwitchingToServoRoleStartsEchoing) {
    sim.SetRole(Role::Servo);
    host.Write({kCmdRead});
    EXPECT_EQ(host.ReadUntilQuiet().size(), 14u);
}

} // namespace
} // namespace servosim::test
