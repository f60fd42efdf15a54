// The serial component's costs against the simulated device on a pseudo-terminal: how soon
// Receive returns after the last byte arrived, and the CPU it takes while waiting out the 3 s
// time-out and while the open port idles.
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
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace {
double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Median time from the device's last write to Receive's return, in ms.
double ReceiveLatencyMs(TCommX &port, servosim::ServoSim &sim) {
    std::vector<double> ms;
    for (int i = 0; i < 30; ++i) {
        port.PurgeReceive();
        std::chrono::steady_clock::time_point sent;
        std::thread device([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            sim.ControllerSend({1, 2, 3, 4});
            sent = std::chrono::steady_clock::now();
        });
        std::uint8_t buffer[4];
        const int n = port.Receive(buffer, 4);
        const auto returned = std::chrono::steady_clock::now();
        device.join();
        if (n == 4)
            ms.push_back(std::chrono::duration<double, std::milli>(returned - sent).count());
    }
    if (ms.empty())
        return 1e9;
    std::nth_element(ms.begin(), ms.begin() + ms.size() / 2, ms.end());
    return std::max(0.0, ms[ms.size() / 2]);
}
} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    SetProgramFolder(folder.path());
    servosim::ServoSim sim({false, 1200, servosim::Role::Controller, 0});
    if (!sim.MakeLink((folder.path() + "/COM1").toStdString()))
        return 1;

    TCommX port;
    port.SetPortPath((folder.path() + "/COM1").toStdString());
    port.SetBitRate(1200);
    port.SetFlowCtrl(TCommFlowCtrls::cfcNone);
    port.Open();

    const double latency = ReceiveLatencyMs(port, sim);

    port.PurgeReceive();
    std::uint8_t buffer[14];
    double cpu = CpuSeconds();
    QElapsedTimer wall;
    wall.start();
    port.Receive(buffer, 14); // nothing comes: waits the whole time-out
    const double waitShare = (CpuSeconds() - cpu) / (wall.elapsed() / 1000.0);

    cpu = CpuSeconds();
    wall.restart();
    QEventLoop idle; // the open port alone, with the user-interface thread at rest
    QTimer::singleShot(5000, &idle, &QEventLoop::quit);
    idle.exec();
    const double idleShare = (CpuSeconds() - cpu) / (wall.elapsed() / 1000.0);
    port.Close();

    bool ok = PrintFigure("Receive latency after the last byte", latency, "ms", 2.0, 2);
    ok = PrintFigure("CPU while Receive waits 3 s", waitShare * 100, "%", 2.0, 2) && ok;
    ok = PrintFigure("CPU on an idle open port (5 s)", idleShare * 100, "%", 0.1, 3) && ok;
    return ok ? 0 : 1;
}
