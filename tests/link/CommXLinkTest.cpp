// The window's link over the serial component: a line that is closed, or whose device has gone,
// takes nothing, and says so; a line quiet long enough costs no wait before a request.
#include "CommXLink.h"
#include "CommX.h"
#include "TestLine.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <thread>

TEST(CommXLink, ALineClosedOrGoneTakesNothing) {
    TPty line;
    TCommX comm;
    comm.SetPortPath(line.SlavePath());
    TCommXLink link(comm);
    EXPECT_FALSE(link.Send("\xC5")) << "the port is closed";
    comm.Open();
    EXPECT_TRUE(link.Send("\xC5"));
    EXPECT_EQ(line.Read(1, std::chrono::milliseconds(2000)), "\xC5");
    line.HangUp();
    EXPECT_FALSE(link.Send("\xC5")) << "the device has gone";
}

// The open and a byte read count as heard, as a byte waiting unread does; only a line quiet for
// the whole gap since then is taken as it is.
TEST(CommXLink, ALineQuietForTheGapCostsNoWaitAndAnythingWaitingIsDropped) {
    using namespace std::chrono_literals;
    // Long beside a busy machine's stalls, so that no wait is told apart from a whole one.
    constexpr int Gap = 1000;
    const struct {
        const char *name;
        std::string waiting; // written by the device, unread
        std::chrono::milliseconds before;
        int dropped;
        bool waits; // a whole gap at least
    } cases[] = {
        {"quiet since the open", "", 1200ms, 0, false},
        {"just opened", "", 0ms, 0, true},
        {"bytes waiting unread", "\x55\x55", 1200ms, 2, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TPty line;
        TCommX comm;
        comm.SetPortPath(line.SlavePath());
        TCommXLink link(comm);
        comm.Open();
        if (!c.waiting.empty())
            line.Write(c.waiting);
        std::this_thread::sleep_for(c.before);
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(link.DrainUntilQuiet(Gap, 10 * Gap), c.dropped);
        if (c.waits)
            EXPECT_GE(timer.elapsed(), Gap);
        else
            EXPECT_LT(timer.elapsed(), Gap) << "a line quiet for the gap waited for it again";
    }
}
