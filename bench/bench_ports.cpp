// The port list on a loaded machine: 2,000 sleeping processes holding 50 files each (TCrowd),
// eight COM numbers, five of them on simulated devices. `dravin-cli ports` is timed as a whole
// process (median of five, limit 0.5 s); the window's list is timed offscreen from showPopup to
// the list shown with its events handled (median of five, limit 150 ms), with the longest stop
// of the window's thread from then until every item's tip tells its state (limit 150 ms) and the
// time those tips took.
#include "CliRuns.h"
#include "Crowd.h"
#include "Dravin_u.h"
#include "Figure.h"
#include "MessageDlg.h"
#include "ProgramFolder.h"
#include "ServoSim.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
constexpr int CrowdProcesses = 2000;
constexpr int CrowdFiles = 50;
constexpr int Rounds = 5;

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct TListTimes {
    double OpenMs = -1; // showPopup until the list is shown and its events are handled
    double StopMs = -1; // the longest the window's thread did not run its timers until the tips
    double TipsMs = -1; // showPopup until every tip tells a state
};

// Whether each item's tip names its device and state: ", free" for the simulated devices that
// this process does not hold open (COM2 to COM5).
bool TipsShown(QComboBox &list) {
    for (int i = 1; i < 5; ++i)
        if (!list.itemData(i, Qt::ToolTipRole).toString().endsWith(QStringLiteral(", free")))
            return false;
    return true;
}

// Medians over five openings of the window's port list; negative figures when the tips did not
// come within 10 s.
TListTimes ListTimes(TForm1 &form) {
    std::vector<double> open, stop, tips;
    for (int i = 0; i < Rounds; ++i) {
        form.CommPortNumber->hidePopup();
        for (int n = 0; n < form.CommPortNumber->count(); ++n)
            form.CommPortNumber->setItemData(n, QString(), Qt::ToolTipRole);
        QApplication::processEvents();
        // A timer of the window's thread: the longest gap between its ticks is the longest
        // time the thread did not handle its events.
        double longest = 0;
        auto last = Clock::now();
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            longest = std::max(longest, MsSince(last));
            last = Clock::now();
        });
        tick.start(2);
        const auto start = Clock::now();
        last = start;
        form.CommPortNumber->showPopup();
        QApplication::processEvents();
        open.push_back(MsSince(start));
        longest = std::max(longest, open.back());
        while (!TipsShown(*form.CommPortNumber) && MsSince(start) < 10000)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        if (!TipsShown(*form.CommPortNumber))
            return {};
        tips.push_back(MsSince(start));
        stop.push_back(longest);
    }
    form.CommPortNumber->hidePopup();
    return {Median(open), Median(stop), Median(tips)};
}
} // namespace

int main(int argc, char **argv) {
    QTemporaryDir folder;
    const std::string held = (folder.path() + "/held").toStdString();
    QFile(QString::fromStdString(held)).open(QIODevice::WriteOnly);
    // Before any thread starts: the crowd's processes are forked from this one.
    const TCrowd crowd(CrowdProcesses, CrowdFiles, held);
    if (!crowd.Error().empty()) {
        PrintFailure("dravin-cli ports, 2,000 processes with 50 files each", crowd.Error().c_str());
        return 1;
    }

    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    // The offscreen platform says at each popup that it cannot raise it or grab the keyboard:
    // nothing the figures depend on, and it would drown the table.
    static const QtMessageHandler shown = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &text) {
            if (!text.startsWith(QStringLiteral("This plugin does not support")))
                shown(type, context, text);
        });
    const QString prog = folder.path() + "/prog/";
    const QString config = folder.path() + "/config";
    std::vector<std::unique_ptr<servosim::ServoSim>> sims;
    bool ready = QDir().mkpath(prog) && QDir().mkpath(config) &&
                 QFile::copy(QStringLiteral(DRAVIN_CLI), prog + "dravin-cli");
    for (int n = 1; n <= 5 && ready; ++n) {
        sims.push_back(std::make_unique<servosim::ServoSim>(
            servosim::Options{false, 1200, servosim::Role::Servo, 0}));
        ready = sims.back()->MakeLink((prog + QStringLiteral("COM%1").arg(n)).toStdString());
    }
    ready = ready && QFile::link(QStringLiteral("/dev/null"), prog + "COM6");
    if (!ready) {
        std::fprintf(stderr, "bench_ports: cannot set up the program folder\n");
        return 1;
    }

    const double portsMs =
        MedianCliMs((prog + "dravin-cli").toStdString(), "ports", config.toStdString(), Rounds);

    SetProgramFolder(prog);
    SetMessageDlgResponder([](const QString &, TMsgDlgType, const TMsgDlgButtons &) { return 1; });
    auto form = std::make_unique<TForm1>();
    Form1 = form.get();
    form->show();
    const TListTimes list = ListTimes(*form);
    form.reset();
    Form1 = nullptr;

    const char *ports = "dravin-cli ports, 2,000 processes with 50 files each";
    bool ok = portsMs < 0 ? PrintFailure(ports, "a run failed")
                          : PrintFigure(ports, portsMs, "ms", 500.0);
    if (list.OpenMs < 0) {
        ok = PrintFailure("window's port list open, the same load", "no tips within 10 s") && ok;
    } else {
        ok = PrintFigure("window's port list open, the same load", list.OpenMs, "ms", 150.0) && ok;
        ok = PrintFigure("window's thread, longest stop until the tips show", list.StopMs, "ms",
                         150.0) &&
             ok;
        PrintFigure("window's port list, tips shown after", list.TipsMs, "ms");
    }
    return ok ? 0 : 1;
}
