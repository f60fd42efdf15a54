// Timed actions: a servo put on the line and taken off it on a schedule, given through the API or
// the console's "after", as a batch run polling the line sees it.
#include "Console.h"
#include "HostPort.h"
#include "ServoSim.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <thread>

namespace servosim::test {
namespace {

// Off now, on at kOnMs, off again at kOffMs. Nothing may happen early; kLate only tells a late
// action from a lost one, generously, since the ThreadSanitizer run is slow.
constexpr double kOnMs = 400;
constexpr double kOffMs = 1500;
constexpr double kLate = 300;

struct ScheduleCase {
    const char *name;
    std::function<void(ServoSim &)> schedule;
};

void PrintTo(const ScheduleCase &c, std::ostream *os) {
    *os << c.name;
}

const ScheduleCase kSchedules[] = {
    {"Api",
     [](ServoSim &sim) {
         sim.SetFault(Fault::Silence);
         sim.After(400ms, [&sim] { sim.SetFault(Fault::None); });
         sim.After(1500ms, [&sim] { sim.SetFault(Fault::Silence); });
     }},
    {"Console",
     [](ServoSim &sim) {
         for (const char *line : {"off", "after 1500 off", "after 400 on"})
             ASSERT_EQ(RunConsoleCommand(sim, line), "ok") << line;
     }},
};

class SimSchedule : public ::testing::TestWithParam<ScheduleCase> {};

TEST_P(SimSchedule, PutsTheServoOnAndTakesItOffOnTime) {
    const ScopedRealTime realTime;
    ServoSim sim({.paced = false});
    HostPort host(sim.SlavePath());
    ASSERT_TRUE(host.IsOpen());
    const auto start = std::chrono::steady_clock::now();
    GetParam().schedule(sim);
    // Polls as a batch run does. The servo decides on a request after it was sent and before
    // the simulator reports it received, so each poll brackets that moment.
    int answered = 0;
    for (std::size_t polls = 1; MsSince(start) < kOffMs + kLate + 200; ++polls) {
        const int answeredBefore = sim.Answered();
        const double sent = MsSince(start);
        host.Write(kRead);
        ASSERT_TRUE(sim.WaitReceived(polls, 2000));
        const double seen = MsSince(start);
        if (sim.Answered() > answeredBefore) {
            ++answered;
            EXPECT_EQ(host.Read(14, 1000), Cat({kRead, ReadAnswer(FactorySetting())}));
            EXPECT_GE(seen, kOnMs) << "answered before it was put on";
            EXPECT_LT(sent, kOffMs + kLate) << "still answering long after it was taken off";
        } else {
            EXPECT_TRUE(sent < kOnMs + kLate || seen >= kOffMs)
                << "silent from " << sent << " to " << seen << " ms";
        }
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_GT(answered, 0);
}

INSTANTIATE_TEST_SUITE_P(Servo, SimSchedule, ::testing::ValuesIn(kSchedules),
                         [](const auto &info) { return std::string(info.param.name); });

// "after" checks its command when it is given, so that every console line gets its one reply
// then; a refused one leaves nothing to run later.
TEST(SimScheduleConsole, RefusesABadCommandAtOnce) {
    ServoSim sim({.paced = false});
    HostPort host(sim.SlavePath());
    ASSERT_TRUE(host.IsOpen());
    ASSERT_EQ(RunConsoleCommand(sim, "off"), "ok");
    const struct {
        const char *line;
        const char *reply;
    } refused[] = {
        {"after 0 on 5A 01", "error: usage: on [12 hex bytes]"},
        {"after 0 fault nope", "error: usage: fault NAME [N]"},
        {"after 0 bogus 1", "error: unknown command: bogus 1"},
        {"after 0 after x on", "error: usage: after MS COMMAND..."},
        {"after -5 on", "error: usage: after MS COMMAND..."},
        {"after 0", "error: usage: after MS COMMAND..."},
    };
    for (const auto &c : refused)
        EXPECT_EQ(RunConsoleCommand(sim, c.line), c.reply) << c.line;
    std::this_thread::sleep_for(100ms);
    host.Write(kRead);
    EXPECT_EQ(host.ReadUntilQuiet(), Bytes{}); // no "on" ran
}

// The worker runs a timed hang-up or re-creation itself: one that waited for the worker to take
// it as a task would wait forever.
TEST(SimScheduleConsole, RemovesAndRecreatesTheLine) {
    ServoSim sim({.paced = false});
    std::optional<HostPort> host(std::in_place, sim.SlavePath());
    ASSERT_TRUE(host->IsOpen());
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(RunConsoleCommand(sim, "after 100 hangup"), "ok");
    ASSERT_EQ(RunConsoleCommand(sim, "after 300 recreate"), "ok");
    EXPECT_TRUE(sim.LineUp());
    EXPECT_TRUE(host->WaitHangUp(2000));
    EXPECT_GE(MsSince(start), 100);
    host.reset();
    while (!sim.LineUp() && MsSince(start) < 3000)
        std::this_thread::sleep_for(10ms);
    ASSERT_TRUE(sim.LineUp());
    EXPECT_GE(MsSince(start), 300);
    HostPort again(sim.SlavePath());
    ASSERT_TRUE(again.IsOpen());
    again.Write(kRead);
    EXPECT_EQ(again.ReadUntilQuiet(), Cat({kRead, ReadAnswer(FactorySetting())}));
}

// A connector that parts cuts the answer under way and hears nothing; closed again, the servo
// answers whole. The paced line keeps the answer on its way when the connector parts.
TEST(SimConnector, APartedConnectorCutsTheAnswerAndHearsNothing) {
    ServoSim sim; // paced: the answer takes 117 ms
    HostPort host(sim.SlavePath());
    ASSERT_TRUE(host.IsOpen());
    host.Write(kRead);
    const Bytes first = host.Read(4, 1000);
    ASSERT_EQ(first, Cat({kRead, {0x5A, 0x01, 0x01}}));
    ASSERT_EQ(RunConsoleCommand(sim, "part"), "ok");
    EXPECT_LT(host.ReadUntilQuiet(100, 1000).size(), 10u) << "the rest of the answer is lost";
    host.Write(kRead);
    EXPECT_EQ(host.ReadUntilQuiet(200, 1000), Bytes{});
    EXPECT_EQ(sim.Received(), kRead) << "the device did not hear the second request";
    ASSERT_EQ(RunConsoleCommand(sim, "seat"), "ok");
    host.Write(kRead);
    EXPECT_EQ(host.Read(14, 1000), Cat({kRead, ReadAnswer(FactorySetting())}));
}

} // namespace
} // namespace servosim::test
