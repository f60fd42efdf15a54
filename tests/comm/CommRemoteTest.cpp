// The window's serial component on a COM number bound to a remote port (ser2net in front of a
// pseudo-terminal): its receive worker wakes on what the server passes on, what it sends reaches
// the line, the line runs at the component's bit rate, and a server gone is a line gone. A name
// server that never answers costs an open no more than its limit, and a close ends it at once.
// A setting is sent once and confirmed, also while the receive worker takes in what comes.
#include "CommFixture.h"
#include "NameLookUp.h"
#include "OpenAbort.h"
#include "RemoteConnect.h"
#include "RemoteServers.h"

#include <QTemporaryDir>
#include <cerrno>
#include <condition_variable>
#include <map>
#include <mutex>
#include <termios.h>
#include <thread>

using namespace std::chrono_literals;

namespace {
// A name server that never answers, in place of the resolver for as long as it lives: each
// look-up waits as the resolver's retries do (10 s here) and then says to try again. Its end
// lets every look-up still waiting go, and waits until they have returned.
class TSilentNameServer {
public:
    TSilentNameServer() { previous_ = ReplaceBlockingLookUp(&LookUp); }
    ~TSilentNameServer() {
        ReplaceBlockingLookUp(previous_);
        std::unique_lock lock(mutex_);
        released_ = true;
        changed_.notify_all();
        changed_.wait(lock, [] { return waiting_ == 0; });
    }
    // Whether a look-up has come to it within 5 s.
    static bool Asked() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, 5s, [] { return asked_ > 0; });
    }

private:
    static int LookUp(const char *, const char *, const addrinfo *, addrinfo **) {
        std::unique_lock lock(mutex_);
        ++asked_;
        ++waiting_;
        changed_.notify_all();
        changed_.wait_for(lock, 10s, [] { return released_; });
        --waiting_;
        changed_.notify_all();
        return EAI_AGAIN;
    }
    static inline std::mutex mutex_;
    static inline std::condition_variable changed_;
    static inline bool released_ = false;
    static inline int asked_ = 0;
    static inline int waiting_ = 0;
    TBlockingLookUp previous_ = nullptr;
};
} // namespace

TEST(CommRemote, ANameServerThatNeverAnswersEndsAtTheOpensLimitOrAtOnceWhenGivenUp) {
    TSilentNameServer silent;
    // Within the limit, told apart from a name nobody knows.
    auto start = std::chrono::steady_clock::now();
    int fd = -1;
    EXPECT_EQ(ConnectTcp("robot.lan", 2000, 500ms, fd), EAGAIN);
    EXPECT_GE(ElapsedSince(start), 500ms);
    EXPECT_LT(ElapsedSince(start), 2500ms) << "the look-up's own time-out is no limit";
    EXPECT_EQ(fd, -1);

    // Given up during the look-up: at once, and said to be.
    std::shared_ptr<TOpenAbort> abort;
    ASSERT_EQ(TOpenAbort::Create(abort), 0);
    std::jthread giveUp([&abort] {
        std::this_thread::sleep_for(100ms);
        abort->Abort();
    });
    start = std::chrono::steady_clock::now();
    EXPECT_EQ(ConnectTcp("robot.lan", 2000, 5000ms, fd, abort->Fd()), ECANCELED);
    EXPECT_LT(ElapsedSince(start), 1000ms);

    // The window's close during the look-up: the open is given up at once, never completed.
    TCommFolder folder;
    folder.Link(2, "rfc2217://robot.lan:2000");
    TCommX comm;
    comm.SetPortNo(2);
    int done = 0;
    comm.BeginOpen([&](std::exception_ptr) { ++done; });
    ASSERT_TRUE(TSilentNameServer::Asked());
    std::this_thread::sleep_for(100ms); // well in the look-up
    start = std::chrono::steady_clock::now();
    comm.Close();
    EXPECT_LT(ElapsedSince(start), 1000ms);
    EXPECT_FALSE(comm.IsOpen());
    PumpUntil([] { return false; }, 100ms);
    EXPECT_EQ(done, 0);
}

TEST(CommRemote, EachWayALookUpFailsKeepsItsOwnErrno) {
    static int answer = 0;      // what the resolver says at once
    static int systemErrno = 0; // and, with EAI_SYSTEM, the errno it leaves
    const TBlockingLookUp previous =
        ReplaceBlockingLookUp([](const char *, const char *, const addrinfo *, addrinfo **) {
            errno = systemErrno;
            return answer;
        });
    const struct {
        int answer;
        const char *host;
        int err;
        int systemErrno = 0;
    } rows[] = {
        {EAI_NONAME, "robot.lan", EADDRNOTAVAIL},
        {EAI_NODATA, "robot.lan", EADDRNOTAVAIL},
        {EAI_AGAIN, "robot.lan", EAGAIN},
        {EAI_FAIL, "robot.lan", EREMOTEIO},
        {EAI_MEMORY, "robot.lan", ENOMEM},
        {EAI_NONAME, "fe80::1%nosuch0", ENODEV},
        // The system's own cause travels on; a system failure without one is an I/O error.
        {EAI_SYSTEM, "robot.lan", EMFILE, EMFILE},
        {EAI_SYSTEM, "robot.lan", EIO, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.answer);
        answer = r.answer;
        systemErrno = r.systemErrno;
        int fd = -1;
        EXPECT_EQ(ConnectTcp(r.host, 2000, 2000ms, fd), r.err);
    }
    ReplaceBlockingLookUp(previous);
}

TEST(CommRemote, AComNumberBoundToAnAddressServesTheComponent) {
    TCommFolder folder;
    TPty pty;
    QTemporaryDir config;
    TPortServer server;
    REQUIRE_SERVER(
        server, server.Ser2net(config.path(), pty.SlavePath(), "telnet(rfc2217),tcp", "9600n81"));
    folder.Link(2, "rfc2217://127.0.0.1:" + std::to_string(server.Port));

    TCommX comm;
    comm.SetPortNo(2);
    comm.SetBitRate(1200);
    comm.SetFlowCtrl(TCommFlowCtrls::cfcNone);
    comm.SetTimeOutReceive(2000);
    int announced = 0;
    comm.OnReceive = [&](QObject *, int size) { announced += size; };
    comm.Open();
    ASSERT_TRUE(comm.IsOpen());
    const termios line = pty.SlaveTermios();
    EXPECT_EQ(cfgetospeed(&line), speed_t{B1200}); // ser2net opened it at 9600

    pty.Write(std::string("\x01\xFF\x02", 3));
    EXPECT_TRUE(PumpUntil([&] { return announced >= 3; }, 3s));
    char got[3] = {};
    EXPECT_EQ(comm.Receive(got, 3), 3);
    EXPECT_EQ(std::string(got, 3), std::string("\x01\xFF\x02", 3));
    EXPECT_TRUE(comm.SendString(std::string("x\xFFz", 3)));
    EXPECT_EQ(pty.Read(3, 3s), std::string("x\xFFz", 3));

    EXPECT_FALSE(comm.LineGone());
    server.Kill();
    EXPECT_TRUE(PumpUntil([&] { return comm.LineGone(); }, 3s));
    comm.Close();
}

TEST(CommRemote, EverySettingOnTheOpenPortIsConfirmedAndReachesTheLine) {
    TCommFolder folder;
    TPty pty;
    QTemporaryDir config;
    TPortServer server;
    REQUIRE_SERVER(
        server, server.Ser2net(config.path(), pty.SlavePath(), "telnet(rfc2217),tcp", "9600n81"));
    folder.Link(2, "rfc2217://127.0.0.1:" + std::to_string(server.Port));
    TCommX comm;
    comm.SetPortNo(2);
    comm.SetBitRate(1200);
    comm.SetFlowCtrl(TCommFlowCtrls::cfcNone);
    std::exception_ptr failure;
    bool done = false;
    comm.BeginOpen([&](std::exception_ptr f) {
        done = true;
        failure = f;
    });
    // Made while the port opens, then on the open port: the receive worker takes in the
    // server's reports meanwhile, and each setter must still see them.
    comm.SetBitRate(2400);
    ASSERT_TRUE(done);
    ASSERT_FALSE(failure);
    const auto speed = [&] {
        const termios line = pty.SlaveTermios();
        return cfgetospeed(&line);
    };
    EXPECT_EQ(speed(), speed_t{B2400});
    for (const auto &[rate, expected] :
         {std::pair<int, speed_t>{1200, B1200}, {2400, B2400}, {1200, B1200}, {4800, B4800}}) {
        SCOPED_TRACE(rate);
        EXPECT_NO_THROW(comm.SetBitRate(rate));
        EXPECT_EQ(speed(), expected);
    }
    EXPECT_NO_THROW(comm.SetParityBit(TCommParityBits::cpbEven)); // a pseudo-terminal keeps none
    EXPECT_NO_THROW(comm.SetStopBit(TCommStopBits::csb2));
    const termios line = pty.SlaveTermios();
    EXPECT_TRUE(line.c_cflag & CSTOPB);
    comm.Close();
}

TEST(CommRemote, TheOpenSendsEachSettingOnceAndLaterOnlyWhatChanged) {
    TCommFolder folder;
    QTemporaryDir logs;
    const QString log = logs.filePath("commands");
    TPortServer server; // answers each command 25 ms after it came
    REQUIRE_SERVER(server, server.Helper({"answering", log, "25"}));
    folder.Link(2, "rfc2217://127.0.0.1:" + std::to_string(server.Port));
    const auto logged = [&log] {
        std::map<std::string, int> count;
        QFile f(log);
        if (f.open(QIODevice::ReadOnly))
            for (const QByteArray &line : f.readAll().split('\n'))
                if (!line.isEmpty())
                    ++count[line.toStdString()];
        return count;
    };
    TCommX comm;
    comm.SetPortNo(2);
    comm.SetBitRate(1200);
    comm.SetFlowCtrl(TCommFlowCtrls::cfcNone);
    comm.Open();
    ASSERT_TRUE(comm.IsOpen());
    comm.SetDtr(false); // as the window leaves the line
    ASSERT_TRUE(comm.SendString("x"));
    EXPECT_TRUE(PumpUntil([&] { return logged().count("5 11") == 1; }, 3s)); // RTS, with the write
    std::map<std::string, int> expected = {
        {"1 0 0 4 176", 1},              // 1200 bit/s
        {"2 8", 1},         {"3 1", 1},  // no parity
        {"4 1", 1},                      // one stop bit
        {"5 1", 1},                      // no flow control
        {"5 9", 1},                      // DTR off, and never on before it
        {"5 11", 1},        {"12 1", 1}, // the open's purges
        {"12 2", 1},
    };
    EXPECT_EQ(logged(), expected);
    comm.SetBitRate(2400);
    ++expected["1 0 0 9 96"];
    EXPECT_EQ(logged(), expected);
    comm.Close();
}
