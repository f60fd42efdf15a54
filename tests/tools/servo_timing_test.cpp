// Pacing: the simulated line carries one byte per character time (10 bits), measured by the host
// from its write to the last byte, or everything at once in instant mode. The measuring thread
// runs ahead of ordinary threads where allowed, so other builds on the machine do not skew it.
#include "HostPort.h"
#include "ServoSim.h"

#include <gtest/gtest.h>

namespace servosim::test {
namespace {

struct PacedCase {
    const char *name;
    int bitRate;
    Bytes request;
    std::size_t lineBytes; // echo + answer: the byte times the exchange takes
};

void PrintTo(const PacedCase &c, std::ostream *os) {
    *os << c.name;
}

class SimPacedExchange : public ::testing::TestWithParam<PacedCase> {};

// The lower bounds are the behaviour: nothing comes early. How close the bytes come to their
// slots is the exchange bench's figure: a busy machine can hold the simulator's thread back for
// hundreds of milliseconds (more under ThreadSanitizer, which runs these too).

TEST_P(SimPacedExchange, TakesItsByteTimes) {
    const ScopedRealTime realTime;
    const PacedCase &c = GetParam();
    ServoSim sim({.paced = true, .bitRate = c.bitRate});
    HostPort host(sim.SlavePath());
    ASSERT_TRUE(host.IsOpen());
    const double byteMs = 10'000.0 / c.bitRate;
    const auto start = std::chrono::steady_clock::now();
    host.Write(c.request);
    const Bytes answer = host.Read(c.lineBytes, 3000);
    const double elapsed = MsSince(start);
    ASSERT_EQ(answer.size(), c.lineBytes);
    EXPECT_GE(elapsed, 0.97 * c.lineBytes * byteMs);
}

INSTANTIATE_TEST_SUITE_P(Servo, SimPacedExchange,
                         ::testing::Values(PacedCase{"Read1200", 1200, {kCmdRead}, 14},
                                           PacedCase{"Program1200", 1200,
                                                     Frame(kCmdWrite, FactorySetting()), 15},
                                           PacedCase{"Read2400", 2400, {kCmdRead}, 14}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(SimPacing, NoByteLeavesBeforeItsSlot) {
    const ScopedRealTime realTime;
    ServoSim sim;
    HostPort host(sim.SlavePath());
    ASSERT_TRUE(host.IsOpen());
    const auto start = std::chrono::steady_clock::now();
    host.Write({kCmdRead});
    const double byteMs = 10'000.0 / 1200;
    // Byte i (the echo first) has crossed the line i + 1 character times after the request: a
    // late wake-up may delay a byte, but none may come early or bunch up with the one before.
    for (int i = 0; i < 14; ++i) {
        ASSERT_EQ(host.Read(1, 1000).size(), 1u);
        EXPECT_GE(MsSince(start), (i + 1) * byteMs - 0.5) << "byte " << i;
    }
}

TEST(SimPacing, InstantModeAnswersAtOnce) {
    const ScopedRealTime realTime;
    ServoSim sim({.paced = false});
    HostPort host(sim.SlavePath());
    ASSERT_TRUE(host.IsOpen());
    const auto start = std::chrono::steady_clock::now();
    host.Write(Frame(kCmdWrite, FactorySetting()));
    ASSERT_EQ(host.Read(15, 2000).size(), 15u);
    EXPECT_LT(MsSince(start), 0.5 * 15 * 8.33); // a paced program exchange takes 125 ms
}

TEST(SimPacing, SetPacedSwitchesAtRunTime) {
    const ScopedRealTime realTime;
    ServoSim sim({.paced = false});
    HostPort host(sim.SlavePath());
    ASSERT_TRUE(host.IsOpen());
    sim.SetPaced(true);
    const auto start = std::chrono::steady_clock::now();
    host.Write({kCmdRead});
    ASSERT_EQ(host.Read(14, 2000).size(), 14u);
    EXPECT_GE(MsSince(start), 0.97 * 14 * 8.33);
}

TEST(SimPacing, SlowBytesSpacesTheAnswerButNotTheEcho) {
    const ScopedRealTime realTime;
    ServoSim sim({.paced = false});
    sim.SetFault(Fault::SlowBytes, 60);
    HostPort host(sim.SlavePath());
    ASSERT_TRUE(host.IsOpen());
    const auto start = std::chrono::steady_clock::now();
    host.Write({kCmdRead});
    ASSERT_EQ(host.Read(1, 1000), Bytes{kCmdRead});
    EXPECT_LT(MsSince(start), 30.0); // half an answer byte's spacing
    ASSERT_EQ(host.Read(13, 3000), ReadAnswer(FactorySetting()));
    const double elapsed = MsSince(start);
    EXPECT_GE(elapsed, 0.97 * 13 * 60);
}

TEST(SimPacing, ControllerSendIsPacedLikeTheServo) {
    const ScopedRealTime realTime;
    ServoSim sim({.role = Role::Controller});
    HostPort host(sim.SlavePath());
    ASSERT_TRUE(host.IsOpen());
    const Bytes frame = ServoSim::ControllerFrame(FactorySetting());
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(sim.ControllerSend(frame));
    ASSERT_EQ(host.Read(frame.size(), 2000), frame);
    // The first byte leaves at once, each next one a character time later.
    const double elapsed = MsSince(start);
    EXPECT_GE(elapsed, 0.97 * 13 * 8.33);
}

} // namespace
} // namespace servosim::test
