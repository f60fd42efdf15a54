// Faults on demand: the exact bytes the line carries for each fault, and whether the servo kept
// the setting it was sent (instant mode).
#include "Console.h"
#include "HostPort.h"
#include "ServoSim.h"

#include <gtest/gtest.h>

namespace servosim::test {
namespace {

// Differs from the factory setting, so comparing Setting() with it shows whether a program frame
// was stored.
const Block kNew{0x5A, 0x02, 0x03, 0x07, 0x02, 0x02, 0x03, 0x00, 0x07, 0x08, 0x04, 0xB0};
const Bytes kProgram = Frame(kCmdWrite, kNew);

Bytes Head(const Bytes &bytes, std::size_t n) {
    return Bytes(bytes.begin(), bytes.begin() + n);
}

// The factory read answer with its last byte, the checksum, one higher, as the WrongChecksum fault
// sends it.
Bytes ReadWithChecksumPlusOne() {
    Bytes answer = ReadAnswer(FactorySetting());
    ++answer.back();
    return answer;
}

// A param of -1 leaves the fault's own default. The table shows the defaults: ShortAnswer sends 6
// answer bytes, WrongAck sends 0x15 and LongAnswer appends FF 00 AA.
struct FaultCase {
    const char *name;
    Fault fault;
    int param;
    Bytes request;
    Bytes line;  // everything the host reads back
    bool stored; // whether a program request changed the setting
};

const Bytes kReadAnswer = ReadAnswer(FactorySetting());

// Some cases show rules that are easy to miss. Silence drops even the echo. MissOnce ignores only
// a read: a program frame is still acknowledged and stored. A short program answer of 0 bytes
// still stores the setting. WrongAck on a read answers normally, since a read has no
// acknowledgement. Noise bytes arrive before the echo.
const FaultCase kCases[] = {
    {"NoneRead", Fault::None, -1, kRead, Cat({kRead, kReadAnswer}), false},
    {"SilenceRead", Fault::Silence, -1, kRead, {}, false},
    {"SilenceProgram", Fault::Silence, -1, kProgram, {}, false},
    {"EchoOnlyRead", Fault::EchoOnly, -1, kRead, kRead, false},
    {"EchoOnlyProgram", Fault::EchoOnly, -1, kProgram, kProgram, false},
    {"MissOnceRead", Fault::MissOnce, -1, kRead, {}, false},
    {"MissOnceProgram", Fault::MissOnce, -1, kProgram, Cat({kProgram, {kAck}}), true},
    {"ShortRead5", Fault::ShortAnswer, 5, kRead, Cat({kRead, Head(kReadAnswer, 5)}), false},
    {"ShortReadDefault", Fault::ShortAnswer, -1, kRead, Cat({kRead, Head(kReadAnswer, 6)}), false},
    {"ShortProgram0", Fault::ShortAnswer, 0, kProgram, kProgram, true},
    {"LongRead", Fault::LongAnswer, 2, kRead, Cat({kRead, kReadAnswer, {0xFF, 0x00}}), false},
    {"LongProgram", Fault::LongAnswer, -1, kProgram, Cat({kProgram, {kAck, 0xFF, 0x00, 0xAA}}),
     true},
    {"WrongChecksumRead", Fault::WrongChecksum, -1, kRead, Cat({kRead, ReadWithChecksumPlusOne()}),
     false},
    {"WrongChecksumProgram", Fault::WrongChecksum, -1, kProgram, Cat({kProgram, {kAck}}), true},
    {"WrongAckDefault", Fault::WrongAck, -1, kProgram, Cat({kProgram, {0x15}}), true},
    {"WrongAckZero", Fault::WrongAck, 0, kProgram, Cat({kProgram, {0x00}}), true},
    {"WrongAckRead", Fault::WrongAck, -1, kRead, Cat({kRead, kReadAnswer}), false},
    {"NoiseRead", Fault::Noise, 3, kRead, Cat({{0xFF, 0x00, 0xAA}, kRead, kReadAnswer}), false},
    {"NoiseProgram", Fault::Noise, 2, kProgram, Cat({{0xFF, 0x00}, kProgram, {kAck}}), true},
};

// Lets GoogleTest print a failing case by its name instead of as the struct's raw bytes.
void PrintTo(const FaultCase &c, std::ostream *os) {
    *os << c.name;
}

class SimFaultLine : public ::testing::TestWithParam<FaultCase> {};

TEST_P(SimFaultLine, CarriesExactlyTheseBytes) {
    const FaultCase &c = GetParam();
    // A fresh simulator for each case, so no fault, setting or count carries over from an earlier
    // case.
    ServoSim sim({.paced = false});
    HostPort host(sim.SlavePath());
    ASSERT_TRUE(host.IsOpen());
    sim.SetFault(c.fault, c.param);
    host.Write(c.request);
    EXPECT_EQ(host.ReadUntilQuiet(), c.line);
    EXPECT_EQ(sim.Setting(), c.stored ? kNew : FactorySetting());
    // Checked after the line has gone quiet, and in every case, including those where the servo
    // stays silent.
    ASSERT_TRUE(sim.WaitReceived(c.request.size(), 1000));
    EXPECT_EQ(sim.Received(), c.request); // the device saw the request whatever it answered
}

// Each case's name becomes its test name, so the names must be unique and usable as identifiers.
INSTANTIATE_TEST_SUITE_P(Servo, SimFaultLine, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The fault holds across exchanges until it is replaced. Answered() counts the two short answers
// and skips the silent one, giving 2, then 3 after a normal answer.
TEST(SimFaultMode, LastsUntilResetAndIsCountedOnlyWhenAnswered) {
    ServoSim sim({.paced = false});
    HostPort host(sim.SlavePath());
    ASSERT_TRUE(host.IsOpen());
    sim.SetFault(Fault::ShortAnswer, 2);
    for (int i = 0; i < 2; ++i) {
        host.Write(kRead);
        EXPECT_EQ(host.ReadUntilQuiet(), Cat({kRead, Head(kReadAnswer, 2)})) << "exchange " << i;
    }
    sim.SetFault(Fault::Silence);
    host.Write(kRead);
    EXPECT_EQ(host.ReadUntilQuiet(), Bytes{});
    EXPECT_EQ(sim.Answered(), 2);
    sim.SetFault(Fault::None);
    host.Write(kRead);
    EXPECT_EQ(host.ReadUntilQuiet(), Cat({kRead, kReadAnswer}));
    EXPECT_EQ(sim.Answered(), 3);
}

// A batch run's poll lost once: only the next read request goes unheard, and a C5 inside a
// program frame is not one.
TEST(SimFaultMode, MissOnceSkipsExactlyOneReadRequest) {
    ServoSim sim({.paced = false});
    HostPort host(sim.SlavePath());
    ASSERT_TRUE(host.IsOpen());
    ASSERT_EQ(RunConsoleCommand(sim, "fault miss-once"), "ok");
    Block withRead = kNew;
    // Frame computes the checksum over the changed block, so the frame stays valid while carrying
    // a read byte inside it.
    withRead[9] = kCmdRead;
    const Bytes program = Frame(kCmdWrite, withRead);
    host.Write(program);
    EXPECT_EQ(host.ReadUntilQuiet(), Cat({program, {kAck}}));
    host.Write(kRead);
    EXPECT_EQ(host.ReadUntilQuiet(), Bytes{});
    for (int i = 0; i < 2; ++i) {
        host.Write(kRead);
        EXPECT_EQ(host.ReadUntilQuiet(), Cat({kRead, ReadAnswer(withRead)})) << "request " << i;
    }
    // 3 counts the acknowledged program frame and the two answered reads. The missed read is not
    // counted.
    EXPECT_EQ(sim.Answered(), 3);
}

} // namespace
} // namespace servosim::test
