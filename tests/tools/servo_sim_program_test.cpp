// The servo-sim program: prints its line's path, makes its link, serves the line without taking
// CPU while idle, takes console commands and ends cleanly on SIGTERM.
#include "HostPort.h"
#include "Protocol.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace servosim::test {
namespace {

namespace fs = std::filesystem;

// The program run with pipes on its standard input and output.
class SimProcess {
public:
    explicit SimProcess(std::vector<std::string> args) {
        int in[2], out[2];
        if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        args.insert(args.begin(), SERVO_SIM_PROGRAM);
        std::vector<char *> argv;
        for (std::string &a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, SERVO_SIM_PROGRAM, &actions, nullptr, argv.data(), environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        stdin_ = in[1];
        stdout_ = out[0];
    }

    ~SimProcess() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (stdin_ >= 0)
            close(stdin_);
        if (stdout_ >= 0)
            close(stdout_);
    }

    bool Started() const { return pid_ > 0; }

    // One line of its output without the newline; empty on time-out.
    std::string ReadLine(int timeoutMs = 3000) {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            if (const auto end = buffer_.find('\n'); end != std::string::npos) {
                std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return line;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd pfd{stdout_, POLLIN, 0};
            if (left.count() <= 0 || poll(&pfd, 1, static_cast<int>(left.count())) <= 0)
                return "";
            char buf[256];
            const ssize_t n = read(stdout_, buf, sizeof buf);
            if (n <= 0)
                return "";
            buffer_.append(buf, static_cast<std::size_t>(n));
        }
    }

    void Command(const std::string &line) {
        const std::string text = line + "\n";
        ASSERT_EQ(write(stdin_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }

    void CloseStdin() {
        close(stdin_);
        stdin_ = -1;
    }

    // User plus system CPU time so far, in clock ticks.
    long CpuTicks() const {
        std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
        std::string text((std::istreambuf_iterator<char>(stat)), {});
        std::istringstream fields(text.substr(text.rfind(')') + 2));
        std::string field;
        long utime = 0, stime = 0;
        for (int i = 3; i <= 15 && fields >> field; ++i) {
            if (i == 14)
                utime = std::stol(field);
            if (i == 15)
                stime = std::stol(field);
        }
        return utime + stime;
    }

    // The exit status after SIGTERM, or -1 when it did not exit within timeoutMs.
    int Terminate(int timeoutMs = 3000) {
        kill(pid_, SIGTERM);
        return Exited(timeoutMs);
    }

    // The exit status once it ends by itself, or -1 when it did not within timeoutMs.
    int Exited(int timeoutMs = 3000) {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(10ms);
        }
        return -1;
    }

private:
    pid_t pid_ = -1;
    int stdin_ = -1;
    int stdout_ = -1;
    std::string buffer_;
};

TEST(SimProgram, PrintsPathServesLinkStaysIdleAndExitsOnSigterm) {
    TTempFolder dir;
    const fs::path link = dir.Path() / "COM1";
    SimProcess sim({"--link", link.string(), "--instant"});
    ASSERT_TRUE(sim.Started());
    const std::string path = sim.ReadLine();
    ASSERT_EQ(path.rfind("/dev/pts/", 0), 0u) << path;
    ASSERT_EQ(fs::read_symlink(link), path); // made before the path is printed
    {
        HostPort host(link.string());
        ASSERT_TRUE(host.IsOpen());
        host.Write({kCmdRead});
        Bytes expected{kCmdRead};
        const Bytes answer = ReadAnswer(FactorySetting());
        expected.insert(expected.end(), answer.begin(), answer.end());
        EXPECT_EQ(host.ReadUntilQuiet(), expected);
    } // the host closes its port: an unheld pty would now report a hang-up to the simulator

    sim.Command("after 600000 off"); // a distant action must not keep the worker awake
    EXPECT_EQ(sim.ReadLine(), "ok");
    const long before = sim.CpuTicks();
    std::this_thread::sleep_for(1000ms);
    const long used = sim.CpuTicks() - before;
    EXPECT_LE(used * 1000 / sysconf(_SC_CLK_TCK), 50) << "ms of CPU in 1 s of idling";

    EXPECT_EQ(sim.Terminate(), 0);
    EXPECT_FALSE(fs::exists(fs::symlink_status(link)));
}

TEST(SimProgram, ControllerSendsWhatTheConsoleSaysAndPrintsTheReply) {
    SimProcess sim({"--controller", "--instant"});
    ASSERT_TRUE(sim.Started());
    HostPort host(sim.ReadLine());
    ASSERT_TRUE(host.IsOpen());
    sim.Command("setting 5A 01 01 05 01 01 05 00 07 D0 03 E8");
    EXPECT_EQ(sim.ReadLine(), "ok");
    sim.Command("frame");
    EXPECT_EQ(sim.ReadLine(), "ok");
    EXPECT_EQ(host.Read(14), Frame(kCmdWrite, FactorySetting()));
    host.Write({kAck});
    EXPECT_EQ(sim.ReadLine(), "rx 06");
    sim.Command("send C5 zz");
    EXPECT_EQ(sim.ReadLine().rfind("error:", 0), 0u);
    sim.CloseStdin(); // end of input does not end the program
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(sim.Terminate(), 0);
}

TEST(SimProgram, ConsoleFaultShapesTheNextAnswer) {
    SimProcess sim({"--instant"});
    ASSERT_TRUE(sim.Started());
    HostPort host(sim.ReadLine());
    ASSERT_TRUE(host.IsOpen());
    sim.Command("fault short 2");
    EXPECT_EQ(sim.ReadLine(), "ok");
    host.Write({kCmdRead});
    EXPECT_EQ(host.ReadUntilQuiet(), (Bytes{kCmdRead, 0x5A, 0x01}));
    sim.Command("fault bogus");
    EXPECT_EQ(sim.ReadLine().rfind("error:", 0), 0u);
}

// As the window and dravin-cli do, it answers --help and --version at once, by the name it was
// started by, and ends with status 0.
TEST(SimProgram, AnswersHelpAndVersion) {
    const struct {
        const char *arg;
        std::string firstLine;
    } rows[] = {{"--version", "servo-sim " DRAVIN_VERSION},
                {"-v", "servo-sim " DRAVIN_VERSION},
                {"--help", "usage: servo-sim [--link PATH] [--instant] [--controller]"}};
    for (const auto &r : rows) {
        SimProcess sim({r.arg});
        ASSERT_TRUE(sim.Started());
        EXPECT_EQ(sim.ReadLine(1000).substr(0, r.firstLine.size()), r.firstLine) << r.arg;
        EXPECT_EQ(sim.Exited(), 0) << r.arg;
    }
}

TEST(SimProgram, RefusesBadArguments) {
    for (const std::vector<std::string> &args :
         {std::vector<std::string>{"--bitrate", "fast"}, {"--link"}, {"--frobnicate"}}) {
        SimProcess sim(args);
        ASSERT_TRUE(sim.Started());
        EXPECT_EQ(sim.ReadLine(1000), "") << args[0];
        EXPECT_EQ(sim.Terminate(), 2) << args[0];
    }
}

} // namespace
} // namespace servosim::test
