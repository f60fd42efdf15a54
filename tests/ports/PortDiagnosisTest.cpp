// Why a port cannot be opened, for each cause a user meets, with what to do about it.
#include "PortDiagnosis.h"
#include "PortHolder.h"
#include "ServoSim.h"
#include "TestLine.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <memory>
#include <signal.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
bool Has(const std::string &text, const std::string &part) {
    return text.find(part) != std::string::npos;
}

// Whether `holder` ("name (PID 12)") is one of the holders a busy port's detail names, whole:
// "... is in use by a (PID 1), b (PID 2).".
bool NamesHolder(const std::string &detail, const std::string &holder) {
    const std::string by = " is in use by ";
    const std::size_t from = detail.find(by);
    const std::size_t to = detail.find(".\n", from);
    if (from == std::string::npos || to == std::string::npos)
        return false;
    const std::size_t start = from + by.size();
    return Has(", " + detail.substr(start, to - start) + ",", ", " + holder + ",");
}

std::string GroupOf(const std::string &path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    const group *g = ::getgrgid(st.st_gid);
    return g ? g->gr_name : std::to_string(st.st_gid);
}

// Another process that holds what `hold` opens until the test kills it; it starts with none of
// the test's files, so it holds only that. What `hold` returns comes back as Said().
class TOtherProcess {
public:
    explicit TOtherProcess(const std::function<std::string()> &hold) {
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            for (int fd = 3; fd < 1024; ++fd)
                if (fd != ready[1])
                    ::close(fd);
            const std::string said = hold() + "\n";
            if (::write(ready[1], said.data(), said.size()) != static_cast<ssize_t>(said.size()))
                _exit(1);
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        char buffer[256];
        ssize_t n;
        while (pid_ > 0 && said_.find('\n') == std::string::npos &&
               (n = ::read(ready[0], buffer, sizeof buffer)) > 0)
            said_.append(buffer, static_cast<std::size_t>(n));
        ready_ = !said_.empty() && said_.back() == '\n';
        if (ready_)
            said_.pop_back();
        ::close(ready[0]);
    }
    ~TOtherProcess() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    // Ends it; it stays a zombie, still listed in /proc, until this object goes.
    void Kill() {
        siginfo_t info{};
        if (pid_ > 0 && ::kill(pid_, SIGKILL) == 0)
            ::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOWAIT);
    }
    bool Ready() const { return ready_; }
    pid_t Pid() const { return pid_; }
    const std::string &Said() const { return said_; }

private:
    pid_t pid_ = -1;
    bool ready_ = false;
    std::string said_;
};

// Kills `pid`, which need not be a child of this process, and waits until it has let go of its
// files: until it is a zombie or gone.
void KillAndWait(pid_t pid) {
    ::kill(pid, SIGKILL);
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 5000) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly) || stat.readAll().contains(") Z "))
            return;
        QThread::msleep(2);
    }
}

// Runs `look` as the user nobody in a child and returns its exit status.
int AsNobody(const std::function<bool()> &look) {
    const pid_t pid = ::fork();
    if (pid == 0)
        _exit(::setgid(65534) == 0 && ::setuid(65534) == 0 ? (look() ? 0 : 1) : 3);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs `look` in a child as root without the right to look into other processes
// (CAP_SYS_PTRACE), as root in a container usually is, and returns its exit status.
int WithoutPtraceRight(const std::function<bool()> &look) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
        if (::syscall(SYS_capget, &header, data) != 0)
            _exit(3);
        const unsigned bit = 1u << (CAP_SYS_PTRACE % 32);
        data[CAP_SYS_PTRACE / 32].effective &= ~bit;
        data[CAP_SYS_PTRACE / 32].permitted &= ~bit;
        _exit(::syscall(SYS_capset, &header, data) == 0 ? (look() ? 0 : 1) : 3);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Gives the device to a group other than root, as serial devices usually are, with `mode`.
bool GiveToSerialGroup(const std::string &path, mode_t mode) {
    const group *g = ::getgrnam("dialout");
    return ::chown(path.c_str(), static_cast<uid_t>(-1), g ? g->gr_gid : 20) == 0 &&
           ::chmod(path.c_str(), mode) == 0;
}
} // namespace

TEST(PortDiagnosis, EachCauseIsNamedWithWhatToDo) {
    if (getuid() != 0)
        GTEST_SKIP() << "giving a device to a group and acting as nobody need root";
    const TTempFolder dir;
    const std::string folder = dir.Path().string();
    servosim::ServoSim free({false, 1200, servosim::Role::Servo, 0});
    servosim::ServoSim held({false, 1200, servosim::Role::Servo, 0});
    QProcess holder;
    ASSERT_TRUE(HoldPort(holder, QString::fromStdString(held.SlavePath())));
    ASSERT_TRUE(GiveToSerialGroup(free.SlavePath(), 0660));
    ::close(::open((folder + "/plain").c_str(), O_CREAT | O_WRONLY, 0644));
    dir.Link("COM1", folder + "/unplugged");
    dir.Link("COM2", folder + "/usb-\x1b[2K\rCOM5 free\n");

    const struct {
        std::string path;
        int openErrno;
        TPortState state;
        const char *word;
        std::vector<std::string> says;
    } rows[] = {
        {folder + "/none", 0, TPortState::Missing, "missing", {"does not exist", "plugged in"}},
        {folder + "/COM1", 0, TPortState::Missing, "missing", {"it is a link to", "unplugged"}},
        // A name its maker chose is shown escaped.
        {folder + "/COM2",
         0,
         TPortState::Missing,
         "missing",
         {"/usb-\\x1B[2K\\x0DCOM5 free\\x0A, which"}},
        {folder + "/plain", 0, TPortState::NotSerial, "not a serial device", {"/dev/serial/by-id"}},
        {free.SlavePath(), 0, TPortState::Ok, "free", {}},
        {held.SlavePath(), 0, TPortState::Busy, "busy", {"in use by", "sleep (PID"}},
        // What an open already said is taken as the cause.
        {free.SlavePath(),
         EACCES,
         TPortState::Permission,
         "permission",
         {"sudo usermod -aG " + GroupOf(free.SlavePath()) + " $USER", "log out and in again"}},
        {free.SlavePath(), EIO, TPortState::Failed, "failed", {"Input/output error"}},
    };
    for (const auto &r : rows) {
        const TPortDiagnosis d = DiagnosePort(r.path, r.openErrno);
        EXPECT_EQ(d.State, r.state) << r.path;
        EXPECT_EQ(d.Word, r.word) << r.path;
        for (const std::string &part : r.says)
            EXPECT_TRUE(Has(d.Detail, part)) << d.Detail;
        if (r.state != TPortState::Ok) {
            EXPECT_TRUE(Has(d.Detail, r.path)) << "the path tried is named: " << d.Detail;
        }
    }
    holder.kill();
    holder.waitForFinished();
}

TEST(PortDiagnosis, AnUnprivilegedUserIsToldTheGroupToJoin) {
    if (getuid() != 0)
        GTEST_SKIP() << "giving a device to a group and acting as nobody need root";
    // As the user nobody: root may open anything.
    servosim::ServoSim sim({false, 1200, servosim::Role::Servo, 0});
    const std::string path = sim.SlavePath();
    ASSERT_TRUE(GiveToSerialGroup(path, 0660));
    const std::string group = GroupOf(path);
    const pid_t pid = fork();
    if (pid == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(3);
        const TPortDiagnosis d = DiagnosePort(path);
        _exit(d.State == TPortState::Permission && Has(d.Detail, "sudo usermod -aG " + group) ? 0
                                                                                              : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(PortDiagnosis, JoiningTheGroupIsAdvisedOnlyWhereItWouldHelp) {
    if (getuid() != 0)
        GTEST_SKIP() << "giving a device to a group and acting as nobody need root";
    servosim::ServoSim sim({false, 1200, servosim::Role::Servo, 0});
    const std::string path = sim.SlavePath();
    const std::string kernelName = path.substr(path.rfind('/') + 1);
    const struct {
        const char *name;
        bool rootGroup;
        mode_t mode;
        bool joinIt;
    } rows[] = {
        {"group may read and write", false, 0660, true},
        {"owner only", false, 0600, false},
        {"group may only write", false, 0620, false},
        {"group root", true, 0660, false},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_TRUE(GiveToSerialGroup(path, r.mode));
        if (r.rootGroup) {
            ASSERT_EQ(::chown(path.c_str(), static_cast<uid_t>(-1), 0), 0);
        }
        const TPortDiagnosis d = DiagnosePort(path, EACCES);
        EXPECT_EQ(d.State, TPortState::Permission);
        EXPECT_TRUE(Has(d.Detail, path)) << d.Detail;
        EXPECT_FALSE(Has(d.Detail, "-aG root")) << d.Detail;
        if (r.joinIt) {
            EXPECT_TRUE(Has(d.Detail, "sudo usermod -aG " + GroupOf(path) + " $USER")) << d.Detail;
            EXPECT_FALSE(Has(d.Detail, "udev")) << d.Detail;
        } else {
            EXPECT_TRUE(Has(d.Detail, "udev rule, e.g. KERNEL==\"" + kernelName + "\""))
                << d.Detail;
            EXPECT_TRUE(Has(d.Detail, "sudo usermod -aG dialout $USER")) << d.Detail;
        }
    }
}

TEST(PortDiagnosis, AnAdapterWithoutItsTtyPointsAtBrltty) {
    QTemporaryDir root;
    const auto make = [&](const QString &path, const QByteArray &text) {
        QDir().mkpath(QFileInfo(root.filePath(path)).path());
        QFile f(root.filePath(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    const std::string r = root.path().toStdString();
    make("sys/bus/usb/devices/1-1/idVendor", "1a86\n");
    make("sys/bus/usb/devices/1-1/idProduct", "7523\n");
    QDir().mkpath(root.filePath("dev"));
    EXPECT_EQ(AdapterTakenHint(r), "") << "no brltty installed";
    make("usr/bin/brltty", "");
    const std::string hint = AdapterTakenHint(r);
    EXPECT_TRUE(Has(hint, "1a86:7523")) << hint;
    EXPECT_TRUE(Has(hint, "sudo apt remove brltty")) << hint;
    make("dev/ttyUSB0", "");
    EXPECT_EQ(AdapterTakenHint(r), "") << "the adapter has its tty";
}

// The diagnosis of `path`, checking that making it opened nothing.
TPortDiagnosis DiagnosedUnopened(const std::string &path, const std::string &root = {}) {
    TOpenWatch watch(path);
    const TPortDiagnosis d = DiagnosePort(path, 0, nullptr, root);
    EXPECT_EQ(watch.Opens(), 0) << path << " was opened to tell its state";
    return d;
}

TEST(PortDiagnosis, LookingAtAPortNeverOpensIt) {
    // Opening a serial device raises DTR and RTS: telling its state must not.
    TPty line;
    ASSERT_EQ(::chmod(line.SlavePath().c_str(), 0666), 0);
    // A simulated device in another process holds its line's master and slave: it is the
    // device, not a program in the way.
    TOtherProcess device([] {
        const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
        ::grantpt(master);
        ::unlockpt(master);
        const std::string path = ::ptsname(master);
        ::open(path.c_str(), O_RDWR | O_NOCTTY);
        return path;
    });
    ASSERT_TRUE(device.Ready());
    EXPECT_EQ(DiagnosedUnopened(device.Said()).State, TPortState::Ok);
    EXPECT_EQ(DiagnosedUnopened(line.SlavePath()).State, TPortState::Ok)
        << "held by this process only";
    {
        TOtherProcess opener(
            [&] { return std::to_string(::open(line.SlavePath().c_str(), O_RDWR | O_NOCTTY)); });
        ASSERT_TRUE(opener.Ready());
        const TPortDiagnosis d = DiagnosedUnopened(line.SlavePath());
        EXPECT_EQ(d.State, TPortState::Busy);
        EXPECT_TRUE(Has(d.Detail, "(PID " + std::to_string(opener.Pid()) + ")")) << d.Detail;
    }
    if (getuid() != 0)
        GTEST_SKIP() << "a holder another user cannot look into needs root to make";
    // A holder whose open files this user may not see is still found by its lock.
    QProcess holder;
    ASSERT_TRUE(HoldPort(holder, QString::fromStdString(line.SlavePath())));
    EXPECT_EQ(AsNobody([&] {
                  const TPortDiagnosis d = DiagnosePort(line.SlavePath());
                  return d.State == TPortState::Busy && Has(d.Detail, "sleep (PID");
              }),
              0);
    holder.kill();
    holder.waitForFinished();
}

TEST(PortDiagnosis, AHolderThatMayNotBeLookedIntoIsNamedByItsLock) {
    // Root without the right to look into processes (in a container, say) may list a process's
    // open files but not follow them. Such a holder is no holder seen to hold nothing: its lock
    // names it.
    if (getuid() != 0)
        GTEST_SKIP() << "listing another process's files without following them needs root";
    TPty line;
    TOtherProcess holder([&] {
        ::prctl(PR_SET_DUMPABLE, 0); // only a right to look into processes follows its files
        const int fd = ::open(line.SlavePath().c_str(), O_RDWR | O_NOCTTY);
        return fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? "locked" : "no lock";
    });
    ASSERT_TRUE(holder.Ready());
    ASSERT_EQ(holder.Said(), "locked");
    const std::string named = "(PID " + std::to_string(holder.Pid()) + ")";
    EXPECT_EQ(WithoutPtraceRight([&] {
                  const TPortDiagnosis d = DiagnosePort(line.SlavePath());
                  if (d.State != TPortState::Busy || !Has(d.Detail, named))
                      std::fprintf(stderr, "%s\n", d.Detail.c_str());
                  return d.State == TPortState::Busy && Has(d.Detail, named);
              }),
              0);
}

TEST(PortDiagnosis, ASerialDriversNodeIsToldWithoutOpeningIt) {
    // Nodes with the numbers of the built-in ports' driver and of the USB serial driver, under a
    // root whose kernel tables name those drivers: the branches only a real serial port meets.
    const TTempFolder root;
    const auto write = [&](const std::string &path, const std::string &text) {
        std::filesystem::create_directories((root.Path() / path).parent_path());
        std::ofstream(root.Path() / path) << text;
    };
    write("proc/tty/drivers", "serial               /dev/ttyS       4 64-111 serial\n"
                              "usbserial            /dev/ttyUSB   188 0-511 serial\n");
    write("sys/class/tty/ttyS0/type", "0\n"); // a node without a UART
    write("sys/class/tty/ttyS1/type", "4\n"); // a 16550A
    std::filesystem::create_directories(root.Path() / "dev");
    const struct {
        const char *name;
        unsigned major, minor;
        TPortState state;
        const char *says;
    } rows[] = {
        {"ttyS0", 4, 64, TPortState::NoUart, "no such port is fitted"},
        {"ttyS1", 4, 65, TPortState::Ok, ""},
        // A USB serial port has no UART type in sysfs: that is no missing UART.
        {"ttyUSB0", 188, 0, TPortState::Ok, ""},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        const std::string node = root.Path("dev/" + std::string(r.name));
        if (::mknod(node.c_str(), S_IFCHR | 0600, makedev(r.major, r.minor)) != 0)
            GTEST_SKIP() << "making device nodes needs CAP_MKNOD (run as root)";
        const TPortDiagnosis d = DiagnosedUnopened(node, root.Path().string());
        EXPECT_EQ(d.State, r.state) << d.Detail;
        EXPECT_TRUE(Has(d.Detail, r.says)) << d.Detail;
    }
}

TEST(PortDiagnosis, OnlyLiveHoldersAreNamed) {
    // A terminal program locked the port and started a shell on it, then ended: the lock lives
    // on in the shell, while the kernel's lock table still names the program that took it.
    TPty line;
    ASSERT_EQ(::chmod(line.SlavePath().c_str(), 0666), 0);
    for (const bool reaped : {true, false}) {
        SCOPED_TRACE(reaped ? "the program reaped" : "the program a zombie not reaped yet");
        auto program = std::make_unique<TOtherProcess>([&] {
            const int fd = ::open(line.SlavePath().c_str(), O_RDWR | O_NOCTTY);
            if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0)
                return std::string("no lock");
            const pid_t child = ::fork();
            if (child == 0)
                for (;;)
                    ::pause();
            return std::to_string(child);
        });
        ASSERT_TRUE(program->Ready());
        ASSERT_NE(program->Said(), "no lock");
        const std::string taker = std::to_string(program->Pid()), shell = program->Said();
        const auto cleanUp = qScopeGuard([&] { KillAndWait(std::stoi(shell)); });
        program->Kill();
        if (reaped)
            program.reset();
        const TPortDiagnosis d = DiagnosedUnopened(line.SlavePath());
        EXPECT_EQ(d.State, TPortState::Busy);
        EXPECT_TRUE(Has(d.Detail, "(PID " + shell + ")")) << d.Detail;
        EXPECT_FALSE(Has(d.Detail, "(PID " + taker + ")")) << d.Detail;
        if (getuid() != 0)
            continue; // a holder another user cannot look into needs root to make
        // Where the shell's open files are hidden, the lock still says the port is taken, by
        // no process that could be named.
        EXPECT_EQ(AsNobody([&] {
                      const TPortDiagnosis hidden = DiagnosePort(line.SlavePath());
                      return hidden.State == TPortState::Busy &&
                             Has(hidden.Detail, "in use by another program") &&
                             !Has(hidden.Detail, "(PID " + taker + ")");
                  }),
                  0);
    }
}

TEST(PortDiagnosis, AHoldersNameIsShownEscaped) {
    // A program names itself: its file name, here with a terminal's erase sequence in it.
    TPty line;
    const QTemporaryDir folder;
    const QString program = folder.path() + "/x\x1b[2Jy";
    ASSERT_TRUE(QFile::copy("/bin/sleep", program));
    QProcess holder;
    holder.start(
        "sh", {"-c", "exec \"$1\" 30 <\"$0\"", QString::fromStdString(line.SlavePath()), program});
    ASSERT_TRUE(holder.waitForStarted());
    const auto stop = qScopeGuard([&] {
        holder.kill();
        holder.waitForFinished();
    });
    TPortDiagnosis d;
    for (int tries = 0; tries < 1000 && d.State != TPortState::Busy; ++tries) {
        QThread::msleep(5);
        d = DiagnosePort(line.SlavePath());
    }
    ASSERT_EQ(d.State, TPortState::Busy) << d.Detail;
    EXPECT_TRUE(Has(d.Detail, "x\\x1B[2Jy (PID ")) << d.Detail;
    EXPECT_FALSE(Has(d.Detail, "\x1b")) << "a raw ESC reached the text";
}

TEST(PortDiagnosis, AHolderIsNamedByItsWholeNameAlsoWhenAScriptHoldsThePort) {
    // Names longer than the kernel's 15 bytes of a process name: a program started by its own
    // name, and a script, whose command line starts with its interpreter.
    const QTemporaryDir folder;
    const QString script = folder.filePath("bench-station-holder-script");
    QFile text(script);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("#!/bin/sh\nsleep 30\n");
    text.close();
    ASSERT_TRUE(text.setPermissions(QFile::ReadOwner | QFile::ExeOwner));
    for (const QString &program : {LongNamedSleep(folder), script}) {
        SCOPED_TRACE(program.toStdString());
        ASSERT_FALSE(program.isEmpty());
        TPty line;
        QProcess holder;
        holder.start("sh", {"-c", "exec \"$1\" 30 <\"$0\"",
                            QString::fromStdString(line.SlavePath()), program});
        ASSERT_TRUE(holder.waitForStarted());
        const auto stop = qScopeGuard([&] {
            holder.kill();
            holder.waitForFinished();
        });
        const std::string named = QFileInfo(program).fileName().toStdString() + " (PID " +
                                  std::to_string(holder.processId()) + ")";
        TPortDiagnosis d;
        for (int tries = 0; tries < 1000 && !Has(d.Detail, named); ++tries) {
            QThread::msleep(5);
            d = DiagnosePort(line.SlavePath());
        }
        EXPECT_TRUE(NamesHolder(d.Detail, named)) << d.Detail;
    }
}
