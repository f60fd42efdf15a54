// The command line's direct link logs why a port would not open under "dravin.link", when asked.
#include "LogCapture.h"
#include "PortLink.h"

#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

TEST(PortLink, AFailedOpenIsLoggedUnderItsOwnCategoryWhenAsked) {
    QTemporaryDir folder;
    const std::string missing = (folder.path() + "/ttyUSB9").toStdString();
    for (const char *rules : {"", "dravin.comm.debug=true", "dravin.link.debug=true"}) {
        SCOPED_TRACE(rules);
        TLogCapture log("dravin.link", rules);
        std::unique_ptr<TPortLink> link;
        EXPECT_EQ(TPortLink::Open(missing, link), ENOENT);
        EXPECT_FALSE(link);
        if (std::string(rules) == "dravin.link.debug=true")
            EXPECT_TRUE(
                log.Has("opening " + missing + " failed: No such file or directory (errno 2)"));
        else
            EXPECT_TRUE(log.Lines().empty());
    }
}
