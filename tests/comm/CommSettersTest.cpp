// The properties: their defaults, storing on a closed port, applying to an open one, and the
// message of each one that fails.
#include "CommErrors.h"
#include "CommFixture.h"
#include "CommTransThread.h"

#include <cerrno>
#include <functional>

using namespace comm;
using namespace std::chrono_literals;

namespace {
using CommSetters = CommFixture;

TEST(CommDefaults, PropertiesStartWithTheirDefaults) {
    TProbeCommX comm;
    EXPECT_EQ(comm.PortNo(), 1);
    EXPECT_EQ(comm.BitRate(), 9600);
    EXPECT_EQ(comm.CharSize(), 8);
    EXPECT_EQ(comm.ParityBit(), TCommParityBits::cpbNone);
    EXPECT_EQ(comm.StopBit(), TCommStopBits::csb1);
    EXPECT_EQ(comm.FlowCtrl(), TCommFlowCtrls::cfcRtsCts);
    EXPECT_EQ(comm.TimeOutTrans(), 3000);
    EXPECT_EQ(comm.TimeOutReceive(), 3000);
    EXPECT_EQ(comm.XonChar(), 17);
    EXPECT_EQ(comm.XoffChar(), 19);
    EXPECT_EQ(comm.BufLenTrans(), 2048);
    EXPECT_EQ(comm.BufLenReceive(), 2048);
    EXPECT_EQ(comm.Handle(), -1);
    EXPECT_FALSE(comm.OnReceive);
    EXPECT_FALSE(comm.OnBreak);
    EXPECT_FALSE(comm.OnError);
}

TEST_F(CommSetters, OnAClosedPortSettersOnlyStoreAndOpenAppliesThemAll) {
    auto comm = Recorded();
    comm->SetBitRate(4800);
    comm->SetStopBit(TCommStopBits::csb2);
    comm->SetFlowCtrl(TCommFlowCtrls::cfcXonXoff);
    comm->SetXonChar(0x05);
    comm->SetXoffChar(0x06);
    comm->SetBufLenReceive(4096);
    comm->SetBufLenTrans(512);
    comm->SetTimeOutTrans(700);
    comm->SetTimeOutReceive(800);
    comm->SetDtr(true);
    comm->SetRts(true);
    EXPECT_TRUE(script->Calls().empty()) << "a closed port was touched";
    EXPECT_EQ(comm->BitRate(), 4800);
    EXPECT_EQ(comm->XonChar(), 0x05);

    comm->Open();
    const TCommDcb &record = comm->Dcb();
    EXPECT_EQ(record.BaudRate, 4800u);
    EXPECT_EQ(record.StopBits, dcb::TWOSTOPBITS);
    EXPECT_EQ(record.Flags, 0x1313u);
    EXPECT_EQ(record.XonLim, 1024);
    EXPECT_EQ(record.XonChar, 0x05);
    EXPECT_EQ(record.XoffChar, 0x06);
    const termios line = pty.SlaveTermios();
    EXPECT_EQ(cfgetospeed(&line), static_cast<speed_t>(B4800));
    EXPECT_TRUE(line.c_cflag & CSTOPB);
    EXPECT_EQ(line.c_iflag & (IXON | IXOFF), static_cast<tcflag_t>(IXON | IXOFF));
    EXPECT_EQ(line.c_cc[VSTART], 0x05);
    EXPECT_EQ(line.c_cc[VSTOP], 0x06);
    const auto calls = script->Calls();
    EXPECT_EQ(calls.front(), "SizeQueues 4096 512");
    EXPECT_NE(std::find(calls.begin(), calls.end(), "SetTimeouts 800 700"), calls.end());
}

TEST_F(CommSetters, OnAnOpenPortEachSetterReachesTheLine) {
    auto comm = Recorded();
    comm->Open();
    struct Row {
        const char *name;
        std::function<void(TProbeCommX &)> set;
        const char *call; // the platform call it makes
        std::function<void(const TCommDcb &, const termios &)> check;
    };
    const Row rows[] = {
        {"BitRate", [](TProbeCommX &c) { c.SetBitRate(19200); }, "WriteLineSettings",
         [](const TCommDcb &r, const termios &t) {
             EXPECT_EQ(r.BaudRate, 19200u);
             EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B19200));
         }},
        {"StopBit", [](TProbeCommX &c) { c.SetStopBit(TCommStopBits::csb2); }, "WriteLineSettings",
         [](const TCommDcb &r, const termios &t) {
             EXPECT_EQ(r.StopBits, dcb::TWOSTOPBITS);
             EXPECT_TRUE(t.c_cflag & CSTOPB);
         }},
        {"ParityBit none keeps parity checking",
         [](TProbeCommX &c) { c.SetParityBit(TCommParityBits::cpbNone); }, "WriteLineSettings",
         [](const TCommDcb &r, const termios &t) {
             EXPECT_EQ(r.Parity, dcb::NOPARITY);
             EXPECT_TRUE(r.Flags & dcb::fParity);
             EXPECT_FALSE(t.c_cflag & PARENB);
         }},
        {"CharSize", [](TProbeCommX &c) { c.SetCharSize(8); }, "WriteLineSettings",
         [](const TCommDcb &r, const termios &t) {
             EXPECT_EQ(r.ByteSize, 8);
             EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
         }},
        {"FlowCtrl RTS/CTS", [](TProbeCommX &c) { c.SetFlowCtrl(TCommFlowCtrls::cfcRtsCts); },
         "WriteLineSettings",
         [](const TCommDcb &r, const termios &t) {
             EXPECT_EQ(r.Flags, 0x2017u);
             EXPECT_TRUE(t.c_cflag & CRTSCTS);
         }},
        {"FlowCtrl none", [](TProbeCommX &c) { c.SetFlowCtrl(TCommFlowCtrls::cfcNone); },
         "WriteLineSettings",
         [](const TCommDcb &r, const termios &t) {
             EXPECT_EQ(r.Flags, 0x1013u);
             EXPECT_FALSE(t.c_cflag & CRTSCTS);
             EXPECT_FALSE(t.c_iflag & (IXON | IXOFF));
         }},
        {"XonChar", [](TProbeCommX &c) { c.SetXonChar(0x01); }, "WriteLineSettings",
         [](const TCommDcb &r, const termios &t) {
             EXPECT_EQ(r.XonChar, 0x01);
             EXPECT_EQ(t.c_cc[VSTART], 0x01);
         }},
        {"XoffChar", [](TProbeCommX &c) { c.SetXoffChar(0x02); }, "WriteLineSettings",
         [](const TCommDcb &r, const termios &t) {
             EXPECT_EQ(r.XoffChar, 0x02);
             EXPECT_EQ(t.c_cc[VSTOP], 0x02);
         }},
        {"BufLenReceive resizes and moves the limits",
         [](TProbeCommX &c) { c.SetBufLenReceive(4096); }, "SizeQueues 4096 2048",
         [](const TCommDcb &r, const termios &) {
             EXPECT_EQ(r.XonLim, 1024);
             EXPECT_EQ(r.XoffLim, 1024);
         }},
        {"BufLenTrans", [](TProbeCommX &c) { c.SetBufLenTrans(100); }, "SizeQueues 4096 100",
         [](const TCommDcb &, const termios &) {}},
        {"TimeOutTrans", [](TProbeCommX &c) { c.SetTimeOutTrans(1500); }, "SetTimeouts 3000 1500",
         [](const TCommDcb &, const termios &) {}},
        {"TimeOutReceive", [](TProbeCommX &c) { c.SetTimeOutReceive(250); }, "SetTimeouts 250 1500",
         [](const TCommDcb &, const termios &) {}},
        {"SetDtr", [](TProbeCommX &c) { c.SetDtr(false); }, "SwitchModemLine CLRDTR",
         [](const TCommDcb &, const termios &) {}},
        {"SetRts", [](TProbeCommX &c) { c.SetRts(true); }, "SwitchModemLine SETRTS",
         [](const TCommDcb &, const termios &) {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        script->ClearCalls();
        row.set(*comm);
        const auto calls = script->Calls();
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.front(), row.call);
        row.check(comm->Dcb(), pty.SlaveTermios());
    }
    EXPECT_TRUE(comm->IsOpen());
}

TEST_F(CommSetters, AFailingSetterRaisesItsMessageKeepsTheValueAndLeavesThePortOpen) {
    TProbeCommX comm;
    comm.SetBitRate(1200);
    comm.SetFlowCtrl(TCommFlowCtrls::cfcXonXoff);
    comm.Open();
    struct Row {
        const char *name;
        std::function<void(TProbeCommX &)> set;
        const char *message;
        std::function<bool(const TProbeCommX &)> stored;
    };
    // Each row puts the record back in order afterwards, so the next row fails on its own.
    const Row rows[] = {
        {"rate without a speed constant", [](TProbeCommX &c) { c.SetBitRate(12345); },
         msg::kBitRate, [](const TProbeCommX &c) { return c.BitRate() == 12345; }},
        {"7 data bits on a pseudo-terminal", [](TProbeCommX &c) { c.SetCharSize(7); },
         msg::kCharSize, [](const TProbeCommX &c) { return c.CharSize() == 7; }},
        {"parity on a pseudo-terminal",
         [](TProbeCommX &c) { c.SetParityBit(TCommParityBits::cpbOdd); }, msg::kParityBit,
         [](const TProbeCommX &c) { return c.ParityBit() == TCommParityBits::cpbOdd; }},
        {"1.5 stop bits with 8 data bits",
         [](TProbeCommX &c) { c.SetStopBit(TCommStopBits::csb1p5); }, msg::kStopBit,
         [](const TProbeCommX &c) { return c.StopBit() == TCommStopBits::csb1p5; }},
        {"DTR/DSR handshake", [](TProbeCommX &c) { c.SetFlowCtrl(TCommFlowCtrls::cfcDtrDsr); },
         msg::kFlowCtrl,
         [](const TProbeCommX &c) { return c.FlowCtrl() == TCommFlowCtrls::cfcDtrDsr; }},
        {"XON equal to XOFF", [](TProbeCommX &c) { c.SetXonChar(19); }, msg::kXonChar,
         [](const TProbeCommX &c) { return c.XonChar() == 19; }},
        {"XOFF equal to XON", [](TProbeCommX &c) { c.SetXoffChar(17); }, msg::kXoffChar,
         [](const TProbeCommX &c) { return c.XoffChar() == 17; }},
        {"empty transmit queue", [](TProbeCommX &c) { c.SetBufLenTrans(0); }, msg::kBufLen,
         [](const TProbeCommX &c) { return c.BufLenTrans() == 0; }},
        {"negative receive queue", [](TProbeCommX &c) { c.SetBufLenReceive(-1); }, msg::kBufLen,
         [](const TProbeCommX &c) { return c.BufLenReceive() == -1; }},
    };
    const std::function<void(TProbeCommX &)> repair[] = {
        [](TProbeCommX &c) { c.SetBitRate(1200); },
        [](TProbeCommX &c) { c.SetCharSize(8); },
        [](TProbeCommX &c) { c.SetParityBit(TCommParityBits::cpbNone); },
        [](TProbeCommX &c) { c.SetStopBit(TCommStopBits::csb1); },
        [](TProbeCommX &c) { c.SetFlowCtrl(TCommFlowCtrls::cfcXonXoff); },
        [](TProbeCommX &c) { c.SetXonChar(17); },
        [](TProbeCommX &c) { c.SetXoffChar(19); },
        [](TProbeCommX &c) { c.SetBufLenTrans(2048); },
        [](TProbeCommX &c) { c.SetBufLenReceive(2048); },
    };
    static_assert(std::size(rows) == std::size(repair));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].name);
        const termios before = pty.SlaveTermios();
        EXPECT_COMM_ERROR(rows[i].set(comm), rows[i].message);
        EXPECT_TRUE(rows[i].stored(comm));
        EXPECT_TRUE(comm.IsOpen());
        // The line keeps the last settings that were taken.
        const termios after = pty.SlaveTermios();
        EXPECT_EQ(cfgetospeed(&after), cfgetospeed(&before));
        EXPECT_EQ(after.c_cflag, before.c_cflag);
        EXPECT_EQ(after.c_iflag, before.c_iflag);
        EXPECT_NO_THROW(repair[i](comm));
    }
    ASSERT_TRUE(comm.SendString("still"));
    EXPECT_EQ(pty.Read(5, 2s), "still");
}

TEST_F(CommSetters, ARefusedFieldStaysInTheRecordAndFailsEveryLaterWrite) {
    TProbeCommX comm;
    comm.SetBitRate(1200);
    comm.SetFlowCtrl(TCommFlowCtrls::cfcNone);
    comm.Open();
    EXPECT_COMM_ERROR(comm.SetBitRate(12345), msg::kBitRate);
    EXPECT_EQ(comm.Dcb().BaudRate, 12345u);
    EXPECT_COMM_ERROR(comm.SetStopBit(TCommStopBits::csb2), msg::kStopBit);
    EXPECT_COMM_ERROR(comm.SetXonChar(0x11), msg::kXonChar);
    const termios line = pty.SlaveTermios();
    EXPECT_EQ(cfgetospeed(&line), static_cast<speed_t>(B1200));
    EXPECT_FALSE(line.c_cflag & CSTOPB);
}

TEST_F(CommSetters, FailingTimeOutsRaiseTheirMessage) {
    auto comm = Recorded();
    comm->Open();
    script->FailSetTimeouts(EIO);
    EXPECT_COMM_ERROR(comm->SetTimeOutTrans(100), msg::kTimeOuts);
    EXPECT_COMM_ERROR(comm->SetTimeOutReceive(100), msg::kTimeOuts);
    EXPECT_EQ(comm->TimeOutTrans(), 100);
    EXPECT_TRUE(comm->IsOpen());
}

TEST_F(CommSetters, CharacterTimeFollowsTheBitRate) {
    TProbeCommX comm;
    comm.SetBitRate(1200);
    comm.SetFlowCtrl(TCommFlowCtrls::cfcNone);
    comm.Open();
    EXPECT_EQ(comm.TransThread()->CharTime(), 9);
    comm.SetBitRate(9600);
    EXPECT_EQ(comm.TransThread()->CharTime(), 2);
    EXPECT_COMM_ERROR(comm.SetBitRate(12345), msg::kBitRate);
    EXPECT_EQ(comm.TransThread()->CharTime(), 2) << "a refused rate changed the character time";
}
} // namespace
