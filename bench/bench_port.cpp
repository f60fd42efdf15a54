// The serial component's costs against the simulated device on a pseudo-terminal: how soon
// Receive returns once its bytes are there or the device has hung up, how soon PurgeTransmit
// aborts a write the line does not take, and the CPU the component uses while Receive waits out
// its time-out, while the open port idles and after its device has gone. The serial tests check
// what these operations do; their time limits live here.
#include "CommX.h"
#include "Figure.h"
#include "ProcessUsage.h"
#include "ProgramFolder.h"
#include "ServoSim.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The share of one core the process uses while `body` runs, in per cent.
double CpuPercentDuring(const std::function<void()> &body) {
    const double cpu = ProcessCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    body();
    return (ProcessCpuSeconds() - cpu) / (wall.nsecsElapsed() / 1e9) * 100;
}

void IdleFor(int ms) {
    QEventLoop idle; // the user-interface thread at rest, its event loop running
    QTimer::singleShot(ms, &idle, &QEventLoop::quit);
    idle.exec();
}

// The share of one core the process's threads use while the user-interface thread rests in its
// event loop for `ms`, read by a thread of its own from /proc. Timing the rest from inside would
// wake the resting thread at each end, and on a virtual machine that one wake-up (cold caches,
// lazily bound symbols) costs more than the idle port itself.
double IdleCpuPercent(int ms) {
    const QStringList threads =
        QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Time on a processor of the threads above, from the scheduler; -1 when not one thread's
    // figure could be read, so that "not measured" never reads as an idle 0 %.
    const auto runNs = [&threads] {
        double ns = 0;
        int read = 0;
        for (const QString &thread : threads) {
            QFile stat(QStringLiteral("/proc/self/task/%1/schedstat").arg(thread));
            bool number = false;
            const double value = stat.open(QIODevice::ReadOnly)
                                     ? stat.readAll().split(' ').value(0).toDouble(&number)
                                     : 0;
            if (number) {
                ns += value;
                ++read;
            }
        }
        return read > 0 ? ns : -1;
    };
    const int margin = 1000; // between the ends of the rest and the readings
    double ran = -1;
    std::thread meter([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(margin));
        const double before = runNs();
        std::this_thread::sleep_for(std::chrono::milliseconds(ms - 2 * margin));
        const double after = runNs();
        ran = before < 0 || after < 0 ? -1 : after - before;
    });
    IdleFor(ms);
    meter.join();
    return ran < 0 ? -1 : ran / ((ms - 2 * margin) * 1e6) * 100;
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

// The component with its transmit queue in view.
class TQueueCommX : public TCommX {
public:
    using TCommX::PendingBlocks;
};

// Median time PurgeTransmit takes to abort a write without a time limit on a stuck line.
// Negative when the line took everything and there was nothing to abort.
double PurgeTransmitMs(const std::string &path) {
    std::vector<double> ms;
    for (int i = 0; i < 3; ++i) {
        TQueueCommX port;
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
    const double idle = IdleCpuPercent(20000);
    const double afterHangUp = ReceiveAfterHangUpMs(port, sim);
    // Open on a line that went; only when the hang-up rounds left it so.
    const bool lineGone = afterHangUp >= 0 && port.IsOpen() && port.LineGone();
    const double gone = lineGone ? IdleCpuPercent(5000) : -1;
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
    ok = Row("CPU on an idle open port (18 s, read by another thread)", idle, "%", 0.1, 3,
             "the threads' run times could not be read") &&
         ok;
    ok = Row("CPU on an open port whose device hung up (3 s, another thread)", gone, "%", 1.0, 3,
             "the port was not left open on a line that went") &&
         ok;
    return ok ? 0 : 1;
}
