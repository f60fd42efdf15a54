// Platform failures the component goes on without are logged under "dravin.comm" when the
// logging rules ask for it, and stay silent otherwise.
#include "ComPorts.h"
#include "CommFixture.h"
#include "LogCapture.h"

#include <QElapsedTimer>
#include <QThread>
#include <cerrno>
#include <functional>
#include <string>
#include <thread>

namespace {
using namespace std::chrono_literals;
using CommLog = CommFixture;

TEST_F(CommLog, IgnoredFailuresAndAFailedOpenAreLoggedOnlyWhenAskedFor) {
    const std::string portPath = ComPortPath(1);
    const std::string missing = folder.Path("missing");
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "dravin.comm.debug=true" : "default rules");
        TLogCapture log("dravin.comm", on ? "dravin.comm.debug=true" : "");
        auto comm = Recorded();
        // Purges fail with EIO (errno 5), so both purges at open log "Input/output error (errno
        // 5)". Open still completes and the port reports open, since the component goes on without
        // them.
        script->FailPurges(EIO);
        comm->Open(); // the purges at open fail: the port opens all the same
        EXPECT_TRUE(comm->IsOpen());
        comm->PurgeReceive();
        script->FailPurges(0);
        script->FailWrites(EIO);
        // The write runs on the transmit worker, not on this thread, so its log line comes later.
        comm->Send("x", 1); // the transmit worker's write fails, and it goes on
        const std::string writeFailed = "writing failed on " + portPath + ": Input/output error";
        QElapsedTimer waited;
        waited.start();
        // Polling for up to 3 s keeps the check from racing the worker. With logging off nothing
        // would ever appear, so there is no wait.
        while (on && !log.Has(writeFailed + " (errno 5)") && waited.elapsed() < 3000)
            QThread::msleep(5);
        script->FailWrites(0);
        comm->Close();
        // The port is closed before the missing path is opened, so this Open fails with ENOENT
        // (errno 2) and logs "opening ... failed".
        comm->SetPortPath(missing);
        EXPECT_THROW(comm->Open(), ECommError);

        if (!on) {
            // With default rules, any captured line at all fails the test, so every failure above
            // must stay silent.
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

TEST_F(CommLog, AFailedReadOrLineWaitIsLoggedWithItsCause) {
    // EPROTO gives "Protocol error (errno 71)"; each row's expected line is its own verb followed
    // by this suffix.
    const std::string failed = " failed on " + ComPortPath(1) + ": Protocol error (errno 71)";
    const struct {
        const char *name;
        std::function<void(TProbeCommX &)> act;
        std::string line;
    } rows[] = {
        {"the read's first look",
         [&](TProbeCommX &comm) {
             script->FailReads(EPROTO);
             char buffer[4];
             EXPECT_EQ(comm.Receive(buffer, 4), -1);
         },
         "reading" + failed},
        {"a read once the first bytes came",
         [&](TProbeCommX &comm) {
             pty.Write("a");
             // "a" must already be counted as received, so the failure armed next hits a later
             // read and not the first look.
             ASSERT_TRUE(PumpUntil([&] { return comm.ReceiveCount() == 1; }, 1s));
             script->FailReads(EPROTO, 1);
             std::thread late([&] {
                 std::this_thread::sleep_for(30ms);
                 pty.Write("b");
             });
             char buffer[2];
             // Receive wants two bytes but only "a" is in, so it waits. The late "b" wakes the
             // read the script fails, and Receive returns -1.
             EXPECT_EQ(comm.Receive(buffer, 2), -1);
             late.join();
         },
         "reading" + failed},
        {"the receive worker's wait for line events",
         [&](TProbeCommX &) { script->FailLineWait(EPROTO); }, "waiting for line events" + failed},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        TLogCapture log("dravin.comm", "dravin.comm.debug=true");
        script->ScriptLineEvents(true);
        auto comm = Recorded();
        // One second is long enough for Receive to still be waiting when the 30 ms late byte
        // arrives.
        comm->SetTimeOutReceive(1000);
        comm->Open();
        r.act(*comm);
        QElapsedTimer waited;
        waited.start();
        // The line-wait failure shows up on the receive worker, so the log is polled for up to 2
        // s.
        while (!log.Has(r.line) && waited.elapsed() < 2000)
            QThread::msleep(5);
        EXPECT_TRUE(log.Has(r.line)) << (log.Lines().empty() ? "" : log.Lines().back());
        script->FailReads(0);
        comm->Close();
    }
}
} // namespace
