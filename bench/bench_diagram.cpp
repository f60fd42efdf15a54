// Times one redraw of each parameter diagram into a shown 250 by 150 image (compose off screen,
// copy, repaint at once), as the main window does on every value change. Target: 1 ms.
#include "Figure.h"
#include "Image.h"
#include "ImageView_u.h"

#include <string>

#include <QApplication>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Draws timed per diagram; the reported figure is the median of these.
constexpr int Rounds = 2000;
// The limit in microseconds passed to PrintFigure for each diagram's median.
constexpr double LimitUs = 1000.0;

struct Diagram {
    const char *Name;
    void (*Draw)(TImage &, int);
    int Value, Other; // alternated, so every round changes the picture
};

// Runs 50 untimed draws, then times each of Rounds draws on the steady clock and returns their
// median in microseconds. Even rounds draw Other and odd rounds draw Value, so for Punch the draws
// go 10, 5, 10, 5.
double MedianRedrawUs(TImage &image, const Diagram &d) {
    for (int i = 0; i < 50; ++i) // warm caches and Qt's lazily made engines
        d.Draw(image, i % 2 ? d.Value : d.Other);
    std::vector<double> us;
    us.reserve(Rounds);
    for (int i = 0; i < Rounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        d.Draw(image, i % 2 ? d.Value : d.Other);
        const auto stop = std::chrono::steady_clock::now();
        us.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
    }
    return Median(us);
}

// Pumps events until the widget's native window reports itself exposed. Returns false after five
// seconds.
bool WaitUntilExposed(QWidget &widget) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
        QApplication::processEvents();
        // windowHandle() is null until the platform window exists, so it is checked before
        // isExposed.
        if (widget.windowHandle() && widget.windowHandle()->isExposed())
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char **argv) {
    // The final 0 keeps any QT_QPA_PLATFORM already set, so offscreen is used only when the
    // variable is unset. It must come before QApplication is built.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    TImage image;
    image.resize(250, 150);
    image.show();
    if (!WaitUntilExposed(image))
        return PrintFailure("diagram redraw", "the image was never exposed, so no repaint") ? 0 : 1;

    const Diagram diagrams[] = {{"PulseStretch", DrawPulseStretchDiagram, 2, 3},
                                {"Speed", DrawSpeedDiagram, 2, 3},
                                {"Punch", DrawPunchDiagram, 5, 10},
                                {"DeadBandWidth", DrawDeadBandWidthDiagram, 3, 5},
                                {"Damping", DrawDampingDiagram, 1, 2},
                                {"Limit", DrawLimitDiagram, 25, 50}};
    bool ok = true;
    for (const Diagram &d : diagrams) {
        const double median = MedianRedrawUs(image, d);
        // ok comes last in the && so every diagram is still timed and printed after one exceeds
        // the limit.
        ok = PrintFigure((std::string("diagram redraw, ") + d.Name).c_str(), median, "us", LimitUs,
                         0) &&
             ok;
    }
    return ok ? 0 : 1;
}
