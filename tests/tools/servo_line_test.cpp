// The line itself: links that name it, its removal (idle or in the middle of an answer) and its
// re-creation.
#include "HostPort.h"
#include "ServoSim.h"

#include <fstream>
#include <gtest/gtest.h>
#include <optional>

namespace servosim::test {
namespace {

namespace fs = std::filesystem;

// The link is made in a temporary folder. 14 bytes come back: the echoed read byte and the 13-byte
// answer.
TEST(SimLink, PointsAtTheSlaveAndCarriesAnExchange) {
    TTempFolder dir;
    ServoSim sim({.paced = false});
    const fs::path link = dir.Path() / "COM1";
    ASSERT_TRUE(sim.MakeLink(link.string()));
    EXPECT_EQ(fs::read_symlink(link), sim.SlavePath());
    HostPort host(link.string());
    ASSERT_TRUE(host.IsOpen());
    host.Write({kCmdRead});
    EXPECT_EQ(host.ReadUntilQuiet().size(), 14u);
}

// symlink_status looks at each entry itself rather than at what it points to. A symlink is
// replaced, while a regular file or a folder is refused and left as it was. A path whose parent
// folder does not exist is refused too.
TEST(SimLink, ReplacesASymlinkButNeverAFileOrFolder) {
    TTempFolder dir;
    ServoSim sim({.paced = false});
    const fs::path old = dir.Path() / "COM1";
    fs::create_symlink("/dev/null", old);
    EXPECT_TRUE(sim.MakeLink(old.string()));
    EXPECT_EQ(fs::read_symlink(old), sim.SlavePath());

    const fs::path file = dir.Path() / "COM2";
    std::ofstream(file) << "user data";
    EXPECT_FALSE(sim.MakeLink(file.string()));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    const fs::path folder = dir.Path() / "COM3";
    fs::create_directory(folder);
    EXPECT_FALSE(sim.MakeLink(folder.string()));
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(folder)));
    EXPECT_FALSE(sim.MakeLink((dir.Path() / "missing" / "COM4").string()));
}

// When the simulator is destroyed, it removes a link only if the link still points at its own
// line. The one repointed to /dev/null meanwhile is left alone.
TEST(SimLink, RemovedWithTheSimulatorUnlessSomeoneRepointedIt) {
    TTempFolder dir;
    const fs::path ours = dir.Path() / "COM1";
    const fs::path theirs = dir.Path() / "COM2";
    {
        ServoSim sim;
        ASSERT_TRUE(sim.MakeLink(ours.string()));
        ASSERT_TRUE(sim.MakeLink(theirs.string()));
        fs::remove(theirs);
        fs::create_symlink("/dev/null", theirs);
    }
    EXPECT_FALSE(fs::exists(fs::symlink_status(ours)));
    EXPECT_EQ(fs::read_symlink(theirs), "/dev/null");
}

// Once the line is hung up, its slave path no longer opens, and both ControllerSend and MakeLink
// fail.
TEST(SimHangUp, IdleLineIsSeenAsHungUpAndItsPathDisappears) {
    ServoSim sim({.paced = false});
    HostPort host(sim.SlavePath());
    ASSERT_TRUE(host.IsOpen());
    sim.HangUp();
    EXPECT_FALSE(sim.LineUp());
    EXPECT_TRUE(host.WaitHangUp(1000));
    EXPECT_FALSE(HostPort(sim.SlavePath()).IsOpen());
    EXPECT_FALSE(sim.ControllerSend({kCmdRead}));
    TTempFolder dir;
    EXPECT_FALSE(sim.MakeLink((dir.Path() / "COM1").string()));
}

// A pseudo-terminal's number goes to whoever asks next, here the second simulator: the first
// one's link must not lead to it.
TEST(SimHangUp, ALinkLeftDanglingNeverLeadsToALineMadeAfterIt) {
    // The simulator made after the hang-up may be given the same pseudo-terminal number, yet the
    // old link must still fail to open.
    TTempFolder dir;
    const fs::path link = dir.Path() / "COM1";
    ServoSim unplugged({.paced = false});
    ASSERT_TRUE(unplugged.MakeLink(link.string()));
    unplugged.HangUp();
    ServoSim next({.paced = false});
    EXPECT_FALSE(HostPort(link.string()).IsOpen()) << link << " leads to " << fs::read_symlink(link)
                                                   << "; the next line is " << next.SlavePath();
    EXPECT_TRUE(fs::is_symlink(link)) << "left dangling, as an unplugged adapter's";
}

// Runs both with and without pacing. With param 4, the host sees the echo and then the answer's
// first 4 bytes before the hang-up. seen collects every byte read while waiting.
TEST(SimHangUp, MidAnswerDeliversEchoAndKBytesThenHangsUp) {
    for (const bool paced : {false, true}) {
        SCOPED_TRACE(paced ? "paced" : "instant");
        ServoSim sim({.paced = paced});
        HostPort host(sim.SlavePath());
        ASSERT_TRUE(host.IsOpen());
        sim.SetFault(Fault::HangUpMidAnswer, 4);
        host.Write({kCmdRead});
        Bytes seen;
        EXPECT_TRUE(host.WaitHangUp(2000, &seen));
        const Bytes answer = ReadAnswer(FactorySetting());
        EXPECT_EQ(seen, Cat({kRead, Bytes(answer.begin(), answer.begin() + 4)}));
        EXPECT_FALSE(sim.LineUp());
    }
}

// A mode of 0x33 makes the stored setting differ from the factory one, so the final answer shows
// the setting survived Recreate.
TEST(SimHangUp, RecreateGivesANewLineBehindTheSameLink) {
    TTempFolder dir;
    const fs::path link = dir.Path() / "COM1";
    ServoSim sim({.paced = false});
    ASSERT_TRUE(sim.MakeLink(link.string()));
    sim.SetSetting(WithMode(FactorySetting(), 0x33));
    // Held in an optional so the port can be closed at a chosen point, before Recreate runs.
    std::optional<HostPort> host(std::in_place, link.string());
    sim.HangUp();
    ASSERT_TRUE(host->WaitHangUp(1000));
    host.reset(); // the program under test closes its dead port

    // Recreate makes a new line and points the existing link at it, as the next check confirms.
    ASSERT_TRUE(sim.Recreate());
    EXPECT_TRUE(sim.LineUp());
    EXPECT_EQ(fs::read_symlink(link), sim.SlavePath());
    HostPort again(link.string());
    ASSERT_TRUE(again.IsOpen());
    again.Write({kCmdRead});
    // The servo kept its setting; only the line was replaced.
    EXPECT_EQ(again.ReadUntilQuiet(), Cat({kRead, ReadAnswer(WithMode(FactorySetting(), 0x33))}));
}

} // namespace
} // namespace servosim::test
