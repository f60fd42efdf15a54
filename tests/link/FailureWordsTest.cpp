// The words of a failed exchange as a translation makes them.
#include "FailureWords.h"
#include "Translatable.h"

#include <gtest/gtest.h>
#include <iterator>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// A translation that puts the port before the time and counts bytes in its own plural forms, as
// Japanese or Polish word order needs.
std::string Reordered(const char *, const char *source, int n) {
    const std::string text(source);
    if (text.rfind("The servo did not answer within %1 ms", 0) == 0)
        return "%3 — %2: keine Antwort in %1 ms.";
    if (text.rfind("The answer on %1 was cut short", 0) == 0)
        return n == 1 ? "%2: ein Byte (%n) auf %1." : "%2: %n Bytes auf %1.";
    return text;
}

// A translation moves the port, the time and the count where its grammar wants them, and a
// value that holds a placeholder of its own (a path with "%2") stays as it is.
TEST(FailureWords, ATranslationPlacesEachValueWhereItsGrammarWantsIt) {
    const struct {
        TVerdictKind kind;
        int count;
        const char *port;
        const char *expected;
    } rows[] = {
        {TVerdictKind::NoAnswer, 0, "/dev/a%2b",
         "/dev/a%2b — /dev/a%2b: keine Antwort in 3000 ms."},
        {TVerdictKind::WrongLength, 1, "/dev/null", "/dev/null: ein Byte (1) auf /dev/null."},
        {TVerdictKind::WrongLength, 5, "/dev/null", "/dev/null: 5 Bytes auf /dev/null."},
    };
    SetTextLookup(Reordered);
    for (const auto &row : rows) {
        TExchangeResult result;
        result.Verdict = {"Communication failed", row.kind};
        result.Count = row.count;
        const TExchangeContext context{
            TDeviceRole::Servo,    TDeviceCommand::Read, row.port, row.port, 3000,
            TFailureReader::Window};
        EXPECT_EQ(ExchangeFailureText(result, context).substr(0, std::string(row.expected).size()),
                  row.expected);
    }
    SetTextLookup(nullptr);
}

// An answer taken by another process leaves nothing, a part or noise: only those outcomes are
// told with who may hold the port where this user cannot see it, and never for a remote port,
// whose device is held on its server. Told as the user nobody, to whom this test's own process,
// root's, is such a process.
TEST(FailureWords, OnlyWhatATakerLeavesIsToldWithWhoMayHoldThePortUnseen) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "a process this user may not look into is made by acting as nobody, "
                        "which needs root";
    const struct {
        TVerdictKind kind;
        const char *path;
        bool told;
    } rows[] = {
        {TVerdictKind::Accepted, "/dev/null", false},
        {TVerdictKind::NoEcho, "/dev/null", true},
        {TVerdictKind::EchoOnly, "/dev/null", true},
        {TVerdictKind::NoAnswer, "/dev/null", true},
        {TVerdictKind::LineGone, "/dev/null", false},
        {TVerdictKind::WrongLength, "/dev/null", true},
        {TVerdictKind::Late, "/dev/null", false},
        {TVerdictKind::WrongEcho, "/dev/null", true},
        {TVerdictKind::BadChecksum, "/dev/null", true},
        {TVerdictKind::OutOfRange, "/dev/null", false},
        {TVerdictKind::Refused, "/dev/null", false},
        {TVerdictKind::NotSent, "/dev/null", false},
        {TVerdictKind::NoEcho, "rfc2217://127.0.0.1:1", false},
    };
    int told[2];
    ASSERT_EQ(::pipe(told), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(told[0]);
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(1);
        for (const auto &r : rows) {
            TExchangeResult result;
            result.Verdict = {"Communication failed", r.kind};
            const TExchangeContext context{
                TDeviceRole::Servo,    TDeviceCommand::Read, "COM1", r.path, 3000,
                TFailureReader::Window};
            const std::string text = ExchangeFailureText(result, context);
            // Its last line, whatever comes before it: another test may run a program known to
            // take serial ports meanwhile, whose lines then come first.
            const bool hint = text.find("\nTo name the port's holder, look as a user who may "
                                        "see every process: ") != std::string::npos;
            if (::write(told[1], hint ? "1" : "0", 1) != 1)
                ::_exit(1);
        }
        ::_exit(0);
    }
    ::close(told[1]);
    std::string said;
    char byte = 0;
    while (::read(told[0], &byte, 1) == 1)
        said += byte;
    ::close(told[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    ASSERT_EQ(said.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i)
        EXPECT_EQ(said[i] == '1', rows[i].told)
            << "verdict kind " << int(rows[i].kind) << " on " << rows[i].path;
}
} // namespace

// A port that could not be opened is told by what failed, local or remote, in the words the window
// and the command line share.
TEST(FailureWords, AFailedOpenIsToldByItsKindLocalOrRemote) {
    const struct {
        TFailureKind kind;
        int err;
        const char *path;
        const char *detail; // what the server said, for a remote setting refused
        const char *word;
        const char *starts;
    } rows[] = {
        {TFailureKind::PortOpen, ENOENT, "/nonexistent/ttyUSB7", "", "missing",
         "/nonexistent/ttyUSB7 does not exist."},
        {TFailureKind::PortOpen, ECONNREFUSED, "rfc2217://127.0.0.1:1", "", "connection refused",
         "127.0.0.1 refused the connection on port 1"},
        {TFailureKind::PortSetting, EINVAL, "/dev/null", "", "line settings refused",
         "/dev/null was found, but its driver refused a line setting (1200 bit/s, 8 data bits, no "
         "parity, one stop bit): Invalid argument."},
        {TFailureKind::PortSetting, ETIME, "rfc2217://127.0.0.1:7000",
         "the server did not confirm the baud rate within 500 ms", "line settings refused",
         "rfc2217://127.0.0.1:7000: the server did not confirm the baud rate within 500 ms. Check"},
        {TFailureKind::PortWorker, EAGAIN, "/dev/null", "", "failed",
         "/dev/null was found, but the program could not start a thread for it: Resource "
         "temporarily unavailable. Close other programs"},
        {TFailureKind::PortWorker, EAGAIN, "socket://127.0.0.1:7000", "", "failed",
         "socket://127.0.0.1:7000 was found, but the program could not start a thread"},
    };
    for (const auto &row : rows) {
        const TPortDiagnosis why = WhyPortNotOpened({row.kind, row.err, row.path, row.detail});
        EXPECT_EQ(why.Word, row.word) << row.path;
        EXPECT_EQ(why.Detail.rfind(row.starts, 0), 0U) << why.Detail;
    }
}
