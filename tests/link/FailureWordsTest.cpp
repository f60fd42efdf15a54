// The words of a failed exchange as a translation makes them.
#include "FailureWords.h"
#include "Translatable.h"

#include <gtest/gtest.h>
#include <iterator>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// The one translation the lookup below gives: "the servo" in another language.
const char *servoWords = nullptr;

std::string ServoTranslated(const char *, const char *source) {
    return std::string(source) == "the servo" ? servoWords : source;
}

// A sentence that starts with the device's name starts with a capital in any script.
TEST(FailureWords, SentenceStartsUpperCaseInAnyScript) {
    const struct {
        const char *servo;
        const char *sentence;
    } rows[] = {
        {"the servo", "The servo did not answer"}, {"сервопривод", "Сервопривод did not answer"},
        {"éléments", "Éléments did not answer"},   {"żeton", "Żeton did not answer"},
        {"3 servos", "3 servos did not answer"},
    };
    SetTextLookup(ServoTranslated);
    for (const auto &row : rows) {
        servoWords = row.servo;
        TExchangeResult result;
        result.Verdict = {"Communication failed", TVerdictKind::NoAnswer};
        const TExchangeContext context{
            TDeviceRole::Servo, TDeviceCommand::Read, "COM1", "COM1", 3000, TFailureReader::Window};
        EXPECT_EQ(ExchangeFailureText(result, context).rfind(row.sentence, 0), 0U)
            << ExchangeFailureText(result, context);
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
