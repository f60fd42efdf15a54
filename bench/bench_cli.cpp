// Times dravin-cli as a whole process against the simulated servo paced at 1200 bit/s. `read`,
// exec to exit, against a minimal C client of the bench's own doing the same read on the same
// line (minimal_read.c), in pairs, median of 20 (limit 1.05); that client against the 14
// characters the read needs on the line shows how close the simulated line comes to its byte
// times. One batch cycle (program and verify, the time the batch log records, without the wait
// for a servo) against its 29 characters on the line (limit 1.25: the program frame follows the
// read that found the servo, and the verify the program's answer, each on a line that has just
// been busy, so each waits for a quiet line of three character times first); the process's
// peak resident memory (limit 15 MB). The batch as a station: from a servo starting to answer
// to its Program frame complete (worst of five, limit 0.3 s), and the CPU of the waiting station
// with no servo on the line (limit 1 %). A run that fails fails its row.
#include "CliRuns.h"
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
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {
constexpr int Pairs = 20;
constexpr int Rounds = 10;
constexpr double CharMs = 10 * 1000.0 / 1200;
// Left quiet before each run, longer than the three character times a request waits for.
constexpr int RestMs = 50;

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
    args.insert(args.begin(), DRAVIN_CLI);
    return RunProcess(std::move(args));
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
// From the instant a silent line's servo starts to answer to the instant its program frame is
// complete on the line, for a batch of one; the worst of a few starts at different phases of the
// batch's polling. The simulated servo takes a frame in the moment it is written, the instant
// its first byte starts on a real line, whose last byte ends 14 character times later. Negative
// when a batch failed.
double WorstPutOnToProgramMs(servosim::ServoSim &sim, const std::string &port,
                             const std::string &setting) {
    using Clock = std::chrono::steady_clock;
    std::atomic<Clock::rep> programmed{0};
    sim.SetReceiveObserver([&programmed](const servosim::Bytes &bytes) {
        if (std::find(bytes.begin(), bytes.end(), servosim::kCmdWrite) != bytes.end() &&
            programmed == 0)
            programmed = Clock::now().time_since_epoch().count();
    });
    double worst = 0;
    for (int i = 0; i < 5; ++i) {
        // An empty fixture: the adapter's looped line echoes each request, nothing answers.
        sim.SetFault(servosim::Fault::EchoOnly);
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
        const double frameMs = servosim::kFrameSize * CharMs;
        worst = std::max(worst,
                         std::chrono::duration<double, std::milli>(at - putOn).count() + frameMs);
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
    double peakMb = 0;
    const TPaired read = Paired(
        [&] {
            const TProcessRun run = RunCli({"read", "--port", port});
            peakMb = std::max(peakMb, run.PeakMb);
            return run.Ok ? run.WallMs : -1;
        },
        [&] {
            const TProcessRun run = RunProcess({MINIMAL_READ, port});
            return run.Ok ? run.WallMs : -1;
        },
        Pairs, RestMs);
    ok = ok && read.Ok;
    std::vector<double> cycleMs;
    for (int i = 0; ok && i < Rounds; ++i) {
        const std::string log = folder.filePath("batch.csv").toStdString();
        const TProcessRun batch =
            RunCli({"batch", "--port", port, setting, "--count", "1", "--log", log, "--quiet"});
        ok = ok && batch.Ok && LastCycleMs(log) > 0;
        cycleMs.push_back(LastCycleMs(log));
        peakMb = std::max(peakMb, batch.PeakMb);
    }
    if (!ok) {
        std::fprintf(stderr, "bench_cli: a dravin-cli or minimal client run failed\n");
        PrintFailure("dravin-cli read and batch cycle",
                     "a dravin-cli or minimal client run failed");
        return 1;
    }
    bool within = true;
    within &= PrintFigure("dravin-cli read / minimal C client read (exec to exit, paired, 20)",
                          read.Ratio, "x", 1.05, 3);
    PrintFigure("dravin-cli read, exec to exit (median of 20)", read.MeasuredMs, "ms");
    PrintFigure("minimal C client read, exec to exit (median of 20)", read.ReferenceMs, "ms");
    PrintFigure("minimal C client read / line time (14 characters, 116.7 ms)",
                read.ReferenceMs / (14 * CharMs), "x", NAN, 3);
    within &= PrintFigure("dravin-cli batch cycle (program + verify) / line time (29 characters)",
                          Median(cycleMs) / (29 * CharMs), "x", 1.25, 3);
    within &= PrintFigure("dravin-cli peak resident memory", peakMb, "MB", 15.0);
    const char *const putOnName =
        "dravin-cli batch: servo answering to its Program frame complete (worst of 5)";
    const double putOn = WorstPutOnToProgramMs(sim, port, setting);
    within &= putOn < 0 ? PrintFailure(putOnName, "a batch of one failed")
                        : PrintFigure(putOnName, putOn, "ms", 300.0);
    const char *const idleName = "dravin-cli batch waiting on a silent line, CPU (3 s)";
    const double idle = WaitingStationCpuPercent(sim, port, setting);
    within &= idle < 0 ? PrintFailure(idleName, "the batch's CPU time could not be read")
                       : PrintFigure(idleName, idle, "%", 1.0, 2);
    return within ? 0 : 1;
}
