// The receive path: the blocking read and its time-out, hang-ups, purges during a read, the input
// count, and the events the receive worker's notifications turn into.
#include "CommFixture.h"
#include "ProcessUsage.h"

#include <QTimer>
#include <functional>
#include <thread>

using namespace comm;
using namespace std::chrono_literals;

namespace {
using CommReceive = CommFixture;

// CPU time the whole process (workers included) spends while `body` runs.
std::chrono::milliseconds cpuSpentIn(const std::function<void()> &body) {
    const double before = ProcessCpuSeconds();
    body();
    return std::chrono::milliseconds(static_cast<long long>((ProcessCpuSeconds() - before) * 1000));
}

TEST_F(CommReceive, ReceiveReturnsTheCountThatArrivedWithinTheTimeOut) {
    struct Row {
        const char *name;
        std::string early; // waiting before the read starts
        std::string late;  // arrives 50 ms into the read
        int size;
        int expected;
        bool waitsOutTheTimeOut;
    } const rows[] = {
        {"whole count", "", std::string(14, 'w'), 14, 14, false},
        {"short answer", "", std::string(10, 's'), 14, 10, true},
        {"nothing", "", "", 14, 0, true},
        {"waiting bytes and the rest", "12345", "6789abcde", 14, 14, false},
        {"waiting bytes and no more", "12345", "", 14, 5, true},
        {"waiting beyond the size", std::string(20, 'b'), "", 14, 14, false},
    };
    // How soon a read returns is measured by the bench; here only whether it waited for its
    // time-out, which is long enough that a busy machine cannot blur the two.
    constexpr auto timeOut = 1000ms;
    TProbeCommX comm;
    comm.SetFlowCtrl(TCommFlowCtrls::cfcNone);
    comm.SetTimeOutReceive(static_cast<int>(timeOut.count()));
    comm.Open();
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        comm.PurgeReceive();
        if (!row.early.empty()) {
            pty.Write(row.early);
            ASSERT_TRUE(PumpUntil(
                [&] { return comm.ReceiveCount() == static_cast<int>(row.early.size()); }, 1s));
        }
        if (!row.late.empty())
            QTimer::singleShot(50ms, [&] { pty.Write(row.late); });
        char buffer[32] = {};
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(comm.Receive(buffer, row.size), row.expected);
        const auto took = ElapsedSince(start);
        if (row.waitsOutTheTimeOut) {
            EXPECT_GE(took, timeOut - 10ms);
            EXPECT_LT(took, 5 * timeOut); // and it ends
        } else {
            EXPECT_LT(took, timeOut);
            if (!row.late.empty()) {
                EXPECT_GE(took, 40ms); // it did wait for the rest
            }
        }
        EXPECT_EQ(std::string(buffer, std::max(row.expected, 0)),
                  (row.early + row.late).substr(0, std::max(row.expected, 0)));
        PumpUntil([] { return false; }, 60ms); // let a late write land before the next row
    }
    // What lay beyond the size is still there for the next read.
    char rest[32] = {};
    EXPECT_EQ(comm.Receive(rest, 14), 6);
    EXPECT_EQ(comm.ReceiveCount(), 0);
}

TEST_F(CommReceive, ReceiveFailsOnAClosedPortOrWithoutABuffer) {
    TProbeCommX comm;
    char buffer[4];
    EXPECT_EQ(comm.Receive(buffer, 4), -1);
    EXPECT_EQ(comm.ReceiveCount(), 0);
    comm.PurgeReceive(); // nothing on a closed port
    comm.Open();
    EXPECT_EQ(comm.Receive(nullptr, 4), -1);
    EXPECT_EQ(comm.Receive(buffer, 0), 0);
}

TEST_F(CommReceive, HangUpOfTheOtherEndEndsAWaitingReceiveAtOnce) {
    TProbeCommX comm;
    comm.SetFlowCtrl(TCommFlowCtrls::cfcNone);
    comm.Open();
    std::chrono::steady_clock::time_point hungUp{};
    QTimer::singleShot(100ms, [&] {
        pty.Write("abc");
        hungUp = std::chrono::steady_clock::now();
        pty.HangUp();
    });
    char buffer[14];
    EXPECT_EQ(comm.Receive(buffer, 14), -1);
    // Well before the 3 s time-out; how soon is the bench's figure.
    EXPECT_LT(ElapsedSince(hungUp), 1s);
    // The line stays gone: a new read fails at once instead of spinning or waiting.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(comm.Receive(buffer, 14), -1);
    EXPECT_LT(ElapsedSince(start), 1s);
    // And no worker spins on the dead line: one that did would use the whole 300 ms.
    EXPECT_LT(cpuSpentIn([] { std::this_thread::sleep_for(300ms); }), 150ms);
    comm.Close();
}

TEST_F(CommReceive, ReceiveReturnsOnTheLastByteNotAtTheTimeOut) {
    TProbeCommX comm;
    comm.SetFlowCtrl(TCommFlowCtrls::cfcNone);
    comm.Open();
    std::chrono::steady_clock::time_point last{};
    QTimer::singleShot(30ms, [&] { pty.Write(std::string(13, 'x')); });
    QTimer::singleShot(80ms, [&] {
        last = std::chrono::steady_clock::now();
        pty.Write("y");
    });
    char buffer[14];
    ASSERT_EQ(comm.Receive(buffer, 14), 14);
    // On the last byte, not at the 3 s time-out; how soon is the bench's figure.
    EXPECT_LT(ElapsedSince(last), 1s);
}

TEST_F(CommReceive, NeitherAnIdlePortNorAWaitingReceiveSpins) {
    TProbeCommX comm;
    comm.SetFlowCtrl(TCommFlowCtrls::cfcNone);
    comm.SetTimeOutReceive(500);
    comm.Open();
    // Nothing spins: a busy loop would use most of each wait. What the waits really cost (and
    // whether anything polls) is the bench's figure.
    EXPECT_LT(cpuSpentIn([] { std::this_thread::sleep_for(300ms); }), 150ms);
    char buffer[14];
    EXPECT_LT(cpuSpentIn([&] { EXPECT_EQ(comm.Receive(buffer, 14), 0); }), 250ms);
}

TEST_F(CommReceive, PurgeOrCloseFromAHandlerEndsTheWaitingRead) {
    TProbeCommX comm;
    comm.SetFlowCtrl(TCommFlowCtrls::cfcNone);
    comm.Open();
    char buffer[14];
    QTimer::singleShot(50ms, [&] { comm.PurgeReceive(); });
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(comm.Receive(buffer, 14), -1);
    EXPECT_LT(ElapsedSince(start), 500ms);

    QTimer::singleShot(50ms, [&] { comm.Close(); });
    start = std::chrono::steady_clock::now();
    EXPECT_EQ(comm.Receive(buffer, 14), -1);
    EXPECT_LT(ElapsedSince(start), 1000ms);
    EXPECT_FALSE(comm.IsOpen());
}

TEST_F(CommReceive, ReceiveCountAndPurgeReceive) {
    TProbeCommX comm;
    comm.SetFlowCtrl(TCommFlowCtrls::cfcNone);
    comm.Open();
    pty.Write("12345");
    EXPECT_TRUE(PumpUntil([&] { return comm.ReceiveCount() == 5; }, 1s));
    comm.PurgeReceive();
    EXPECT_EQ(comm.ReceiveCount(), 0);
    char buffer[5];
    comm.SetTimeOutReceive(0); // no waiting at all
    EXPECT_EQ(comm.Receive(buffer, 5), 0);
}

TEST_F(CommReceive, OnReceiveReportsTheBytesWaiting) {
    TProbeCommX comm;
    comm.SetFlowCtrl(TCommFlowCtrls::cfcNone);
    std::vector<int> sizes;
    comm.OnReceive = [&](QObject *sender, int size) {
        EXPECT_EQ(sender, &comm);
        sizes.push_back(size);
    };
    comm.Open();
    pty.Write("abc");
    ASSERT_TRUE(PumpUntil([&] { return !sizes.empty(); }, 2s));
    EXPECT_EQ(sizes.front(), 3);
    comm.PurgeReceive();
}

TEST_F(CommReceive, AnEventHandlerMayCloseThePort) {
    TProbeCommX comm;
    comm.SetFlowCtrl(TCommFlowCtrls::cfcNone);
    bool closed = false;
    comm.OnReceive = [&](QObject *, int) {
        comm.Close(); // the worker that sent this notice is stopped from inside it
        closed = true;
    };
    comm.Open();
    pty.Write("bye");
    ASSERT_TRUE(PumpUntil([&] { return closed; }, 3s));
    EXPECT_FALSE(comm.IsOpen());
    EXPECT_EQ(comm.ReceiveThread(), nullptr);
}

TEST_F(CommReceive, EachWakeUpReportsErrorsThenBreakThenReceivedBytes) {
    script->ScriptLineEvents(true);
    auto comm = Recorded();
    std::vector<std::string> events;
    comm->OnError = [&](QObject *, int state) {
        events.push_back("error " + std::to_string(state));
    };
    comm->OnBreak = [&](QObject *) { events.push_back("break"); };
    comm->OnReceive = [&](QObject *, int size) {
        events.push_back("receive " + std::to_string(size));
    };
    comm->Open();
    pty.Write("xyz");
    ASSERT_TRUE(PumpUntil([&] { return comm->ReceiveCount() == 3; }, 1s));

    script->AddErrors(CE_FRAME | CE_RXOVER); // the queue overflow is not reported
    script->RaiseLineEvent(EV_RXCHAR | EV_BREAK | EV_ERR);
    ASSERT_TRUE(PumpUntil([&] { return events.size() >= 3; }, 2s));
    EXPECT_EQ(events, (std::vector<std::string>{"error 8", "break", "receive 3"}));

    // Received-characters notice with nothing waiting (a read took the bytes): no event.
    comm->PurgeReceive();
    events.clear();
    script->RaiseLineEvent(EV_RXCHAR);
    PumpUntil([] { return false; }, 100ms);
    EXPECT_TRUE(events.empty());
}

TEST_F(CommReceive, NoEventAfterClose) {
    script->ScriptLineEvents(true);
    auto comm = Recorded();
    int events = 0;
    comm->OnError = [&](QObject *, int) { ++events; };
    comm->OnBreak = [&](QObject *) { ++events; };
    comm->OnReceive = [&](QObject *, int) { ++events; };
    comm->Open();
    pty.Write("q");
    ASSERT_TRUE(PumpUntil([&] { return comm->ReceiveCount() == 1; }, 1s));
    // The worker's notice is on its way and not yet handled when the port closes.
    script->AddErrors(CE_OVERRUN);
    script->RaiseLineEvent(EV_RXCHAR | EV_BREAK);
    for (int i = 0; i < 2000 && script->TakeLineErrorsCalls() == 0; ++i)
        std::this_thread::sleep_for(1ms);
    ASSERT_GT(script->TakeLineErrorsCalls(), 0) << "the worker never took up the line event";
    comm->Close();
    PumpUntil([] { return false; }, 50ms);
    EXPECT_EQ(events, 0);
}

TEST_F(CommReceive, NotificationsHandledWhileClosedCallNothing) {
    TProbeCommX comm;
    int events = 0;
    comm.OnError = [&](QObject *, int) { ++events; };
    comm.OnBreak = [&](QObject *) { ++events; };
    comm.OnReceive = [&](QObject *, int) { ++events; };
    for (const unsigned msg : {WM_COMMRECEIVE, WM_COMMBREAK, WM_COMMERROR, 0x0010u}) {
        TCommNotification message{msg, 0, 8};
        comm.WndProc(message);
    }
    EXPECT_EQ(events, 0);

    comm.Open();
    TCommNotification error{WM_COMMERROR, 0, CE_RXPARITY};
    comm.WndProc(error);
    TCommNotification brk{WM_COMMBREAK, 0, EV_BREAK};
    comm.WndProc(brk);
    EXPECT_EQ(events, 2);
}
} // namespace
