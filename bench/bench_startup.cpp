// Program start to window shown. The whole program as a process on a private X server, with the
// simulated servo on COM1 as at the bench: from its exec to the start-up box mapped, and from the
// box answered to the main window mapped. And two parts measured offscreen: loading the program
// file (the real program, which exits straight after its libraries are loaded when it finds no
// display), and building the window the way the program builds it (start-up message answered at
// once); plus resident memory then.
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
#include <optional>
#include <vector>

namespace {
constexpr double LimitMs = 300.0;
const QString MainTitle = QStringLiteral("Servo Setting V3.0");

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
    return Median(ms);
}

// The three start-up figures of the whole program, in ms: exec to the start-up box mapped,
// the box answered to the main window mapped, and their sum (what a user who answers at once
// waits).
struct TWholeStart {
    double BoxMs = 0, WindowMs = 0, TotalMs = 0;
};

// Medians over five starts of the program on a private X server, from a folder of its own with
// the simulated servo linked as COM1; the start-up box is answered with Return the moment it
// is mapped, and the program is ended with SIGTERM. Nothing when it cannot be measured; `why`
// says what failed.
std::optional<TWholeStart> WholeStart(const QString &program, QString &why) {
    TXServerWatch x;
    if (!x.Ready()) {
        why = x.Why();
        return std::nullopt;
    }
    QTemporaryDir folder;
    const QString copy = folder.path() + "/dravin";
    servosim::ServoSim sim({false, 1200, servosim::Role::Servo, 0});
    if (!QFile::copy(program, copy) || !sim.MakeLink((folder.path() + "/COM1").toStdString())) {
        why = QStringLiteral("cannot set up the program's folder");
        return std::nullopt;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", x.Display());
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("XDG_CONFIG_HOME", folder.path() + "/config");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_LOGGING_RULES"); // nothing extra on stderr
    const QString errors = folder.path() + "/stderr";
    std::vector<double> box, window, total;
    for (int i = 0; i < 5; ++i) {
        QProcess process;
        process.setProcessEnvironment(env);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(errors); // a file: a full pipe could stall the program
        x.Forget();
        const auto start = std::chrono::steady_clock::now();
        process.start(copy, {});
        const auto boxShown = x.NextWindowMapped(std::chrono::seconds(10));
        std::optional<TXServerWatch::TMapped> shown;
        auto answered = start;
        if (boxShown && boxShown->Title.startsWith(QStringLiteral("Information"))) {
            x.PressReturn(boxShown->Window);
            answered = std::chrono::steady_clock::now();
            shown = x.NextWindowMapped(std::chrono::seconds(10));
        }
        process.terminate(); // ends the session the way a desktop logout does
        const bool ended = process.waitForFinished(5000) &&
                           process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        if (!boxShown)
            why = QStringLiteral("no start-up box within 10 s");
        else if (!boxShown->Title.startsWith(QStringLiteral("Information")))
            why = QStringLiteral("the port did not open: the first window is \"%1\"")
                      .arg(boxShown->Title);
        else if (!shown || shown->Title != MainTitle)
            why = QStringLiteral("the main window did not follow the answered box");
        else if (!ended)
            why = QStringLiteral("the program did not end cleanly on SIGTERM");
        if (!why.isEmpty()) {
            QFile said(errors);
            if (said.open(QIODevice::ReadOnly))
                why += QStringLiteral("; it said: ") + QString::fromLocal8Bit(said.readAll());
            return std::nullopt;
        }
        box.push_back(std::chrono::duration<double, std::milli>(boxShown->When - start).count());
        window.push_back(std::chrono::duration<double, std::milli>(shown->When - answered).count());
        total.push_back(box.back() + window.back());
    }
    return TWholeStart{Median(box), Median(window), Median(total)};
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
    const auto whole = WholeStart(program, why);
    const char *wholeName = "start: exec to window mapped, start-up box answered at once";
    if (!whole) {
        ok = PrintFailure(wholeName, why.toLocal8Bit().constData());
    } else {
        ok = PrintFigure(wholeName, whole->TotalMs, "ms", LimitMs);
        PrintFigure("start: exec to start-up box mapped (X server, servo on COM1)", whole->BoxMs,
                    "ms");
        PrintFigure("start: box answered to window mapped", whole->WindowMs, "ms");
    }

    const double loadMs = LoadMs(program);
    if (loadMs < 0)
        ok = PrintFailure("start, offscreen: loading the program file", "the program did not run");
    else
        PrintFigure("start, offscreen: loading the program file", loadMs, "ms");
    PrintFigure("start, offscreen: toolkit, window, settings, port warning", windowMs, "ms");
    PrintFigure("resident memory after start (offscreen)", rss / 1024.0, "MB");
    return ok ? 0 : 1;
}
