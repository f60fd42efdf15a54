/*
 * Wraps another byte link: each call is passed on and what happened is written as one line,
 * stamped with the milliseconds since FStart and flushed at once. FEchoDue collects the bytes sent
 * since the last input purge. Receive compares incoming bytes against it, front to front, and
 * splits each chunk into echo and answer. Purging the input clears it, because the echo it
 * expected is then gone.
 */
#include "TraceLink.h"

#include "DecimalText.h"
#include "FailureWords.h"

#include <cstdio>

// Each byte is written as two upper-case hex digits, with a space before every byte but the first:
// {0xC5, 0x5A} gives "C5 5A", and an empty range gives "". The 4-byte buffer holds a space, two
// digits and the terminating NUL.
std::string HexBytes(const std::uint8_t *bytes, std::size_t size) {
    std::string text;
    char hex[4];
    for (std::size_t i = 0; i < size; ++i) {
        std::snprintf(hex, sizeof hex, i == 0 ? "%02X" : " %02X", bytes[i]);
        text += hex;
    }
    return text;
}

TTraceLink::TTraceLink(TByteLink &inner, std::ostream &out,
                       std::chrono::steady_clock::time_point start)
    : FInner(inner), FOut(out), FStart(start) {}

void TTraceLink::Line(const std::string &what) {
    const std::chrono::duration<double, std::milli> since =
        std::chrono::steady_clock::now() - FStart;
    FOut << OneDecimal(since.count()) << ' ' << what << '\n';
    FOut.flush(); // a trace must hold everything up to a crash or a kill
}

void TTraceLink::PurgeReceive() {
    FInner.PurgeReceive();
    // The purge may have dropped echo that was still expected, so nothing more is waited for.
    FEchoDue.clear();
}

void TTraceLink::PurgeTransmit() {
    FInner.PurgeTransmit();
}

bool TTraceLink::Send(const std::string &bytes) {
    const std::string hex =
        HexBytes(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size());
    if (!FInner.Send(bytes)) {
        Line("not sent: " + hex + " (the line is closed or gone)");
        return false;
    }
    // A write waits for a remote port's purge to be acknowledged: whether it was, the port
    // knows once the bytes are sent.
    if (const std::string note = FInner.TakeNote(); !note.empty())
        Line(note);
    // Only bytes that were actually sent are expected back as echo.
    FEchoDue += bytes;
    Line("sent: " + hex);
    return true;
}

int TTraceLink::Receive(std::uint8_t *buffer, int size, int timeoutMs) {
    const int n = FInner.Receive(buffer, size, timeoutMs);
    if (n < 0) {
        Line("received nothing: the line is closed or gone");
        return n;
    }
    // Matches the chunk against the echo still due, from the front. For example, sending C5 and
    // receiving C5 5A 01 gives echo 1, so the chunk is logged as echo C5 and answer 5A 01. A
    // mismatch on the first byte makes the whole chunk an answer and leaves FEchoDue untouched.
    std::size_t echo = 0;
    while (echo < static_cast<std::size_t>(n) && echo < FEchoDue.size() &&
           buffer[echo] == static_cast<std::uint8_t>(FEchoDue[echo]))
        ++echo;
    FEchoDue.erase(0, echo);
    if (echo > 0)
        Line("received echo: " + HexBytes(buffer, echo));
    if (static_cast<std::size_t>(n) > echo)
        Line("received answer: " + HexBytes(buffer + echo, static_cast<std::size_t>(n) - echo));
    // A short count means the inner link stopped at its time-out or at a stop.
    if (n < size)
        Line("received nothing more within " + std::to_string(timeoutMs) + " ms");
    return n;
}

int TTraceLink::DrainUntilQuiet(int quietMs, int limitMs) {
    const auto start = std::chrono::steady_clock::now();
    const int dropped = FInner.DrainUntilQuiet(quietMs, limitMs);
    if (dropped < 0) {
        Line("received nothing: the line is closed or gone");
    } else if (dropped > 0) {
        // Whether the line fell quiet is judged by the time spent: with limitMs 500, a return
        // after 120 ms counts as quiet.
        const bool quiet =
            std::chrono::steady_clock::now() - start < std::chrono::milliseconds(limitMs);
        Line("dropped " + std::to_string(dropped) + " bytes before the request" +
             (quiet ? " (the line fell quiet)"
                    : " (the line did not fall quiet within " + std::to_string(limitMs) + " ms)"));
    }
    return dropped;
}

void TTraceLink::Judged(TVerdictKind kind) {
    // The verdict is passed on first, and then logged as written for scripts, not translated.
    FInner.Judged(kind);
    Line(std::string("verdict: ") + VerdictWords(kind));
}
