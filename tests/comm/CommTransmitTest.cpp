// The transmit path: chunked, queued sends, the queue limit, the transmit purge, half-duplex RTS
// switching and a worker's notification meeting a purge.
#include "CommFixture.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <sys/mman.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

using namespace comm;
using namespace std::chrono_literals;

namespace {
using CommTransmit = CommFixture;

// Keeps the calls that begin with any of the prefixes, in recorded order; rfind(prefix, 0) == 0
// tests for a prefix. The break keeps a call that matches two prefixes from being kept twice.
std::vector<std::string> callsStartingWith(const std::vector<std::string> &calls,
                                           const std::vector<std::string> &prefixes) {
    std::vector<std::string> kept;
    for (const std::string &call : calls) {
        for (const std::string &prefix : prefixes) {
            if (call.rfind(prefix, 0) == 0) {
                kept.push_back(call);
                break;
            }
        }
    }
    return kept;
}

// Byte i is i mod 251, so consecutive 2048-byte blocks differ: the second starts at 40 (2048 - 8 *
// 251), not 0, and a reordered or lost block changes what is read back.
std::string pattern(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(i % 251);
    return bytes;
}

// Aborts the test binary with a message if `body` has not returned within `limit`: a deadlock
// would otherwise only show as a time-out of the whole run.
void withinOrAbort(std::chrono::milliseconds limit, const char *what,
                   const std::function<void()> &body) {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    // The watchdog sleeps until `done` or the limit; the predicate form also covers a body that
    // finished before the watchdog began waiting.
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        if (!finished.wait_for(lock, limit, [&] { return done; })) {
            std::fprintf(stderr, "%s did not return: deadlock\n", what);
            std::abort();
        }
    });
    // The body runs on the calling thread; the watchdog only watches and aborts the whole binary
    // if the limit passes first.
    body();
    {
        std::lock_guard lock(mutex);
        done = true;
    }
    finished.notify_all();
    watchdog.join();
}

// 5000 bytes with the default 2048-byte transmit queue go out as blocks of 2048, 2048 and 904
// (5000 - 4096), written in that order. PumpUntil then gives the component's notices time to be
// handled before the counts are checked.
TEST_F(CommTransmit, SendCutsTheBytesIntoBlocksWrittenInOrder) {
    auto comm = Recorded();
    comm->Open();
    script->ClearCalls();
    const std::string data = pattern(5000);
    ASSERT_TRUE(comm->SendString(data));
    EXPECT_EQ(pty.Read(data.size(), 5s), data);
    EXPECT_EQ(callsStartingWith(script->Calls(), {"StartWrite"}),
              (std::vector<std::string>{"StartWrite 2048", "StartWrite 2048", "StartWrite 904"}));
    EXPECT_TRUE(PumpUntil([&] { return comm->PendingBlocks() == 0; }, 1s));
    EXPECT_EQ(comm->PendingBytes(), 0);
}

// On a closed port every send with bytes fails, but an empty one succeeds. On an open port a zero
// length succeeds with or without a pointer, while a null pointer with 3 bytes fails and queues
// nothing.
TEST_F(CommTransmit, EmptySendsAndClosedPorts) {
    auto comm = Recorded();
    const char byte = 'x';
    EXPECT_FALSE(comm->Send(&byte, 1));
    EXPECT_FALSE(comm->SendChar('x'));
    EXPECT_FALSE(comm->SendString("x"));
    EXPECT_TRUE(comm->SendString("")); // nothing to send is no failure, open or not

    comm->Open();
    script->ClearCalls();
    EXPECT_TRUE(comm->Send(&byte, 0));
    EXPECT_TRUE(comm->Send(nullptr, 0));
    EXPECT_TRUE(comm->SendString(""));
    EXPECT_FALSE(comm->Send(nullptr, 3)); // no bytes to copy from
    EXPECT_EQ(comm->PendingBlocks(), 0);

    // The length comes from the string, not from a terminating zero, so all four bytes go out, and
    // each send is its own block ("StartWrite 4", then "StartWrite 1").
    const std::string withZeros("a\0b\0", 4);
    EXPECT_TRUE(comm->SendString(withZeros));
    EXPECT_TRUE(comm->SendChar('\0'));
    EXPECT_EQ(pty.Read(5, 2s), withZeros + std::string(1, '\0'));
    EXPECT_EQ(callsStartingWith(script->Calls(), {"StartWrite"}),
              (std::vector<std::string>{"StartWrite 4", "StartWrite 1"}));

    comm->Close();
    EXPECT_FALSE(comm->SendString("late"));
}

TEST_F(CommTransmit, WithThirtyTwoBlocksOutstandingSendWaitsWithTheEventLoopRunning) {
    // Writes are held before opening, so no block ever finishes and the 32 single-character sends
    // fill the queue to kMaxPendingBlocks.
    script->HoldWrites(true);
    auto comm = Recorded();
    comm->Open();
    std::string sent;
    for (int i = 0; i < kMaxPendingBlocks; ++i) {
        const char c = static_cast<char>('A' + i % 26);
        sent += c;
        ASSERT_TRUE(comm->SendChar(c));
    }
    EXPECT_EQ(comm->PendingBlocks(), kMaxPendingBlocks);

    bool timerRan = false;
    // This timer can fire only if the blocked Send handles events while it waits; without that,
    // the held writes would never be released and Send would not return. The 90 ms bound leaves
    // timer slack against the 100 ms.
    QTimer::singleShot(100ms, [&] {
        timerRan = true;
        script->HoldWrites(false);
    });
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(comm->SendChar('!'));
    EXPECT_TRUE(timerRan) << "Send returned before room was made";
    EXPECT_GE(ElapsedSince(start), 90ms);
    EXPECT_EQ(pty.Read(sent.size() + 1, 3s), sent + "!");
}

TEST_F(CommTransmit, PurgeTransmitDropsEverythingNotYetWritten) {
    auto comm = Recorded();
    comm->Open();
    script->ClearCalls();
    // With nothing queued, PurgeTransmit makes exactly one platform call, with flags 0x5.
    comm->PurgeTransmit(); // nothing queued: one purge
    EXPECT_EQ(script->Calls(), std::vector<std::string>{"Purge 0x5"});

    script->HoldWrites(true);
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(comm->SendString(std::string(100, static_cast<char>('a' + i))));
    EXPECT_EQ(comm->PendingBlocks(), 10);
    // Waits for the worker's first StartWrite, so that one block is held in the middle of its
    // write when the purge comes.
    ASSERT_TRUE(
        PumpUntil([&] { return !callsStartingWith(script->Calls(), {"StartWrite"}).empty(); }, 2s));

    comm->PurgeTransmit();
    EXPECT_EQ(comm->PendingBytes(), 0);
    EXPECT_EQ(comm->PendingBlocks(), 0);
    script->HoldWrites(false);
    // After the release, nothing arrives within 200 ms and only one StartWrite exists: the held
    // write ended with ECANCELED through the txAborts ticket, and the other nine blocks never
    // started.
    EXPECT_EQ(pty.Read(1, 200ms), "") << "a purged block reached the line";
    EXPECT_EQ(callsStartingWith(script->Calls(), {"StartWrite"}).size(), 1u);

    ASSERT_TRUE(comm->SendString("after"));
    EXPECT_EQ(pty.Read(5, 2s), "after");
}

TEST_F(CommTransmit, WorkerNotificationDuringPurgeTransmitDoesNotDeadlock) {
    auto comm = Recorded();
    std::vector<int> errors;
    comm->OnError = [&](QObject *sender, int state) {
        EXPECT_EQ(sender, comm.get());
        errors.push_back(state);
    };
    comm->Open();
    // A failed write plus the scripted CE_FRAME and CE_BREAK bits make the worker raise a notice
    // that this thread must take.
    script->FailWrites(EIO);
    script->AddErrors(CE_FRAME | CE_BREAK);
    ASSERT_TRUE(comm->SendChar('x'));
    // No events are handled here: the worker now waits for this thread to take its notice.
    for (int i = 0; i < 2000 && script->TakeLineErrorsCalls() == 0; ++i)
        std::this_thread::sleep_for(1ms);
    ASSERT_GT(script->TakeLineErrorsCalls(), 0);
    // Extra margin so the worker has reached its wait for the notice before the purge begins.
    std::this_thread::sleep_for(20ms);

    withinOrAbort(5s, "PurgeTransmit", [&] { comm->PurgeTransmit(); });
    // No events are handled between the purge and this check, so the entry shows the notice was
    // taken during PurgeTransmit. Only CE_FRAME arrives, even though CE_BREAK was also added.
    EXPECT_EQ(errors, std::vector<int>{CE_FRAME}); // only the reported bits
    EXPECT_EQ(comm->PendingBlocks(), 0);
}

// Same setup as above, but Close meets the waiting notice. Even after events are handled, OnError
// never runs, so the notice is dropped.
TEST_F(CommTransmit, WorkerNotificationDuringCloseIsDroppedWithoutDeadlock) {
    auto comm = Recorded();
    int errors = 0;
    comm->OnError = [&](QObject *, int) { ++errors; };
    comm->Open();
    script->FailWrites(EIO);
    script->AddErrors(CE_OVERRUN);
    ASSERT_TRUE(comm->SendChar('x'));
    for (int i = 0; i < 2000 && script->TakeLineErrorsCalls() == 0; ++i)
        std::this_thread::sleep_for(1ms);
    ASSERT_GT(script->TakeLineErrorsCalls(), 0) << "the worker never reached its failed write";
    withinOrAbort(5s, "Close", [&] { comm->Close(); });
    QCoreApplication::processEvents();
    EXPECT_EQ(errors, 0);
}

TEST_F(CommTransmit, AWriteTheLineDoesNotTakeEndsAtTheWriteTimeOut) {
    // The device reads nothing, so the line fills up and each block's write runs out of time;
    // the rest of such a block is dropped.
    TProbeCommX comm;
    // 512 KiB with a 64 KiB transmit queue makes 8 blocks. The pty is not read until the end, so
    // the line fills and each write stops at the 150 ms transmit time-out.
    comm.SetFlowCtrl(TCommFlowCtrls::cfcNone);
    comm.SetBufLenTrans(64 * 1024);
    comm.SetTimeOutTrans(150);
    comm.Open();
    const std::string data = pattern(512 * 1024);
    ASSERT_TRUE(comm.SendString(data));
    EXPECT_EQ(comm.PendingBlocks(), 8);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(PumpUntil([&] { return comm.PendingBlocks() == 0; }, 5s));
    EXPECT_GE(ElapsedSince(start), 150ms);
    EXPECT_EQ(comm.PendingBytes(), 0);
    // The line took fewer bytes than were sent, so the rest of each timed-out block was dropped
    // rather than written later.
    EXPECT_LT(pty.Read(data.size(), 300ms).size(), data.size());
}

TEST_F(CommTransmit, PurgeTransmitAbortsAWriteWithoutTimeLimit) {
    TProbeCommX comm;
    comm.SetFlowCtrl(TCommFlowCtrls::cfcNone);
    comm.SetTimeOutTrans(0); // no limit: only a purge ends a write the line does not take
    comm.SetBufLenTrans(64 * 1024);
    comm.Open();
    ASSERT_TRUE(comm.SendString(pattern(512 * 1024)));
    // The pause lets the line fill, so a write is stuck with no time limit when the purge comes.
    std::this_thread::sleep_for(200ms);
    EXPECT_GT(comm.PendingBlocks(), 0) << "the line took everything: nothing left to abort";
    // Without the purge the write would never end; how soon it ends is the bench's figure.
    withinOrAbort(5s, "PurgeTransmit", [&] { comm.PurgeTransmit(); });
    EXPECT_EQ(comm.PendingBlocks(), 0);
    EXPECT_EQ(comm.PendingBytes(), 0);
}

// Each row sets a flow-control mode on the same open port and sends twice in quick succession.
// Half-high raises RTS before the first write and lowers it after the last, half-low does the
// reverse, and cfcNone switches nothing.
TEST_F(CommTransmit, HalfDuplexModesSwitchRtsOncePerBatch) {
    auto comm = Recorded();
    comm->Open();
    struct Row {
        TCommFlowCtrls mode;
        std::vector<std::string> calls;
    } const rows[] = {
        {TCommFlowCtrls::cfcHalfHigh,
         {"SwitchModemLine SETRTS", "StartWrite 1", "StartWrite 2", "SwitchModemLine CLRRTS"}},
        {TCommFlowCtrls::cfcHalfLow,
         {"SwitchModemLine CLRRTS", "StartWrite 1", "StartWrite 2", "SwitchModemLine SETRTS"}},
        {TCommFlowCtrls::cfcNone, {"StartWrite 1", "StartWrite 2"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(static_cast<int>(row.mode));
        comm->SetFlowCtrl(row.mode);
        script->ClearCalls();
        const auto start = std::chrono::steady_clock::now();
        // Two sends in quick succession form one batch with one switching cycle.
        ASSERT_TRUE(comm->SendString("a"));
        ASSERT_TRUE(comm->SendString("bc"));
        const auto switching = [&] {
            return callsStartingWith(script->Calls(), {"SwitchModemLine", "StartWrite"});
        };
        std::chrono::milliseconds firstWrite{};
        ASSERT_TRUE(PumpUntil(
            [&] {
                const auto calls = switching();
                // The time of the first write is taken as soon as it is seen, to check the delay
                // before the first byte goes out.
                if (firstWrite == 0ms &&
                    std::find(calls.begin(), calls.end(), "StartWrite 1") != calls.end())
                    firstWrite = ElapsedSince(start);
                return calls.size() >= row.calls.size();
            },
            2s));
        // Comparing only after this pause means an extra switch after the batch would show up as a
        // mismatch.
        std::this_thread::sleep_for(100ms); // room for a switch that should not come
        EXPECT_EQ(switching(), row.calls);
        EXPECT_EQ(pty.Read(3, 1s), "abc");
        if (row.mode != TCommFlowCtrls::cfcNone) {
            EXPECT_GE(firstWrite, 59ms); // 50 ms, the switch, one character time (9 ms)
        }
    }
}

TEST_F(CommTransmit, ABlockWithoutMemoryFailsTheSendAndNothingAfterItGoes) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers' shadow memory leaves no room for an address-space limit";
#else
    // Raising the transmit queue to INT_MAX makes the whole send one block of INT_MAX bytes.
    auto comm = Recorded();
    comm->Open();
    comm->SetBufLenTrans(INT_MAX);
    // The bytes to send are mapped but never touched: the limit below only stops a copy of them.
    const std::size_t size = INT_MAX;
    // MAP_NORESERVE and read-only untouched pages add no memory use, so only the component's copy
    // of them meets the limit below.
    void *bytes =
        ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(bytes, MAP_FAILED);
    long pages = 0;
    // The first field of /proc/self/statm is the process's total size in pages.
    std::ifstream("/proc/self/statm") >> pages;
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_AS, &before), 0);
    // room = current size in bytes plus 256 MiB (256 << 20). For example, 50000 pages of 4096
    // bytes give about 195 MiB, so the limit is about 451 MiB, far below the roughly 2 GiB copy.
    const rlim_t room = static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) +
                        (rlim_t{256} << 20);
    const rlimit tight{room, before.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_AS, &tight), 0);
    // The old limit is restored before any expectation runs, so the checks and later tests have
    // their usual address space.
    const bool sent = comm->Send(bytes, INT_MAX);
    ::setrlimit(RLIMIT_AS, &before);
    ::munmap(bytes, size);
    EXPECT_FALSE(sent) << "a block was skipped and the send reported done";
    EXPECT_EQ(comm->PendingBlocks(), 0);
#endif
}
} // namespace

// A handler of the transmit worker's own report that closes the port, purges the output or sends
// more than the queue holds returns: the worker that waits for the report to be handled is let go
// while its handler waits for it.
TEST_F(CommTransmit, AHandlerOfTheWorkersReportMayClosepurgeOrSendWithoutHanging) {
    // For each action, a one-byte transmit queue makes each byte its own block, so the 40 bytes
    // sent by the handler are 40 blocks, more than kMaxPendingBlocks.
    enum class Act { Close, Purge, SendMany };
    const struct {
        const char *name;
        Act act;
    } rows[] = {{"close", Act::Close}, {"purge", Act::Purge}, {"send 40 blocks", Act::SendMany}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        auto comm = Recorded();
        comm->SetBufLenTrans(1);
        bool handled = false, sent = false;
        comm->OnError = [&](QObject *, int) {
            // std::exchange returns the earlier value, so only the first report acts; later
            // reports return at once.
            if (std::exchange(handled, true))
                return;
            // The write failure is cleared first, so the blocks sent or left after the action can
            // be written.
            script->FailWrites(0);
            if (row.act == Act::Close)
                comm->Close();
            else if (row.act == Act::Purge)
                comm->PurgeTransmit();
            else
                sent = comm->SendString(std::string(40, 'y'));
        };
        comm->Open();
        script->FailWrites(EIO);
        script->AddErrors(CE_FRAME);
        ASSERT_TRUE(comm->SendChar('x'));
        // The handler runs from these handled events; the watchdog turns a hang inside the
        // handler's Close, purge or send into an abort with the row's name.
        withinOrAbort(10s, row.name, [&] {
            for (int i = 0; i < 5000 && !handled; ++i) {
                QCoreApplication::processEvents();
                std::this_thread::sleep_for(1ms);
            }
        });
        EXPECT_TRUE(handled);
        if (row.act == Act::SendMany) {
            EXPECT_TRUE(sent);
            // All 40 bytes reaching the line shows the handler's oversized send went through
            // rather than stalling behind the worker that was waiting for it.
            EXPECT_EQ(pty.Read(40, 3s), std::string(40, 'y'));
        }
        if (row.act == Act::Close) {
            EXPECT_FALSE(comm->IsOpen());
        }
        // Each row closes its component before the next row builds a new one; in the close row the
        // port is already closed.
        comm->Close();
    }
}
