// The line-settings record on its own: flow-control flags and limits, the character time, and
// its translation to termios, including what termios cannot express.
#include "CommDcb.h"
#include "CommX.h"
#include "TermiosMap.h"

#include <cerrno>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

namespace {
// The flag word is compared whole for each mode, so starting from all bits set shows that
// ApplyFlowCtrl overwrites Flags. Both limits are a quarter of the queue size passed: 2048 gives
// 512.
TEST(CommRecord, FlowCtrlReplacesFlagsAndSetsLimitsToAQuarterOfTheInputQueue) {
    struct Row {
        TCommFlowCtrls mode;
        std::uint32_t flags;
    } const rows[] = {
        {TCommFlowCtrls::cfcRtsCts, 0x2017},  {TCommFlowCtrls::cfcDtrDsr, 0x102B},
        {TCommFlowCtrls::cfcXonXoff, 0x1313}, {TCommFlowCtrls::cfcHalfHigh, 0x0013},
        {TCommFlowCtrls::cfcHalfLow, 0x1013}, {TCommFlowCtrls::cfcNone, 0x1013},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(static_cast<int>(row.mode));
        TCommDcb record;
        record.Flags = 0xFFFFFFFF; // replaced, never merged
        ApplyFlowCtrl(record, row.mode, 2048);
        EXPECT_EQ(record.Flags, row.flags);
        EXPECT_EQ(record.XonLim, 512);
        EXPECT_EQ(record.XoffLim, 512);
    }
    // One record is reused across calls, so each call's limits replace the last. The quarter
    // rounds down: 4096 gives 1024, and 2047 gives 511, not 512.
    TCommDcb record;
    ApplyFlowCtrl(record, TCommFlowCtrls::cfcNone, 4096);
    EXPECT_EQ(record.XonLim, 1024);
    ApplyFlowCtrl(record, TCommFlowCtrls::cfcNone, 2047);
    EXPECT_EQ(record.XoffLim, 511);
}

// Each pair is a rate and its expected milliseconds. At 1200 bit/s a ten-bit character takes
// 10000/1200 ≈ 8.3 ms, which rounds down to 8, plus 1 gives 9. At 10 bit/s it is 1000 + 1 = 1001.
// Between 10009 and 10010 the whole-millisecond part drops from 1 to 0. Rates 9 and 0 give 0.
TEST(CommRecord, CharacterTimeIsOneTenBitCharacterPlusOneMillisecond) {
    const std::pair<int, int> rows[] = {{1200, 9},   {2400, 5},  {9600, 2}, {10009, 2}, {10010, 1},
                                        {115200, 1}, {10, 1001}, {9, 0},    {0, 0}};
    for (const auto &[rate, ms] : rows)
        EXPECT_EQ(CommCharTime(rate), ms) << rate << " bit/s";
}

// The base record for the termios tests: 1200 bit/s, 8 data bits, the chosen flow control with
// limits for a 2048-byte queue, and distinct start and stop characters. The distinct characters
// keep the equal-character refusal from firing unless a row asks for it.
TCommDcb lineRecord(TCommFlowCtrls mode) {
    TCommDcb record;
    record.BaudRate = 1200;
    record.ByteSize = 8;
    ApplyFlowCtrl(record, mode, 2048);
    record.XonChar = 17;
    record.XoffChar = 19;
    return record;
}

// A cooked-mode starting point with canonical input, echo, signals, CR translation, output
// processing, 7 bits with parity and VMIN 0. The tests can then see which flags the translation
// clears, and that the result does not depend on what was there before.
termios cookedTermios() {
    termios tio{};
    tio.c_iflag = ICRNL | IXON | BRKINT | IGNPAR;
    tio.c_oflag = OPOST | ONLCR;
    tio.c_lflag = ICANON | ECHO | ISIG | IEXTEN;
    tio.c_cflag = CS7 | PARENB | HUPCL;
    tio.c_cc[VMIN] = 0;
    return tio;
}

// Each row edits the base record and names cflag and iflag bits that must end up set and bits that
// must end up clear. A zero mask checks nothing.
TEST(CommRecord, TermiosTakesTheWholeRecordInRawMode) {
    struct Row {
        const char *name;
        std::function<void(TCommDcb &)> change;
        tcflag_t cflagOn, cflagOff, iflagOn, iflagOff;
    };
    const Row rows[] = {
        {"8N1 no handshake", [](TCommDcb &) {}, CS8 | CLOCAL | CREAD, PARENB | CSTOPB | CRTSCTS,
         INPCK, IXON | IXOFF},
        {"7 bits odd", [](TCommDcb &r) { r.ByteSize = 7, r.Parity = dcb::ODDPARITY; },
         CS7 | PARENB | PARODD, 0, 0, 0},
        {"even", [](TCommDcb &r) { r.Parity = dcb::EVENPARITY; }, PARENB, PARODD, 0, 0},
        {"two stop bits", [](TCommDcb &r) { r.StopBits = dcb::TWOSTOPBITS; }, CSTOPB, 0, 0, 0},
        {"1.5 stop bits with 5 data bits",
         [](TCommDcb &r) { r.ByteSize = 5, r.StopBits = dcb::ONE5STOPBITS; }, CS5 | CSTOPB, 0, 0,
         0},
        {"RTS/CTS", [](TCommDcb &r) { r = lineRecord(TCommFlowCtrls::cfcRtsCts); }, CRTSCTS, 0, 0,
         IXON | IXOFF},
        {"XON/XOFF", [](TCommDcb &r) { r = lineRecord(TCommFlowCtrls::cfcXonXoff); }, 0, CRTSCTS,
         IXON | IXOFF, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        TCommDcb record = lineRecord(TCommFlowCtrls::cfcNone);
        row.change(record);
        termios tio = cookedTermios();
        // Zero is the success result; the refusal test below expects EINVAL instead.
        ASSERT_EQ(LineRecordToTermios(record, tio), 0);
        EXPECT_EQ(tio.c_cflag & row.cflagOn, row.cflagOn);
        EXPECT_EQ(tio.c_cflag & row.cflagOff, 0u);
        EXPECT_EQ(tio.c_iflag & row.iflagOn, row.iflagOn);
        EXPECT_EQ(tio.c_iflag & row.iflagOff, 0u);
        // Raw: nothing translated, echoed or signalled, and a read with nothing to read blocks
        // (EAGAIN when non-blocking) instead of returning 0.
        EXPECT_EQ(tio.c_iflag & (ICRNL | BRKINT | IGNPAR), 0u);
        EXPECT_EQ(tio.c_oflag & OPOST, 0u);
        EXPECT_EQ(tio.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u);
        EXPECT_EQ(tio.c_cc[VMIN], 1);
        // The record's start and stop characters land in VSTART and VSTOP unchanged.
        EXPECT_EQ(tio.c_cc[VSTART], 17);
        EXPECT_EQ(tio.c_cc[VSTOP], 19);
        // Rate 1200 must map to the B1200 constant for both output and input speed.
        EXPECT_EQ(cfgetospeed(&tio), static_cast<speed_t>(B1200));
        EXPECT_EQ(cfgetispeed(&tio), static_cast<speed_t>(B1200));
    }
}

// Each row must be refused with EINVAL while leaving every byte of the termios as it was, so all
// checks must pass before anything is written. The accepted case above shows 1.5 stop bits are
// only taken with 5 data bits, mapped to CSTOPB.
TEST(CommRecord, WhatTermiosCannotExpressIsRefusedAndLeavesTermiosAlone) {
    struct Row {
        const char *name;
        std::function<void(TCommDcb &)> change;
    };
    const Row rows[] = {
        {"rate without a speed constant", [](TCommDcb &r) { r.BaudRate = 12345; }},
        {"rate below 10", [](TCommDcb &r) { r.BaudRate = 5; }},
        {"rate 0 (hang-up)", [](TCommDcb &r) { r.BaudRate = 0; }},
        {"9 data bits", [](TCommDcb &r) { r.ByteSize = 9; }},
        {"4 data bits", [](TCommDcb &r) { r.ByteSize = 4; }},
        {"unknown parity", [](TCommDcb &r) { r.Parity = 5; }},
        {"1.5 stop bits with 8 data bits", [](TCommDcb &r) { r.StopBits = dcb::ONE5STOPBITS; }},
        {"2 stop bits with 5 data bits",
         [](TCommDcb &r) { r.ByteSize = 5, r.StopBits = dcb::TWOSTOPBITS; }},
        {"DTR/DSR handshake", [](TCommDcb &r) { r = lineRecord(TCommFlowCtrls::cfcDtrDsr); }},
        {"CTS without RTS handshake", [](TCommDcb &r) { r.Flags |= dcb::fOutxCtsFlow; }},
        {"not binary", [](TCommDcb &r) { r.Flags &= ~dcb::fBinary; }},
        {"NUL stripping", [](TCommDcb &r) { r.Flags |= dcb::fNull; }},
        {"XON/XOFF with one character for both",
         [](TCommDcb &r) { r = lineRecord(TCommFlowCtrls::cfcXonXoff), r.XoffChar = 17; }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        TCommDcb record = lineRecord(TCommFlowCtrls::cfcNone);
        row.change(record);
        const termios before = cookedTermios();
        termios tio = before;
        EXPECT_EQ(LineRecordToTermios(record, tio), EINVAL);
        EXPECT_EQ(std::memcmp(&tio, &before, sizeof tio), 0);
    }
}

TEST(CommRecord, EqualXonXoffCharactersPassWithoutSoftwareHandshake) {
    // A port whose start and stop characters were both disabled must still open.
    TCommDcb record = lineRecord(TCommFlowCtrls::cfcNone);
    // Both characters are equal here but flow control is none. Equal characters are refused only
    // together with XON/XOFF handshake, as the refusal table's last row shows.
    record.XonChar = record.XoffChar = 0;
    termios tio = cookedTermios();
    EXPECT_EQ(LineRecordToTermios(record, tio), 0);
}

// A record written with RTS/CTS and 7E2 must come back field for field. That includes the whole
// flag word, which LineRecordFromTermios has to rebuild from termios bits alone.
TEST(CommRecord, TermiosReadsBackIntoTheRecord) {
    TCommDcb written = lineRecord(TCommFlowCtrls::cfcRtsCts);
    written.ByteSize = 7;
    written.Parity = dcb::EVENPARITY;
    written.StopBits = dcb::TWOSTOPBITS;
    termios tio = cookedTermios();
    ASSERT_EQ(LineRecordToTermios(written, tio), 0);
    TCommDcb read;
    LineRecordFromTermios(tio, read);
    EXPECT_EQ(read.BaudRate, 1200u);
    EXPECT_EQ(read.ByteSize, 7);
    EXPECT_EQ(read.Parity, dcb::EVENPARITY);
    EXPECT_EQ(read.StopBits, dcb::TWOSTOPBITS);
    EXPECT_EQ(read.Flags, written.Flags);
    EXPECT_EQ(read.XonChar, 17);
    EXPECT_EQ(read.XoffChar, 19);
}
} // namespace
