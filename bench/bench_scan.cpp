// `dravin-cli scan` over eight ports as a whole process, fork to exit (median of five, limit
// 1 s): one servo, four silent lines that take the whole wait, and three links to nothing, the
// simulated devices paced at 1200 bit/s.
#include "Figure.h"
#include "ServoSim.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
constexpr int Rounds = 5;
using Clock = std::chrono::steady_clock;

// Median wall time of `program scan`, its output thrown away; -1 when a run did not find the
// servo (exit 0).
double ScanMs(const std::string &program, const std::string &config) {
    std::vector<double> ms;
    for (int i = 0; i < Rounds; ++i) {
        const auto start = Clock::now();
        const pid_t pid = ::fork();
        if (pid == 0) {
            if (!std::freopen("/dev/null", "w", stdout) ||
                ::setenv("XDG_CONFIG_HOME", config.c_str(), 1) != 0)
                _exit(126);
            ::execl(program.c_str(), program.c_str(), "scan", static_cast<char *>(nullptr));
            _exit(127);
        }
        int status = 0;
        if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0)
            return -1;
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return Median(ms);
}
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
    const double ms = ScanMs((prog + "dravin-cli").toStdString(), config.toStdString());
    const bool ok = ms < 0 ? PrintFailure(figure, "a run did not find the servo")
                           : PrintFigure(figure, ms, "ms", 1000.0);
    return ok ? 0 : 1;
}
