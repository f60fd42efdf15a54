// Opening and closing the port: naming, exclusivity, the order of the steps, failures that
// leave the port closed, reopening and destruction while open.
#include "ComPorts.h"
#include "CommErrors.h"
#include "CommFixture.h"
#include "CommReceiveThread.h"
#include "CommTransThread.h"
#include "PosixCommPort.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

using namespace comm;
using namespace std::chrono_literals;

namespace {
using CommOpenClose = CommFixture;

dev_t deviceOf(int fd) {
    struct stat info {};
    ::fstat(fd, &info);
    return info.st_rdev;
}

// What another process gets when it tries to take the device (0 = it could).
int openInAnotherProcess(const std::string &path) {
    const char *device = path.c_str();
    const pid_t child = ::fork();
    if (child == 0) {
        int fd = -1;
        const int err = OpenSerialDevice(device, fd);
        ::_exit(err > 255 ? 255 : err);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(CommOpenClose, OpensClosesAndReopensWithThePauses) {
    TProbeCommX comm;
    EXPECT_EQ(comm.Handle(), -1);
    auto start = std::chrono::steady_clock::now();
    comm.Open();
    EXPECT_GE(ElapsedSince(start), 100ms); // the workers' start-up pause
    ASSERT_TRUE(comm.IsOpen());
    EXPECT_EQ(deviceOf(comm.Handle()), pty.SlaveDevice());
    EXPECT_NE(comm.TransThread(), nullptr);
    EXPECT_NE(comm.ReceiveThread(), nullptr);

    start = std::chrono::steady_clock::now();
    comm.Close();
    EXPECT_GE(ElapsedSince(start), 300ms);
    EXPECT_FALSE(comm.IsOpen());
    EXPECT_EQ(comm.Handle(), -1);
    EXPECT_EQ(comm.TransThread(), nullptr);
    EXPECT_EQ(comm.ReceiveThread(), nullptr);

    start = std::chrono::steady_clock::now();
    comm.Close(); // closed already: nothing, not even the first (100 ms) of its pauses
    EXPECT_LT(ElapsedSince(start), 100ms);

    comm.Open();
    EXPECT_TRUE(comm.IsOpen());
    ASSERT_TRUE(comm.SendString("ok"));
    EXPECT_EQ(pty.Read(2, 2s), "ok");
}

TEST_F(CommOpenClose, AnOpenInTheBackgroundEndsOnceAndASettingMadeMeanwhileReachesThePort) {
    TProbeCommX comm;
    comm.SetBitRate(1200);
    int done = 0;
    std::exception_ptr failure;
    comm.BeginOpen([&](std::exception_ptr f) {
        ++done;
        failure = f;
    });
    EXPECT_TRUE(comm.Opening());
    EXPECT_FALSE(comm.IsOpen());
    EXPECT_COMM_ERROR(comm.Open(), msg::kAlreadyOpen);
    // The opening thread has set the line by now; its completion has not been handled yet.
    std::this_thread::sleep_for(200ms);
    comm.SetBitRate(9600);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(failure);
    ASSERT_TRUE(comm.IsOpen());
    const termios line = pty.SlaveTermios();
    EXPECT_EQ(cfgetospeed(&line), speed_t{B9600});
    // The completion posted by the thread finds nothing left to do.
    PumpUntil([] { return false; }, 100ms);
    EXPECT_EQ(done, 1);
    comm.Close();
}

TEST_F(CommOpenClose, OpenOnAnOpenPortRaisesAndLeavesItAsItWas) {
    TProbeCommX comm;
    comm.Open();
    const int handle = comm.Handle();
    EXPECT_COMM_ERROR(comm.Open(), msg::kAlreadyOpen);
    EXPECT_EQ(comm.Handle(), handle);
    ASSERT_TRUE(comm.SendChar('x'));
    EXPECT_EQ(pty.Read(1, 2s), "x");
}

TEST_F(CommOpenClose, PortThatCannotBeOpenedRaisesAndStaysClosed) {
    const std::string regularFile = folder.Path("plain");
    ::close(::open(regularFile.c_str(), O_CREAT | O_WRONLY, 0600));
    folder.Link(2, regularFile);         // not a terminal
    folder.Link(3, folder.Path("gone")); // a link whose device is unplugged
    for (const int portNo : {2, 3, 250}) {
        SCOPED_TRACE(portNo);
        TProbeCommX comm;
        comm.SetPortNo(portNo);
        EXPECT_COMM_ERROR(comm.Open(), msg::kOpenFailed);
        EXPECT_FALSE(comm.IsOpen());
        EXPECT_EQ(comm.Handle(), -1);
        EXPECT_FALSE(comm.Send("x", 1));
    }
}

TEST_F(CommOpenClose, PortNumberNamesTheProgramFolderLinkElseTheBuiltInPort) {
    folder.Link(3, folder.Path("unplugged"));
    EXPECT_EQ(ComPortPath(3), folder.Path("COM3")); // kept even though it leads nowhere
    EXPECT_EQ(ComPortPath(1), folder.Path("COM1"));
    EXPECT_EQ(ComPortPath(4), "/dev/ttyS3");
    EXPECT_EQ(ComPortPath(12), "/dev/ttyS11");
    // The component's platform names its ports the same way.
    EXPECT_EQ(PosixCommPlatform()->PortPath(1), folder.Path("COM1"));
    EXPECT_EQ(PosixCommPlatform()->PortPath(4), "/dev/ttyS3");
}

TEST_F(CommOpenClose, APathOpensInPlaceOfThePortNumber) {
    TProbeCommX comm;
    comm.SetPortNo(7); // no COM7 link: its built-in port is not there
    comm.SetPortPath(folder.Path("COM1"));
    comm.Open();
    EXPECT_TRUE(comm.IsOpen());
    comm.Close();
    comm.SetPortPath(folder.Path("missing"));
    EXPECT_COMM_ERROR(comm.Open(), msg::kOpenFailed);
}

TEST_F(CommOpenClose, AFailedOpenKeepsItsCauseAndPath) {
    const std::string plain = folder.Path("plain");
    ::close(::open(plain.c_str(), O_CREAT | O_WRONLY, 0644));
    TProbeCommX holder;
    holder.SetPortPath(folder.Path("COM1"));
    holder.Open();
    const struct {
        std::string path;
        int err;
    } cases[] = {{folder.Path("missing"), ENOENT},
                 {plain, ENOTTY},
                 {folder.Path("COM1"), EWOULDBLOCK}}; // held by the component above
    for (const auto &c : cases) {
        TProbeCommX comm;
        comm.SetPortPath(c.path);
        try {
            comm.Open();
            ADD_FAILURE() << c.path << " opened";
        } catch (const ECommError &error) {
            EXPECT_EQ(error.Errno(), c.err) << c.path;
            EXPECT_EQ(error.Path(), c.path);
        }
    }
}

TEST_F(CommOpenClose, SecondComponentCannotOpenTheSamePort) {
    TProbeCommX first;
    TProbeCommX second;
    first.Open();
    EXPECT_COMM_ERROR(second.Open(), msg::kOpenFailed);
    EXPECT_EQ(second.Handle(), -1);
    EXPECT_TRUE(first.IsOpen());
    first.Close();
    second.Open();
    EXPECT_TRUE(second.IsOpen());
}

TEST_F(CommOpenClose, AnotherProcessCannotOpenThePortWhileItIsOpen) {
    // Runs as root in CI, which TIOCEXCL alone would not stop; the lock does.
    TProbeCommX comm;
    comm.Open();
    const int whileOpen = openInAnotherProcess(pty.SlavePath());
    EXPECT_TRUE(whileOpen == EWOULDBLOCK || whileOpen == EBUSY) << "child got " << whileOpen;
    comm.Close();
    EXPECT_EQ(openInAnotherProcess(pty.SlavePath()), 0);
}

TEST_F(CommOpenClose, OpenAndCloseRunTheirStepsInOrder) {
    auto comm = Recorded();
    comm->Open();
    const std::vector<std::string> open = {
        "SizeQueues 2048 2048",  "Purge 0x5",         "Purge 0xA",
        "ReadLineSettings",      "WriteLineSettings", "WriteLineSettings",
        "WriteLineSettings",     "WriteLineSettings", "WriteLineSettings",
        "SetTimeouts 3000 3000", "WriteLineSettings", "WriteLineSettings"};
    EXPECT_EQ(script->Calls(), open);

    script->ClearCalls();
    comm->Close();
    const std::vector<std::string> calls = script->Calls();
    ASSERT_GE(calls.size(), 4u);
    // DTR first, then RTS, both before any purge; the device is released last.
    EXPECT_EQ(calls[0], "SwitchModemLine CLRDTR");
    EXPECT_EQ(calls[1], "SwitchModemLine CLRRTS");
    EXPECT_EQ(calls[2], "Purge 0x5");
    EXPECT_EQ(calls.back(), "Close");
    EXPECT_EQ(calls[calls.size() - 2], "Purge 0xA");
}

TEST_F(CommOpenClose, FailureAfterTheDeviceOpenedClosesItAgain) {
    // A pseudo-terminal only carries 8 data bits: the driver refuses 7.
    TProbeCommX comm;
    comm.SetCharSize(7);
    EXPECT_COMM_ERROR(comm.Open(), msg::kCharSize);
    EXPECT_FALSE(comm.IsOpen());
    EXPECT_EQ(comm.TransThread(), nullptr);
    int fd = -1;
    EXPECT_EQ(OpenSerialDevice(pty.SlavePath().c_str(), fd), 0) << "device left taken";
    ::close(fd);
}

TEST_F(CommOpenClose, BitRateBelowTenFailsToOpen) {
    {
        TProbeCommX comm;
        comm.SetBitRate(5);
        EXPECT_COMM_ERROR(comm.Open(), msg::kBitRate);
        EXPECT_FALSE(comm.IsOpen());
        comm.SetBitRate(1200);
        comm.Open();
        EXPECT_TRUE(comm.IsOpen());
    }
    // A platform that took any rate still leaves the worker without a character time.
    script->AcceptAnyLineSettings(true);
    auto comm = Recorded();
    comm->SetBitRate(9);
    EXPECT_COMM_ERROR(comm->Open(), msg::kTransThread);
    try {
        comm->Open();
    } catch (const ECommError &error) {
        EXPECT_EQ(error.Errno(), EINVAL) << "the rate is the cause, not a failed thread start";
        EXPECT_EQ(error.Path(), ComPortPath(1));
    }
    EXPECT_FALSE(comm->IsOpen());
    EXPECT_EQ(comm->Handle(), -1);
}

TEST_F(CommOpenClose, SettingPortNoWhileOpenReopensOnTheNewPort) {
    TPty other;
    folder.Link(2, other.SlavePath());
    TProbeCommX comm;
    comm.Open();
    comm.SetPortNo(2);
    ASSERT_TRUE(comm.IsOpen());
    EXPECT_EQ(deviceOf(comm.Handle()), other.SlaveDevice());
    ASSERT_TRUE(comm.SendChar('2'));
    EXPECT_EQ(other.Read(1, 2s), "2");

    EXPECT_COMM_ERROR(comm.SetPortNo(99), msg::kOpenFailed);
    EXPECT_EQ(comm.PortNo(), 99);
    EXPECT_FALSE(comm.IsOpen());
}

TEST_F(CommOpenClose, DestroyingTheComponentWhileOpenStopsItsWorkersAndFreesThePort) {
    script->HoldWrites(true);
    auto comm = Recorded();
    comm->Open();
    ASSERT_TRUE(comm->SendString(std::string(100, 'q'))); // a write stuck on the line
    ASSERT_TRUE(comm->SendString(std::string(100, 'r'))); // and one queued behind it
    comm.reset();
    int fd = -1;
    EXPECT_EQ(OpenSerialDevice(pty.SlavePath().c_str(), fd), 0);
    ::close(fd);
    EXPECT_EQ(pty.Read(1, 50ms), "");
}

TEST_F(CommOpenClose, AFailedCloseOfTheDeviceIsReported) {
    std::unique_ptr<TCommPort> port;
    ASSERT_EQ(PosixCommPlatform()->Open(pty.SlavePath(), port), 0);
    ASSERT_EQ(::close(port->Fd()), 0); // taken from under it: its own close must fail
    EXPECT_EQ(port->Close(), EBADF);
    EXPECT_EQ(port->Close(), 0) << "closed once only";
}
} // namespace
