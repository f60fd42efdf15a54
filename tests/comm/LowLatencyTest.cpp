// The low-latency request on every open: the driver calls in their order, each way a driver can
// refuse, and a pseudo-terminal (no such driver) opening as before.
#include "LowLatency.h"
#include "CommPort.h"
#include "CommTestSupport.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <linux/tty_flags.h>
#include <memory>
#include <string>
#include <sys/ioctl.h>
#include <vector>

namespace {
// A driver whose record starts with `flags` and whose calls fail as told.
struct TFakeDriver {
    // The driver's current record: each successful get copies it out, and a set replaces it, after
    // which DropsTheFlag clears ASYNC_LOW_LATENCY again so the read-back finds it missing.
    serial_struct Record{};
    // The errno each call returns: the first get, the set, and any later get. Zero means the call
    // succeeds.
    int GetFails = 0, SetFails = 0, ReadBackFails = 0;
    bool DropsTheFlag = false; // takes the request, keeps its timer
    std::vector<std::string> Calls;
    serial_struct Written{};

    TSerialDriverCalls DriverCalls() {
        // The first get is told from the read-back only by Calls being empty, so each run needs a
        // fresh TFakeDriver. For example, with Calls already {"get","set"}, the third call answers
        // with ReadBackFails.
        return {[this](int, serial_struct &record) {
                    const bool readBack = !Calls.empty();
                    Calls.push_back("get");
                    const int err = readBack ? ReadBackFails : GetFails;
                    // A failing get leaves the caller's record as it was.
                    if (err == 0)
                        record = Record;
                    return err;
                },
                [this](int, const serial_struct &record) {
                    Calls.push_back("set");
                    if (SetFails != 0)
                        return SetFails;
                    // Written keeps exactly what was asked, before DropsTheFlag changes Record, so
                    // the checks see the request rather than the driver's later state.
                    Written = record;
                    Record = record;
                    if (DropsTheFlag)
                        Record.flags &= ~ASYNC_LOW_LATENCY;
                    return 0;
                }};
    }
};
} // namespace

// Each row sets how the fake fails and the exact calls expected. "already on" stops after one get,
// and a refused set is never read back.
TEST(LowLatency, AskedOnceLeavingEveryOtherFieldAndEveryRefusalKnown) {
    const struct {
        const char *name;
        int getFails, setFails, readBackFails;
        bool alreadyOn, dropsTheFlag;
        TLowLatency outcome;
        int err;
        std::vector<std::string> calls;
    } rows[] = {
        {"taken", 0, 0, 0, false, false, TLowLatency::On, 0, {"get", "set", "get"}},
        {"already on", 0, 0, 0, true, false, TLowLatency::On, 0, {"get"}},
        {"no serial record (a pseudo-terminal)",
         ENOTTY,
         0,
         0,
         false,
         false,
         TLowLatency::NotSupported,
         ENOTTY,
         {"get"}},
        {"the change refused",
         0,
         EPERM,
         0,
         false,
         false,
         TLowLatency::NotSupported,
         EPERM,
         {"get", "set"}},
        {"no read-back",
         0,
         0,
         EIO,
         false,
         false,
         TLowLatency::NotSupported,
         EIO,
         {"get", "set", "get"}},
        {"the flag ignored", 0, 0, 0, false, true, TLowLatency::Ignored, 0, {"get", "set", "get"}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        TFakeDriver driver;
        driver.Record.baud_base = 3000000;
        // ASYNC_SPD_HI, baud_base and xmit_fifo_size stand for the other fields, which must pass
        // through the write unchanged.
        driver.Record.flags = ASYNC_SPD_HI | (r.alreadyOn ? ASYNC_LOW_LATENCY : 0);
        driver.Record.xmit_fifo_size = 64;
        driver.GetFails = r.getFails;
        driver.SetFails = r.setFails;
        driver.ReadBackFails = r.readBackFails;
        driver.DropsTheFlag = r.dropsTheFlag;
        // Starting at -1 makes a run that never sets err fail against every row, including those
        // expecting 0.
        int err = -1;
        EXPECT_EQ(RequestLowLatency(3, err, driver.DriverCalls()), r.outcome);
        EXPECT_EQ(err, r.err);
        EXPECT_EQ(driver.Calls, r.calls);
        // Only rows whose set succeeded have a written record. These include "no read-back" and
        // "the flag ignored".
        if (r.setFails == 0 && !r.alreadyOn && r.getFails == 0) { // what was written
            // Only ASYNC_LOW_LATENCY is added to the flags that were read.
            EXPECT_EQ(driver.Written.flags, unsigned(ASYNC_SPD_HI | ASYNC_LOW_LATENCY));
            EXPECT_EQ(driver.Written.baud_base, 3000000);
            EXPECT_EQ(driver.Written.xmit_fifo_size, 64);
        }
    }
}

TEST(LowLatency, TheDriverIsReadWrittenAndReadBackWithItsOwnRequests) {
    // A driver below the real calls, recording the requests: no serial driver is at hand, and a
    // pseudo-terminal refuses the first request.
    const struct {
        const char *name;
        int setFails;
        TLowLatency outcome;
        std::vector<unsigned long> requests;
        unsigned flagsAfter;
    } rows[] = {
        {"taken",
         0,
         TLowLatency::On,
         {TIOCGSERIAL, TIOCSSERIAL, TIOCGSERIAL},
         ASYNC_SPD_HI | ASYNC_LOW_LATENCY},
        {"the change refused",
         EPERM,
         TLowLatency::NotSupported,
         {TIOCGSERIAL, TIOCSSERIAL},
         ASYNC_SPD_HI},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        serial_struct driver{};
        driver.flags = ASYNC_SPD_HI;
        driver.baud_base = 3000000;
        std::vector<unsigned long> requests;
        // Like the system call, this returns -1 with errno set. TIOCGSERIAL copies driver out,
        // TIOCSSERIAL stores into it unless the row refuses, and any other request fails with
        // ENOTTY.
        const TIoctl ioctl = [&](int fd, unsigned long request, void *argument) {
            EXPECT_EQ(fd, 7);
            requests.push_back(request);
            auto *record = static_cast<serial_struct *>(argument);
            if (request == TIOCGSERIAL) {
                *record = driver;
                return 0;
            }
            if (request == TIOCSSERIAL && r.setFails == 0) {
                driver = *record;
                return 0;
            }
            errno = request == TIOCSSERIAL ? r.setFails : ENOTTY;
            return -1;
        };
        int err = -1;
        EXPECT_EQ(RequestLowLatency(7, err, SerialDriverCallsThrough(ioctl)), r.outcome);
        // The expected err equals setFails: 0 when taken, EPERM when refused.
        EXPECT_EQ(err, r.setFails);
        EXPECT_EQ(requests, r.requests);
        // driver.flags shows what the real write left behind, holding the low-latency flag only in
        // the taken row.
        EXPECT_EQ(driver.flags, r.flagsAfter);
        EXPECT_EQ(driver.baud_base, 3000000);
    }
}

TEST(LowLatency, APseudoTerminalOpensAsBefore) {
    TPty pty;
    int err = 0;
    std::unique_ptr<TCommPort> port;
    ASSERT_EQ(PosixCommPlatform()->Open(pty.SlavePath(), port), 0);
    // The two-argument form runs against the real terminal, whose serial request fails with
    // ENOTTY, and the open itself still succeeds.
    EXPECT_EQ(RequestLowLatency(port->Fd(), err), TLowLatency::NotSupported);
    EXPECT_EQ(err, ENOTTY);
    port->Close();
}
