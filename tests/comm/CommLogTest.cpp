// Platform failures the component goes on without are logged under "dravin.comm" when the
// logging rules ask for it, and stay silent otherwise.
#include "ComPorts.h"
#include "CommFixture.h"
#include "LogCapture.h"

#include <QElapsedTimer>
#include <QThread>
#include <cerrno>
#include <string>

namespace {
using CommLog = CommFixture;

TEST_F(CommLog, IgnoredFailuresAndAFailedOpenAreLoggedOnlyWhenAskedFor) {
    const std::string portPath = ComPortPath(1);
    const std::string missing = folder.Path("missing");
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "dravin.comm.debug=true" : "default rules");
        TLogCapture log("dravin.comm", on ? "dravin.comm.debug=true" : "");
        auto comm = Recorded();
        script->FailPurges(EIO);
        comm->Open(); // the purges at open fail: the port opens all the same
        EXPECT_TRUE(comm->IsOpen());
        comm->PurgeReceive();
        script->FailPurges(0);
        script->FailWrites(EIO);
        comm->Send("x", 1); // the transmit worker's write fails, and it goes on
        const std::string writeFailed = "writing failed on " + portPath + ": Input/output error";
        QElapsedTimer waited;
        waited.start();
        while (on && !log.Has(writeFailed + " (errno 5)") && waited.elapsed() < 3000)
            QThread::msleep(5);
        script->FailWrites(0);
        comm->Close();
        comm->SetPortPath(missing);
        EXPECT_THROW(comm->Open(), ECommError);

        if (!on) {
            EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
            continue;
        }
        const std::string cause = ": Input/output error (errno 5)";
        EXPECT_TRUE(log.Has("purging the output failed on " + portPath + cause));
        EXPECT_TRUE(log.Has("purging the input failed on " + portPath + cause));
        EXPECT_TRUE(log.Has("writing failed on " + portPath + cause));
        EXPECT_TRUE(log.Has("opening " + missing + " failed: No such file or directory (errno 2)"));
    }
}
} // namespace
