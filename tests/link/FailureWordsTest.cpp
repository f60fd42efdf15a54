// The words of a failed exchange as a translation makes them.
#include "FailureWords.h"
#include "Translatable.h"

#include <gtest/gtest.h>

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
} // namespace
