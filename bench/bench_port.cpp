// The serial component's costs against the simulated device on a pseudo-terminal: how soon
// Receive returns once its bytes are there or the device has hung up, how soon PurgeTransmit
// aborts a write the line does not take, and the CPU the component uses while Receive waits out
// its time-out, while the open port idles and after its device has gone. The serial tests check
// what these operations do; their time limits live here.
#include "CommX.h"
#include "Figure.h"
#include "ProgramFolder.h"
#include "ServoSim.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

// The process's CPU time, all threads, as the scheduler counts it (not sampled at ticks).
double CpuSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double Median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// The share of one core the process uses while `body` runs, in per cent.
double CpuPercentDuring(const std::function<void()> &body) {
    const double cpu = CpuSeconds();
    QElapsedTimer wall;
    wall.start();
    body();
    return (CpuSeconds() - cpu) / (wall.nsecsElapsed() / 1e9) * 100;
}

void IdleFor(int ms) {
    QEventLoop idle; // the user-interface thread at rest, its event loop running
    QTimer::singleShot(ms, &idle, &QEventLoop::quit);
    idle.exec();
}

// Median time from handing four bytes to the simulator (unpaced) to Receive's return; the
// simulator's own thread and write are inside the figure. Negative when a read came back short.
double ReceiveAfterBytesMs(TCommX &port, servosim::ServoSim &sim) {
    std::vector<double> ms;
    for (int i = 0; i < 30; ++i) {
        port.PurgeReceive();
        Clock::time_point handed;
        std::thread device([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            handed = Clock::now();
            sim.ControllerSend({1, 2, 3, 4});
        });
        std::uint8_t buffer[4];
        const int n = port.Receive(buffer, 4);
        const auto returned = Clock::now();
        device.join();
        if (n != 4)
            return -1;
        ms.push_back(Ms(returned - handed));
    }
    return Median(ms);
}

// Median time from the device hanging up to a waiting Receive's return (-1); the line is made
// anew between rounds. Negative when a Receive did not fail.
double ReceiveAfterHangUpMs(TCommX &port, servosim::ServoSim &sim) {
    std::vector<double> ms;
    for (int i = 0; i < 5; ++i) {
        if (i > 0 && (port.Close(), !sim.Recreate()))
            return -1;
        if (!port.IsOpen())
            port.Open();
        std::optional<Clock::time_point> hungUp;
        QObject round; // the timer goes with the round, whatever ends it
        QTimer::singleShot(50, &round, [&] {
            hungUp = Clock::now();
            sim.HangUp();
        });
        std::uint8_t buffer[14];
        if (port.Receive(buffer, 14) != -1 || !hungUp)
            return -1;
        ms.push_back(Ms(Clock::now() - *hungUp));
    }
    return Median(ms);
}

// A pseudo-terminal whose far end never reads: the line takes a few kilobytes, then nothing.
class TStuckLine {
public:
    explicit TStuckLine(const std::string &link) {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        ok_ = master_ >= 0 && ::grantpt(master_) == 0 && ::unlockpt(master_) == 0 &&
              ::symlink(::ptsname(master_), link.c_str()) == 0;
    }
    ~TStuckLine() {
        if (master_ >= 0)
            ::close(master_);
    }
    bool Ok() const { return ok_; }

private:
    int master_ = -1;
    bool ok_ = false;
};

// Median time PurgeTransmit takes to abort a write without a time limit on a stuck line.
// Negative when the line took everything and there was nothing to abort.
double PurgeTransmitMs(const std::string &path) {
    std::vector<double> ms;
    for (int i = 0; i < 3; ++i) {
        TCommX port;
        port.SetPortPath(path);
        port.SetFlowCtrl(TCommFlowCtrls::cfcNone);
        port.SetTimeOutTrans(0); // no limit: only the purge ends the write
        port.SetBufLenTrans(64 * 1024);
        port.Open();
        port.SendString(std::string(512 * 1024, 'x'));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        if (port.PendingBlocks() == 0)
            return -1;
        const auto start = Clock::now();
        port.PurgeTransmit();
        ms.push_back(Ms(Clock::now() - start));
        port.Close();
    }
    return Median(ms);
}

bool Row(const char *name, double value, const char *unit, double limit, int decimals,
         const char *notMeasured) {
    return value < 0 ? PrintFailure(name, notMeasured)
                     : PrintFigure(name, value, unit, limit, decimals);
}
} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    SetProgramFolder(folder.path());
    const std::string com1 = (folder.path() + "/COM1").toStdString();
    servosim::ServoSim sim({false, 1200, servosim::Role::Controller, 0});
    if (!sim.MakeLink(com1)) {
        std::fprintf(stderr, "bench_port: cannot link the simulated device\n");
        return 1;
    }

    TCommX port;
    port.SetPortPath(com1);
    port.SetBitRate(1200);
    port.SetFlowCtrl(TCommFlowCtrls::cfcNone);
    port.Open();
    const double afterBytes = ReceiveAfterBytesMs(port, sim);
    port.PurgeReceive();
    int got = -2;
    QElapsedTimer waited;
    waited.start();
    double waiting = CpuPercentDuring([&] {
        std::uint8_t buffer[14];
        got = port.Receive(buffer, 14); // nothing comes: waits the whole time-out
    });
    if (got != 0 || waited.elapsed() < 2900)
        waiting = -1;
    // Waking an idle virtual processor is charged to the thread it wakes (about a millisecond
    // here), and a stray burst of the machine says nothing of the port: long windows, median.
    std::vector<double> idleWindows;
    for (int i = 0; i < 3; ++i)
        idleWindows.push_back(CpuPercentDuring([] { IdleFor(10000); }));
    const double idle = Median(idleWindows);
    const double afterHangUp = ReceiveAfterHangUpMs(port, sim);
    // Open on a line that went; only when the hang-up rounds left it so.
    const bool lineGone = afterHangUp >= 0 && port.IsOpen() && port.LineGone();
    const double gone = lineGone ? CpuPercentDuring([] { IdleFor(3000); }) : -1;
    port.Close();

    const std::string stuck = (folder.path() + "/stuck").toStdString();
    TStuckLine line(stuck);
    const double purge = line.Ok() ? PurgeTransmitMs(stuck) : -1;

    bool ok = Row("Receive return after its bytes are handed to the device", afterBytes, "ms", 2.0,
                  2, "a read came back short");
    ok = Row("Receive return after the device hangs up", afterHangUp, "ms", 20.0, 2,
             "a read did not fail on the hang-up") &&
         ok;
    ok = Row("PurgeTransmit abort of a write without time limit", purge, "ms", 200.0, 1,
             "no stuck line, or nothing left to abort") &&
         ok;
    ok = Row("CPU while Receive waits 3 s", waiting, "%", 2.0, 2,
             "the read did not wait out its time-out") &&
         ok;
    ok = PrintFigure("CPU on an idle open port (median of 3 x 10 s)", idle, "%", 0.1, 3) && ok;
    ok = Row("CPU on an open port whose device hung up (3 s)", gone, "%", 1.0, 3,
             "the port was not left open on a line that went") &&
         ok;
    return ok ? 0 : 1;
}
