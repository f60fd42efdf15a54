// Program start to window shown, and resident memory once it is shown. The window is built the
// way the program builds it (offscreen, start-up message answered at once); the cost of loading
// the program and its libraries is timed on the real program file, which exits straight after
// its libraries are loaded when it finds no display.
#include "Dravin_u.h"
#include "Figure.h"
#include "MessageDlg.h"
#include "ProgramFolder.h"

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

// Painted once: the window is on screen.
class PaintWatch : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject *, QEvent *event) override {
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }
};

long ResidentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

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
    const double loadMs = LoadMs(program);
    if (loadMs < 0)
        return PrintFailure("start: loading the program file", "the program did not run") ? 0 : 1;
    const double total = loadMs + windowMs;
    PrintFigure("start: loading the program file", loadMs, "ms");
    PrintFigure("start: toolkit, window, settings, port", windowMs, "ms");
    const bool ok = PrintFigure("start to window shown", total, "ms", LimitMs);
    PrintFigure("resident memory after start", rss / 1024.0, "MB");
    return ok ? 0 : 1;
}
