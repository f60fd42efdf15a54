// COM numbers given to USB serial adapters, on a fake /dev and sysfs whose nodes are character
// devices with a USB serial driver's numbers, as the product meets them: the lowest free number, a
// real UART's number skipped, links made by hand kept, the same adapter in another socket keeping
// its number, the next adapter the next number, two programs at once, a folder that cannot be
// written.
#include "PortAssignment.h"
#include "ComPorts.h"
#include "CommTestSupport.h"
#include "LogCapture.h"
#include "ProgramFolder.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sched.h>
#include <set>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A machine's /dev and /sys as far as adapters go. Adapters are known by their serial number.
class TAdapterWorld {
public:
    explicit TAdapterWorld(bool byIdLinks = true) : byId_(byIdLinks) {}

    std::string Root() const { return root_.Path().string(); }

    // The adapter with `serial` appears as /dev/<tty>; udev names it under by-id unless told
    // it has not done so yet.
    void Plug(const std::string &serial, const std::string &tty, bool udevDone = true) {
        const fs::path usb = root_.Path() / "sys/devices/usb1" / ("1-" + serial);
        const fs::path device = usb / (("1-" + serial) + ":1.0") / tty;
        fs::create_directories(device);
        Write(usb / "idVendor", "0403");
        Write(usb / "idProduct", "6001");
        Write(usb / "product", "FT232R USB UART");
        Write(usb / "serial", serial);
        fs::create_directories(root_.Path() / "sys/class/tty" / tty);
        fs::create_symlink(device, root_.Path() / "sys/class/tty" / tty / "device");
        // A regular file would hide what only device nodes do: two paths to one device are told
        // apart by the device's numbers alone.
        const std::string node = Dev(tty);
        fs::create_directories(root_.Path() / "dev");
        ASSERT_EQ(::mknod(node.c_str(), S_IFCHR | 0600, DeviceNumberOf(tty)), 0) << node;
        if (byId_ && udevDone)
            LinkById(serial, tty);
    }

    // udev makes the adapter's by-id link.
    void LinkById(const std::string &serial, const std::string &tty) {
        fs::create_directories(root_.Path() / "dev/serial/by-id");
        fs::create_symlink("../../" + tty, ById(serial));
    }

    void Unplug(const std::string &serial, const std::string &tty) {
        fs::remove_all(root_.Path() / "sys/devices/usb1" / ("1-" + serial));
        fs::remove_all(root_.Path() / "sys/class/tty" / tty);
        fs::remove(root_.Path() / "dev" / tty);
        fs::remove(ById(serial));
    }

    // The built-in port ttyS<index> has a UART (a known type) or is a node without one.
    void BuiltIn(int index, bool uart) {
        Write(root_.Path() / "sys/class/tty" / ("ttyS" + std::to_string(index)) / "type",
              uart ? "4" : "0");
    }

    std::string ById(const std::string &serial) const {
        return (root_.Path() / "dev/serial/by-id" /
                ("usb-FTDI_FT232R_USB_UART_" + serial + "-if00-port0"))
            .string();
    }
    std::string Dev(const std::string &tty) const { return (root_.Path() / "dev" / tty).string(); }

    // Whether this user may make device nodes (CAP_MKNOD): the tests need them.
    static bool NodesCanBeMade() {
        const TTempFolder probe;
        return ::mknod(probe.Path("node").c_str(), S_IFCHR | 0600, makedev(188, 0)) == 0;
    }

private:
    // The usbserial driver's numbers for ttyUSBn, the cdc-acm driver's for ttyACMn.
    static dev_t DeviceNumberOf(const std::string &tty) {
        const std::size_t digits = tty.find_first_of("0123456789");
        const unsigned minor = static_cast<unsigned>(std::stoul(tty.substr(digits)));
        return makedev(tty.rfind("ttyACM", 0) == 0 ? 166 : 188, minor);
    }

    static void Write(const fs::path &file, const std::string &text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text << "\n";
    }

    TTempFolder root_;
    bool byId_;
};

bool IsAssignedAutomatically(int portNo) {
    return AutomaticPorts().count(portNo) != 0;
}

class PortAssignment : public ::testing::Test {
protected:
    void SetUp() override {
        if (!TAdapterWorld::NodesCanBeMade())
            GTEST_SKIP() << "making device nodes needs CAP_MKNOD (run as root)";
    }

    // What COMn's link in the program folder points at; empty when there is none.
    std::string LinkOf(int n) const { return LinkOf(folder, n); }
    static std::string LinkOf(const TCommFolder &in, int n) {
        std::error_code ec;
        const fs::path target = fs::read_symlink(in.Path(ComPortName(n)), ec);
        return ec ? std::string() : target.string();
    }
    // The device COMn reaches now.
    std::string Reaches(int n) const {
        std::error_code ec;
        return fs::canonical(ComPortPath(n), ec).string();
    }

    TCommFolder folder;
};

TEST_F(PortAssignment, EachAdapterGetsTheLowestFreeNumberAndKeepsItInAnySocket) {
    TAdapterWorld world;
    world.BuiltIn(0, true);      // COM1: a UART stands behind /dev/ttyS0
    world.BuiltIn(1, false);     // COM2: /dev/ttyS1 is a node without hardware
    folder.Link(3, "/dev/null"); // made by hand
    world.Plug("A1", "ttyUSB0");
    AssignComNumbers(world.Root());
    EXPECT_EQ(LinkOf(1), "");
    EXPECT_EQ(LinkOf(2), world.ById("A1"));
    EXPECT_TRUE(IsAssignedAutomatically(2));
    EXPECT_EQ(LinkOf(3), "/dev/null") << "a link made by hand is never replaced";
    EXPECT_FALSE(IsAssignedAutomatically(3));

    world.Plug("B2", "ttyUSB1");
    AssignComNumbers(world.Root());
    EXPECT_EQ(LinkOf(4), world.ById("B2")) << "the next adapter, the next free number";

    // A1 replugged into another socket comes back as ttyUSB2: same number.
    world.Unplug("A1", "ttyUSB0");
    AssignComNumbers(world.Root());
    EXPECT_EQ(LinkOf(2), world.ById("A1")) << "an assignment stays while its adapter is away";
    world.Plug("A1", "ttyUSB2");
    AssignComNumbers(world.Root());
    EXPECT_EQ(LinkOf(2), world.ById("A1"));
    EXPECT_EQ(Reaches(2), world.Dev("ttyUSB2"));
    for (int n : {5, 6, 7, 8})
        EXPECT_EQ(LinkOf(n), "") << "COM" << n << ": nothing given twice";

    // Forgotten with --unbind's removal: the adapter still plugged in gets the lowest free
    // number again, and only that number is recorded for it.
    ASSERT_EQ(::unlink(folder.Path("COM4").c_str()), 0);
    EXPECT_FALSE(IsAssignedAutomatically(4));
    AssignComNumbers(world.Root());
    EXPECT_EQ(LinkOf(4), world.ById("B2"));
    EXPECT_TRUE(IsAssignedAutomatically(4));
}

TEST_F(PortAssignment, AnAdapterSeenBeforeUdevNamedItKeepsItsOneNumber) {
    TAdapterWorld world;
    world.Plug("B2", "ttyUSB0");
    world.Plug("A1", "ttyUSB1", false); // the list is opened before udev is done
    AssignComNumbers(world.Root());
    EXPECT_EQ(LinkOf(1), world.ById("B2"));
    EXPECT_EQ(LinkOf(2), world.Dev("ttyUSB1"));
    world.LinkById("A1", "ttyUSB1");
    AssignComNumbers(world.Root());
    EXPECT_EQ(LinkOf(2), world.ById("A1")) << "its number now names it by its stable name";
    EXPECT_EQ(LinkOf(3), "") << "no second number";
    EXPECT_TRUE(IsAssignedAutomatically(2));
}

TEST_F(PortAssignment, WithoutByIdLinksAnAdapterIsKnownByItsUsbIdsAndItsLinkFollowsIt) {
    TAdapterWorld world(false);
    world.Plug("A1", "ttyUSB0");
    AssignComNumbers(world.Root());
    EXPECT_EQ(LinkOf(1), world.Dev("ttyUSB0"));
    // A1 away, and another adapter took ttyUSB0: COM1 must not reach it.
    world.Unplug("A1", "ttyUSB0");
    world.Plug("C3", "ttyUSB0");
    AssignComNumbers(world.Root());
    EXPECT_EQ(Reaches(1), "") << "COM1 is missing while A1 is away";
    EXPECT_EQ(LinkOf(2), world.Dev("ttyUSB0")) << "C3 gets its own number";
    // A1 back as ttyUSB1.
    world.Plug("A1", "ttyUSB1");
    AssignComNumbers(world.Root());
    EXPECT_EQ(LinkOf(1), world.Dev("ttyUSB1")) << "COM1 follows A1";
    EXPECT_EQ(LinkOf(2), world.Dev("ttyUSB0"));
    EXPECT_TRUE(IsAssignedAutomatically(1));
    EXPECT_TRUE(IsAssignedAutomatically(2));
}

TEST_F(PortAssignment, LinksGoToTheUserFolderUnlessTheProgramFolderIsTheUsersOwn) {
    // Links beside the program come first for everyone who runs it from there: root running an
    // installed program must not make them. Each row runs in a child, which may mount a folder of
    // its own over /opt (a system folder) that nobody else sees.
    const struct {
        const char *name;
        std::function<std::string()> programFolder; // empty: no such folder can be made here
        bool besideTheProgram;
    } rows[] = {
        {"the user's own folder", [&] { return folder.Path(""); }, true},
        {"another user's folder",
         [&] { return ::chown(folder.Path("").c_str(), 65534, 65534) == 0 ? folder.Path("") : ""; },
         false},
        {"a system folder",
         [] {
             const bool own = ::unshare(CLONE_NEWNS) == 0 &&
                              ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                              ::mount("tmpfs", "/opt", "tmpfs", 0, nullptr) == 0 &&
                              ::mkdir("/opt/dravin", 0755) == 0;
             return own ? std::string("/opt/dravin/") : std::string();
         },
         false},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        const TTempFolder config;
        TAdapterWorld world;
        world.Plug("A1", "ttyUSB0");
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::alarm(5);
            const std::string program = r.programFolder();
            if (program.empty())
                ::_exit(77);
            SetProgramFolder(QString::fromStdString(program));
            qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config.Path().string()));
            AssignComNumbers(world.Root());
            std::error_code ec;
            const std::string beside = fs::read_symlink(program + "COM1", ec).string();
            const std::string user = fs::read_symlink(config.Path() / "dravin/COM1", ec).string();
            const std::string wanted = world.ById("A1");
            const bool right = r.besideTheProgram ? beside == wanted && user.empty()
                                                  : beside.empty() && user == wanted;
            if (!right)
                std::fprintf(stderr, "beside the program: \"%s\", in the user folder: \"%s\"\n",
                             beside.c_str(), user.c_str());
            ::_exit(right && IsAssignedAutomatically(1) ? 0 : 1);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 77) {
            ADD_FAILURE() << "the program folder could not be made (root makes it)";
            continue;
        }
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << (WIFSIGNALED(status) ? "killed by signal " + std::to_string(WTERMSIG(status))
                                    : "exit " + std::to_string(WEXITSTATUS(status)));
        ASSERT_EQ(::chown(folder.Path("").c_str(), ::geteuid(), ::getegid()), 0);
        fs::remove(folder.Path("COM1"));
        fs::remove(folder.Path(AssignedPortsFile));
    }
}

TEST_F(PortAssignment, TwoProgramsAssigningAtOnceNeverShareANumber) {
    // Each program sees one adapter of its own; the settings folder is the same.
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        TCommFolder shared;
        TAdapterWorld first, second;
        first.Plug("A1", "ttyUSB0");
        second.Plug("B2", "ttyUSB1");
        std::atomic<int> ready = 0;
        const auto assign = [&](const TAdapterWorld &world) {
            ++ready;
            while (ready < 2) {
            }
            AssignComNumbers(world.Root());
        };
        std::thread one(assign, std::cref(first)), two(assign, std::cref(second));
        one.join();
        two.join();
        std::set<std::string> targets;
        for (int n : {1, 2}) {
            std::error_code ec;
            targets.insert(fs::read_symlink(shared.Path(ComPortName(n)), ec).string());
            EXPECT_TRUE(IsAssignedAutomatically(n)) << "COM" << n;
        }
        EXPECT_EQ(targets, (std::set<std::string>{first.ById("A1"), second.ById("B2")}));
    }
}

TEST_F(PortAssignment, AFolderThatCannotBeWrittenLeavesThePortsAsTheyAreWithANote) {
    if (::getuid() != 0)
        GTEST_SKIP() << "a read-only folder root cannot write needs a read-only mount";
    const std::string path = folder.Path("");
    ASSERT_EQ(::mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr), 0);
    ASSERT_EQ(::mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr),
              0);
    // No user folder either: the settings would go nowhere.
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(path + "config"));
    TAdapterWorld world;
    world.Plug("A1", "ttyUSB0");
    {
        TLogCapture log("dravin.comm", "");
        AssignComNumbers(world.Root());
        const std::vector<std::string> lines = log.Lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("port assignment: cannot"), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("Read-only file system"), std::string::npos) << lines[0];
    }
    ::umount2(path.c_str(), MNT_DETACH);
    qputenv("XDG_CONFIG_HOME", config);
    for (int n = 1; n <= ComPortCount; ++n)
        EXPECT_EQ(LinkOf(n), "");
}

TEST_F(PortAssignment, TheLastFreeNumberIsGivenAndEveryAdapterLeftWithoutOneIsNamed) {
    const struct {
        const char *name;
        int handLinked; // COM1 to this are linked by hand
        bool uart;      // a UART stands behind /dev/ttyS0, so COM1 is taken
        int adapters;
        int firstGiven; // the number the first adapter gets
        int left;       // the adapters no number is left for
    } rows[] = {
        {"COM1 to COM7 taken", 7, false, 1, 8, 0},
        {"all eight taken", 8, false, 1, 0, 1},
        {"twelve adapters, COM1 a UART", 0, true, 12, 2, 5},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        TCommFolder numbers;
        std::ofstream(numbers.Path("Pelgra.ini")) << "";
        for (int n = 1; n <= r.handLinked; ++n)
            numbers.Link(n, "/dev/null");
        TAdapterWorld world;
        world.BuiltIn(0, r.uart);
        std::vector<std::string> serials; // in the order of their by-id links
        for (int i = 0; i < r.adapters; ++i) {
            serials.push_back(std::string("A") + char('a' + i));
            world.Plug(serials.back(), "ttyUSB" + std::to_string(i));
        }
        TLogCapture log("dravin.comm", "");
        AssignComNumbers(world.Root());
        const int given = r.adapters - r.left;
        for (int n = 1; n <= ComPortCount; ++n) {
            const int adapter = n - r.firstGiven;
            const std::string expected = n <= r.handLinked ? "/dev/null"
                                         : r.firstGiven != 0 && adapter >= 0 && adapter < given
                                             ? world.ById(serials[std::size_t(adapter)])
                                             : "";
            EXPECT_EQ(LinkOf(numbers, n), expected) << "COM" << n;
        }
        std::vector<std::string> notes;
        for (const std::string &line : log.Lines())
            if (line.find("no COM number is free") != std::string::npos)
                notes.push_back(line);
        ASSERT_EQ(notes.size(), r.left == 0 ? 0u : 1u);
        for (int i = 0; i < r.adapters; ++i) {
            const bool named =
                !notes.empty() &&
                notes[0].find(world.ById(serials[std::size_t(i)])) != std::string::npos;
            EXPECT_EQ(named, i >= given) << serials[std::size_t(i)];
        }
    }
}

TEST_F(PortAssignment, AnAdapterLinkedByHandGetsNoSecondNumber) {
    // `dravin-cli ports --bind COMn /dev/ttyUSB0`, while udev also named the adapter by-id; or
    // bound by that stable name. The first and the last number, and one between.
    const struct {
        int portNo;
        bool byId; // bound by its by-id name, else by its device node
    } rows[] = {{5, false}, {1, false}, {8, false}, {8, true}};
    for (const auto &r : rows) {
        SCOPED_TRACE("COM" + std::to_string(r.portNo) + (r.byId ? " by-id" : " node"));
        TCommFolder numbers;
        std::ofstream(numbers.Path("Pelgra.ini")) << "";
        TAdapterWorld world;
        world.Plug("A1", "ttyUSB0");
        const std::string bound = r.byId ? world.ById("A1") : world.Dev("ttyUSB0");
        numbers.Link(r.portNo, bound);
        AssignComNumbers(world.Root());
        for (int n = 1; n <= ComPortCount; ++n)
            EXPECT_EQ(LinkOf(numbers, n), n == r.portNo ? bound : "") << "COM" << n;
    }
}

TEST_F(PortAssignment, NamesWithTabsEscapesAndLineEndsKeepTheRecordWhole) {
    // A serial number, and so a by-id link name, that a crafted device chose.
    const std::string odd = "A1\t\x1b[2K\nCOM5 \\x41";
    for (const bool byId : {true, false}) {
        SCOPED_TRACE(byId ? "known by its by-id link" : "known by its serial number");
        TCommFolder numbers;
        std::ofstream(numbers.Path("Pelgra.ini")) << "";
        TAdapterWorld world(byId);
        world.Plug(odd, "ttyUSB0");
        AssignComNumbers(world.Root());
        EXPECT_EQ(LinkOf(numbers, 1), byId ? world.ById(odd) : world.Dev("ttyUSB0"));
        // The record is read back and written again for the next adapter...
        world.Plug("B2", "ttyUSB1");
        AssignComNumbers(world.Root());
        EXPECT_EQ(LinkOf(numbers, 2), byId ? world.ById("B2") : world.Dev("ttyUSB1"));
        // ...and still knows the first one when it comes back in another socket.
        world.Unplug(odd, "ttyUSB0");
        world.Plug(odd, "ttyUSB2");
        AssignComNumbers(world.Root());
        std::error_code ec;
        EXPECT_EQ(fs::canonical(ComPortPath(1), ec).string(), world.Dev("ttyUSB2"));
        EXPECT_EQ(AutomaticPorts(), (std::set<int>{1, 2}));
        EXPECT_EQ(LinkOf(numbers, 3), "") << "no second number";
    }
}

TEST_F(PortAssignment, ARecordThatIsNoRegularFileIsRefusedUnreadAndThePortsStay) {
    TAdapterWorld world;
    world.Plug("A1", "ttyUSB0");
    AssignComNumbers(world.Root());
    ASSERT_EQ(LinkOf(1), world.ById("A1"));
    world.Plug("B2", "ttyUSB1");
    const std::string record = folder.Path("AssignedPorts.txt");
    // A device node of our own with /dev/zero's numbers, so that a fault cannot touch /dev.
    const std::string zero = folder.Path("zero");
    ASSERT_EQ(::mknod(zero.c_str(), S_IFCHR | 0600, makedev(1, 5)), 0);
    const struct {
        const char *name;
        std::function<bool()> make;
        const char *cause;
        bool watched; // never opened
    } rows[] = {
        {"pipe", [&] { return ::mkfifo(record.c_str(), 0600) == 0; }, "not a regular file", true},
        {"link to a device", [&] { return ::symlink(zero.c_str(), record.c_str()) == 0; },
         "not a regular file", false},
        {"folder", [&] { return ::mkdir(record.c_str(), 0700) == 0; }, "not a regular file", false},
        {"a link to itself, which nothing can read",
         [&] { return ::symlink(record.c_str(), record.c_str()) == 0; },
         "Too many levels of symbolic links", false},
        {"sparse 1 GiB",
         [&] {
             std::ofstream(record) << "COM1\t";
             return ::truncate(record.c_str(), off_t{1} << 30) == 0;
         },
         "far longer", false},
        {"a thousand lines",
         [&] {
             std::ofstream(record) << std::string(1000, '\n');
             return true;
         },
         "far longer", false},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        fs::remove_all(record);
        ASSERT_TRUE(r.make());
        TOpenWatch opens(r.watched ? record : zero);
        // In a child, bounded in time and memory: a fault here hangs or eats gigabytes.
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::alarm(5);
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__) // their shadow is data
            const rlimit memory{rlim_t{1} << 30, rlim_t{1} << 30};
            ::setrlimit(RLIMIT_DATA, &memory);
#endif
            TLogCapture log("dravin.comm", "");
            AssignComNumbers(world.Root());
            const std::vector<std::string> notes = log.Lines();
            const std::string refusal = AssignmentRecordRefusal();
            const bool told = notes.size() == 1 && notes[0].find(record) != std::string::npos &&
                              notes[0].find(r.cause) != std::string::npos &&
                              refusal.find(record) != std::string::npos &&
                              refusal.find(r.cause) != std::string::npos;
            if (!told)
                std::fprintf(stderr, "note: %s\nrefusal: %s\n",
                             notes.empty() ? "" : notes[0].c_str(), refusal.c_str());
            ::_exit(told && AutomaticPorts().empty() ? 0 : 1);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << (WIFSIGNALED(status) ? "killed by signal " + std::to_string(WTERMSIG(status))
                                    : "exit " + std::to_string(WEXITSTATUS(status)));
        EXPECT_EQ(opens.Opens(), 0) << "opened";
        EXPECT_EQ(LinkOf(1), world.ById("A1"));
        EXPECT_EQ(LinkOf(2), "") << "no number is given without the record";
    }
    fs::remove_all(record);
    AssignComNumbers(world.Root());
    EXPECT_EQ(LinkOf(2), world.ById("B2")) << "a regular record again";
}

} // namespace

// Another program holding the settings folder is waited for where waiting is allowed, and not at
// all from a thread that must not stand still (the window's): the adapter is left for the next
// look, which assigns it.
TEST_F(PortAssignment, AHeldFolderIsWaitedForOnlyWhereWaitingIsAllowed) {
    TAdapterWorld world;
    world.Plug("A1", "ttyUSB0");
    ASSERT_TRUE(fs::create_directories(folder.Path("")) || fs::is_directory(folder.Path("")));
    const int held = ::open(folder.Path("").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    const auto start = std::chrono::steady_clock::now();
    AssignComNumbers(world.Root(), std::chrono::milliseconds(0));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_EQ(LinkOf(1), "");
    std::thread release([held] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ::close(held);
    });
    AssignComNumbers(world.Root());
    release.join();
    EXPECT_EQ(LinkOf(1), world.ById("A1"));
}
