// Times dravin-cli as a whole process against the simulated servo paced at 1200 bit/s: `read`
// from exec to exit as a ratio to its 14 characters on the line and the quiet line of three
// character times its request waits for (limit 1.15), one batch cycle (program and verify,
// without the wait for a servo) as a ratio to its 29 characters and the two quiet lines before
// its two requests (limit 1.05, from the cycle time the batch log records), and the process's
// peak resident memory
// (limit 15 MB). The batch as a station: the time from a servo starting to answer to the start
// of its Program (worst of five, limit 0.5 s), and the CPU of the waiting station with no servo
// on the line (limit 1 %). A run that fails fails its row.
#include "Figure.h"
#include "ServoSim.h"

#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <dirent.h>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {
constexpr int Rounds = 10;
constexpr double CharMs = 10 * 1000.0 / 1200;
constexpr int QuietChars = 3; // before each request

struct TProcessRun {
    bool Ok = false;
    double WallMs = 0;
    double PeakMb = 0;
};

pid_t StartCli(std::vector<std::string> args) {
    args.insert(args.begin(), DRAVIN_CLI);
    std::vector<char *> argv;
    for (std::string &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        std::freopen("/dev/null", "w", stdout);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

bool ExitedWith(pid_t pid, int expected) {
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == expected;
}

// The run time the scheduler gave every thread of another process, in seconds, from /proc
// (nanoseconds, where the tick-counted user and system times would round a quiet process to
// zero); negative when no thread's figure could be read.
double CpuSecondsOf(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR *dir = opendir(tasks.c_str());
    if (!dir)
        return -1;
    double seconds = 0;
    int read = 0;
    while (const dirent *entry = readdir(dir)) {
        std::ifstream schedstat(tasks + "/" + entry->d_name + "/schedstat");
        unsigned long long ns = 0;
        if (entry->d_name[0] != '.' && schedstat >> ns) {
            seconds += static_cast<double>(ns) / 1e9;
            ++read;
        }
    }
    closedir(dir);
    return read > 0 ? seconds : -1;
}

TProcessRun RunCli(std::vector<std::string> args) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = StartCli(std::move(args));
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    TProcessRun run;
    run.WallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    run.PeakMb = usage.ru_maxrss / 1024.0;
    run.Ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

// The fields of one CSV line; a quoted field may hold commas and doubled quotes.
std::vector<std::string> CsvFields(const std::string &line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"')
            fields.back() += line[++i];
        else if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

// The cycle_ms column of the last row of a batch log, found by its header; -1 when there is none.
double LastCycleMs(const std::string &log) {
    std::ifstream in(log);
    std::string header, line, last;
    std::getline(in, header);
    while (std::getline(in, line))
        last = line;
    const std::vector<std::string> names = CsvFields(header), fields = CsvFields(last);
    const auto at = std::find(names.begin(), names.end(), "cycle_ms");
    const auto index = static_cast<std::size_t>(at - names.begin());
    return at != names.end() && index < fields.size() && !last.empty()
               ? std::atof(fields[index].c_str())
               : -1;
}
// From the instant a silent line's servo starts to answer to the instant the first byte of its
// program frame reaches it, for a batch of one; the worst of a few starts at different phases
// of the batch's polling. Negative when a batch failed.
double WorstPutOnToProgramMs(servosim::ServoSim &sim, const std::string &port,
                             const std::string &setting) {
    using Clock = std::chrono::steady_clock;
    std::atomic<Clock::rep> programmed{0};
    sim.SetReceiveObserver([&programmed](const servosim::Bytes &bytes) {
        if (std::find(bytes.begin(), bytes.end(), 0xD5) != bytes.end() && programmed == 0)
            programmed = Clock::now().time_since_epoch().count();
    });
    double worst = 0;
    for (int i = 0; i < 5; ++i) {
        sim.SetFault(servosim::Fault::Silence);
        programmed = 0;
        const pid_t batch = StartCli({"batch", "--port", port, setting, "--count", "1", "--quiet"});
        std::this_thread::sleep_for(std::chrono::milliseconds(500 + 47 * i));
        const Clock::time_point putOn = Clock::now();
        sim.SetFault(servosim::Fault::None);
        if (!ExitedWith(batch, 0) || programmed == 0) {
            worst = -1;
            break;
        }
        const Clock::time_point at{Clock::duration{programmed.load()}};
        worst = std::max(worst, std::chrono::duration<double, std::milli>(at - putOn).count());
    }
    sim.SetReceiveObserver(nullptr);
    return worst;
}

// The processor share of a batch waiting for a servo on a silent line, over three seconds;
// negative when it could not be read or the batch did not end as asked.
double WaitingStationCpuPercent(servosim::ServoSim &sim, const std::string &port,
                                const std::string &setting) {
    sim.SetFault(servosim::Fault::Silence);
    const pid_t batch = StartCli({"batch", "--port", port, setting, "--quiet"});
    std::this_thread::sleep_for(std::chrono::milliseconds(500)); // started and polling
    const double before = CpuSecondsOf(batch);
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(3));
    const double after = CpuSecondsOf(batch);
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    kill(batch, SIGINT);
    const bool stopped = ExitedWith(batch, 130);
    sim.SetFault(servosim::Fault::None);
    if (before < 0 || after < 0 || !stopped)
        return -1;
    return 100.0 * (after - before) / wall;
}
} // namespace

int main() {
    QTemporaryDir folder;
    servosim::ServoSim sim; // paced at 1200 bit/s
    const std::string port = sim.SlavePath();
    const std::string setting = folder.filePath("setting.txt").toStdString();
    std::ofstream(setting) << "2\r\n3\r\n7\r\n4\r\n2\r\n9\r\n1850\r\n1150\r\n";

    bool ok = true;
    std::vector<double> readMs, cycleMs;
    double peakMb = 0;
    for (int i = 0; i < Rounds; ++i) {
        const TProcessRun read = RunCli({"read", "--port", port});
        ok = ok && read.Ok;
        readMs.push_back(read.WallMs);
        peakMb = std::max(peakMb, read.PeakMb);
        const std::string log = folder.filePath("batch.csv").toStdString();
        const TProcessRun batch =
            RunCli({"batch", "--port", port, setting, "--count", "1", "--log", log, "--quiet"});
        ok = ok && batch.Ok && LastCycleMs(log) > 0;
        cycleMs.push_back(LastCycleMs(log));
        peakMb = std::max(peakMb, batch.PeakMb);
    }
    if (!ok) {
        std::fprintf(stderr, "bench_cli: a dravin-cli run failed\n");
        PrintFailure("dravin-cli read and batch cycle", "a dravin-cli run failed");
        return 1;
    }
    bool within = true;
    const double read = Median(readMs);
    within &= PrintFigure("dravin-cli read, exec to exit / line time with the quiet before",
                          read / ((14 + QuietChars) * CharMs), "x", 1.15, 3);
    PrintFigure("dravin-cli read, exec to exit", read, "ms");
    const double cycle = Median(cycleMs);
    within &= PrintFigure("dravin-cli batch cycle (program + verify) / line time with the quiets",
                          cycle / ((29 + 2 * QuietChars) * CharMs), "x", 1.05, 3);
    within &= PrintFigure("dravin-cli peak resident memory", peakMb, "MB", 15.0);
    const char *const putOnName = "dravin-cli batch: servo answering to its Program (worst of 5)";
    const double putOn = WorstPutOnToProgramMs(sim, port, setting);
    within &= putOn < 0 ? PrintFailure(putOnName, "a batch of one failed")
                        : PrintFigure(putOnName, putOn, "ms", 500.0);
    const char *const idleName = "dravin-cli batch waiting on a silent line, CPU (3 s)";
    const double idle = WaitingStationCpuPercent(sim, port, setting);
    within &= idle < 0 ? PrintFailure(idleName, "the batch's CPU time could not be read")
                       : PrintFigure(idleName, idle, "%", 1.0, 2);
    return within ? 0 : 1;
}
