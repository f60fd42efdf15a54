// The command line's direct link: it logs why a port would not open under "dravin.link", when
// asked, and it knows whether the line has said anything since it was opened.
#include "LogCapture.h"
#include "PortLink.h"
#include "TestLine.h"

#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

TEST(PortLink, AFailedOpenIsLoggedUnderItsOwnCategoryWhenAsked) {
    QTemporaryDir folder;
    // A path inside a fresh temporary folder, so it surely does not exist and the open fails with
    // ENOENT.
    const std::string missing = (folder.path() + "/ttyUSB9").toStdString();
    // With no rules or only the neighbouring "dravin.comm" debug on, nothing may be captured; only
    // "dravin.link" debug brings the failure's line out.
    for (const char *rules : {"", "dravin.comm.debug=true", "dravin.link.debug=true"}) {
        SCOPED_TRACE(rules);
        TLogCapture log("dravin.link", rules);
        std::unique_ptr<TPortLink> link;
        EXPECT_EQ(TPortLink::Open(missing, link).Errno, ENOENT);
        // A failed open leaves the out-parameter empty.
        EXPECT_FALSE(link);
        if (std::string(rules) == "dravin.link.debug=true")
            EXPECT_TRUE(
                log.Has("opening " + missing + " failed: No such file or directory (errno 2)"));
        else
            EXPECT_TRUE(log.Lines().empty());
    }
}

TEST(PortLink, KnowsWhetherTheLineHasSaidAnythingSinceItWasOpened) {
    enum class Then { Nothing, AByteTaken, AByteDropped, InputPurged };
    for (const Then then :
         {Then::Nothing, Then::AByteTaken, Then::AByteDropped, Then::InputPurged}) {
        SCOPED_TRACE(static_cast<int>(then));
        TPty line;
        std::unique_ptr<TPortLink> link;
        ASSERT_EQ(TPortLink::Open(line.SlavePath(), link).Errno, 0);
        EXPECT_TRUE(link->SilentSinceOpen());
        std::uint8_t byte = 0;
        // Only the two cases that read the line need a byte on it; the purge case purges an empty
        // input.
        if (then == Then::AByteTaken || then == Then::AByteDropped)
            line.Write("\x55");
        switch (then) {
        case Then::AByteTaken:
            EXPECT_EQ(link->Receive(&byte, 1, 1000), 1);
            break;
        case Then::AByteDropped:
            // Returns the number of bytes dropped: here the one byte written, once 25 ms pass
            // quiet within the 1 s limit.
            EXPECT_EQ(link->DrainUntilQuiet(25, 1000), 1);
            break;
        case Then::InputPurged:
            link->PurgeReceive();
            break;
        case Then::Nothing:
            EXPECT_EQ(link->Receive(&byte, 1, 30), 0);
            break;
        }
        // Only the case that neither read nor purged stays silent; even a purge of nothing ends
        // the silence.
        EXPECT_EQ(link->SilentSinceOpen(), then == Then::Nothing);
    }
}
