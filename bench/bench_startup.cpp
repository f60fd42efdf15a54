// Program start to window shown, three ways. The whole program as a process: from its exec to its
// main window mapped on a private X server, with the simulated servo on COM1 as at the bench.
// And two parts measured offscreen: loading the program file (the real program, which exits
// straight after its libraries are loaded when it finds no display), and building the window the
// way the program builds it (start-up message answered at once); plus resident memory then.
#include "Dravin_u.h"
#include "Figure.h"
#include "MessageDlg.h"
#include "ProcessUsage.h"
#include "ProgramFolder.h"
#include "ServoSim.h"
#include "XServerWatch.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {
constexpr double LimitMs = 300.0;
constexpr const char *WholeFigure = "start: exec to window mapped (X server, servo on COM1)";

// Painted once: the window is on screen.
class PaintWatch : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject *, QEvent *event) override {
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }
};

// Median wall time of starting the program file until it exits for want of a display.
double LoadMs(const QString &program) {
    std::vector<double> ms;
    for (int i = 0; i < 7; ++i) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        process.setProcessEnvironment(env);
        QElapsedTimer timer;
        timer.start();
        process.start(program, {});
        // It must have run: without a display it says so and exits with status 2.
        if (!process.waitForFinished(5000) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 2)
            return -1;
        ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

// Median wall time from starting the program to its window mapped on a private X server; the
// program runs from a folder of its own, with the simulated servo linked as COM1, and is ended
// with SIGTERM each time. Negative when it cannot be measured; `why` says what failed.
double ExecToWindowMs(const QString &program, QString &why) {
    TXServerWatch x;
    if (!x.Ready()) {
        why = x.Why();
        return -1;
    }
    QTemporaryDir folder;
    const QString copy = folder.path() + "/dravin";
    servosim::ServoSim sim({false, 1200, servosim::Role::Servo, 0});
    if (!QFile::copy(program, copy) || !sim.MakeLink((folder.path() + "/COM1").toStdString())) {
        why = QStringLiteral("cannot set up the program's folder");
        return -1;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", x.Display());
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("XDG_CONFIG_HOME", folder.path() + "/config");
    env.remove("WAYLAND_DISPLAY");
    std::vector<double> ms;
    for (int i = 0; i < 5; ++i) {
        QProcess process;
        process.setProcessEnvironment(env);
        const auto start = std::chrono::steady_clock::now();
        process.start(copy, {});
        const auto mapped = x.NextWindowMapped(std::chrono::seconds(10));
        process.terminate(); // ends the session the way a desktop logout does
        const bool ended = process.waitForFinished(5000) &&
                           process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        if (!mapped || !ended) {
            why = !mapped ? QStringLiteral("no window was mapped within 10 s: ") +
                                QString::fromLocal8Bit(process.readAllStandardError())
                          : QStringLiteral("the program did not end cleanly on SIGTERM");
            return -1;
        }
        ms.push_back(std::chrono::duration<double, std::milli>(*mapped - start).count());
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}
} // namespace

int main(int argc, char **argv) {
    const auto start = std::chrono::steady_clock::now();
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    QTemporaryDir folder;
    SetProgramFolder(folder.path());
    QFile(folder.path() + "/COM1").open(QIODevice::WriteOnly); // no port: the warning is shown
    SetMessageDlgResponder([](const QString &, TMsgDlgType, const TMsgDlgButtons &) { return 1; });

    auto *form = new TForm1();
    PaintWatch watch;
    form->installEventFilter(&watch);
    form->show();
    while (!watch.painted)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    const double windowMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const long rss = ResidentKb();
    delete form;

    const QString program = QCoreApplication::applicationDirPath() + "/../app/dravin";
    bool ok = true;
    QString why;
    const double wholeMs = ExecToWindowMs(program, why);
    if (wholeMs < 0)
        ok = PrintFailure(WholeFigure, why.toLocal8Bit().constData());
    else
        ok = PrintFigure(WholeFigure, wholeMs, "ms", LimitMs);

    const double loadMs = LoadMs(program);
    if (loadMs < 0)
        ok = PrintFailure("start, offscreen: loading the program file", "the program did not run");
    else
        PrintFigure("start, offscreen: loading the program file", loadMs, "ms");
    PrintFigure("start, offscreen: toolkit, window, settings, port warning", windowMs, "ms");
    PrintFigure("resident memory after start (offscreen)", rss / 1024.0, "MB");
    return ok ? 0 : 1;
}
