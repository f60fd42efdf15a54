// `dravin-cli scan` over eight ports as a whole process, fork to exit (median of five, limit
// 1 s): one servo, four silent lines that take the whole wait, and three links to nothing, the
// simulated devices paced at 1200 bit/s.
#include "CliRuns.h"
#include "Figure.h"
#include "ServoSim.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <vector>

namespace {
constexpr int Rounds = 5;

} // namespace

int main() {
    QTemporaryDir folder;
    const QString prog = folder.path() + "/prog/";
    const QString config = folder.path() + "/config";
    bool ready = QDir().mkpath(prog) && QDir().mkpath(config) &&
                 QFile::copy(QStringLiteral(DRAVIN_CLI), prog + "dravin-cli");
    std::vector<std::unique_ptr<servosim::ServoSim>> sims;
    for (int n = 1; n <= 5 && ready; ++n) {
        sims.push_back(std::make_unique<servosim::ServoSim>(
            servosim::Options{true, 1200, servosim::Role::Servo, 0}));
        if (n > 1)
            sims.back()->SetFault(servosim::Fault::Silence);
        ready = sims.back()->MakeLink((prog + QStringLiteral("COM%1").arg(n)).toStdString());
    }
    for (int n = 6; n <= 8 && ready; ++n)
        ready = QFile::link(folder.path() + "/none", prog + QStringLiteral("COM%1").arg(n));
    const char *figure = "dravin-cli scan, 8 ports: 1 servo, 4 silent, 3 missing";
    if (!ready)
        return PrintFailure(figure, "cannot set up the program folder") ? 0 : 1;
    const double ms =
        MedianCliMs((prog + "dravin-cli").toStdString(), "scan", config.toStdString(), Rounds);
    const bool ok = ms < 0 ? PrintFailure(figure, "a run did not find the servo")
                           : PrintFigure(figure, ms, "ms", 1000.0);
    return ok ? 0 : 1;
}
