// The window's link over the serial component: a line that is closed, or whose device has gone,
// takes nothing, and says so.
#include "CommXLink.h"
#include "CommX.h"
#include "TestLine.h"

#include <gtest/gtest.h>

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
