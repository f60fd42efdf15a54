// Times the window's servo Read and Program exchanges (`TForm1::ReadServo`, `WriteServo` on an
// offscreen window, without the click, prompt and message around them) against the simulated
// servo paced at 1200 bit/s, as a ratio to the time their bytes need on the line (14 and 15
// characters of 10 bits, 8.33 ms each): at most 1.02. Each exchange starts on a line left quiet
// for a while, as a user's click finds it.
#include "Dravin_u.h"
#include "Figure.h"
#include "MessageDlg.h"
#include "ProgramFolder.h"
#include "ServoSim.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
constexpr int Rounds = 20;
constexpr double Limit = 1.02;
constexpr double CharMs = 10 * 1000.0 / 1200;
// Left quiet before each exchange, longer than the three character times a request waits for.
constexpr int RestMs = 50;

double MedianMs(TForm1 &form, bool (TForm1::*exchange)(TDravin &), bool &allOk) {
    std::vector<double> ms;
    for (int i = 0; i < Rounds; ++i) {
        QThread::msleep(RestMs);
        QApplication::processEvents();
        const auto start = std::chrono::steady_clock::now();
        allOk = (form.*exchange)(*ParamSet) && allOk;
        const auto stop = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
        QApplication::processEvents();
    }
    return Median(ms);
}
} // namespace

int main(int argc, char **argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    QTemporaryDir folder;
    SetProgramFolder(folder.path());
    SetMessageDlgResponder([](const QString &, TMsgDlgType, const TMsgDlgButtons &) { return 1; });

    servosim::ServoSim sim; // paced at 1200 bit/s
    if (!sim.MakeLink((folder.path() + "/COM1").toStdString())) {
        std::fprintf(stderr, "bench_exchange: cannot link the simulated servo\n");
        return 1;
    }
    auto *form = new TForm1();
    Form1 = form;
    bool ok = true;
    const struct {
        const char *name;
        bool (TForm1::*exchange)(TDravin &);
        int chars;
    } exchanges[] = {{"Read (servo)", &TForm1::ReadServo, 14},
                     {"Program (servo)", &TForm1::WriteServo, 15}};
    bool within = true;
    for (const auto &e : exchanges) {
        bool allOk = true;
        const double median = MedianMs(*form, e.exchange, allOk);
        const double line = e.chars * CharMs;
        const std::string ratio =
            std::string(e.name) + " / line time (" + std::to_string(e.chars) + " characters)";
        ok = ok && allOk;
        if (!allOk) { // an exchange that failed fast would give a flattering ratio
            PrintFailure(ratio.c_str(), ParamSet->StatusText.c_str());
            continue;
        }
        within = PrintFigure(ratio.c_str(), median / line, "x", Limit, 3) && within;
        PrintFigure((std::string(e.name) + " time (median of 20)").c_str(), median, "ms");
    }
    delete form;
    if (!ok)
        std::fprintf(stderr, "bench_exchange: an exchange failed\n");
    return ok && within ? 0 : 1;
}
