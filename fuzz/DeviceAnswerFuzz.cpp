// Fuzz target: the four real exchanges on a line that answers whatever the input says: their
// verdicts, what they send, and the storing of an accepted read into the setter model. Beside
// memory safety it checks behaviour against an oracle of its own: the counts, the texts, the
// ranges of the verdict and the frames' bytes are written out here, not taken from the product.
// Input: the first byte picks the exchange (byte % 4) and the count the line's Receive returns
// ((byte / 4) % 17 - 1, so -1 to 15, never more than the exchange asked for); the next bytes are
// the answer, padded with zeros to the count; any bytes after the answer pick the setting the
// model starts from (and a program exchange sends).
#include "DeviceAnswers.h"
#include "Exchanges.h"
#include "FuzzCheck.h"
#include "ModelSink.h"
#include "ServoFrames.h"
#include "SettingModel.h"
#include "ShownText.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>

namespace {
// The outcome texts, written out again so that a changed product text is noticed.
constexpr const char *ReadComplete = "Read Complete";
constexpr const char *Completion = "completion";
constexpr const char *Failed = "Communication failed";
constexpr const char *NoAnswerServo =
    "Please check connection of a cable or a power supply of Servo";
constexpr const char *NoAnswerController =
    "Please check connection of a cable or a power supply of universal controller";

enum class TKind { ServoRead, ServoProgram, ControllerFrame, ControllerRequest };

struct TExchange {
    const char *Name;
    TExchangeResult (*Run)(TByteLink &, const TDravin &);
    int Asks;         // the count its one wait asks for
    bool StoresBlock; // a read: an accepted answer carries a setting at offset 1
};

const TExchange Exchanges[] = {
    {"ReadServoSetting", [](TByteLink &l, const TDravin &) { return ReadServoSetting(l, 3000); },
     14, true},
    {"ProgramServoSetting",
     [](TByteLink &l, const TDravin &s) { return ProgramServoSetting(l, s, 3000); }, 15, false},
    {"ReadControllerSetting",
     [](TByteLink &l, const TDravin &) { return ReadControllerSetting(l, 3000); }, 14, true},
    {"ProgramControllerSetting",
     [](TByteLink &l, const TDravin &s) { return ProgramControllerSetting(l, s, 3000); }, 1, false},
};

// A line whose one wait gives `count` bytes of `bytes` (or -1), and that keeps what is sent.
class TFuzzLink : public TByteLink {
public:
    TFuzzLink(const std::uint8_t *bytes, int count) : FBytes(bytes), FCount(count) {}
    void PurgeReceive() override {}
    void PurgeTransmit() override {}
    bool Send(const std::string &bytes) override {
        Sent += bytes;
        return true;
    }
    int Receive(std::uint8_t *buffer, int size, int) override {
        const int n = FCount < 0 ? -1 : std::min(FCount, size);
        std::copy_n(FBytes, std::max(n, 0), buffer);
        return n;
    }
    // The line is quiet before a request, and after an answer: the input is the one answer.
    int DrainUntilQuiet(int, int) override { return FCount < 0 ? -1 : 0; }
    // Heard long ago: a short answer is a short one, never one still coming in.
    std::chrono::steady_clock::time_point LastHeard() const override { return {}; }
    // Opened long ago: every request waits for a quiet line first.
    bool SilentSinceOpen() const override { return false; }
    std::string Sent;

private:
    const std::uint8_t *FBytes;
    int FCount;
};

struct TExpected {
    bool Accepted;
    const char *Text;
};

// Sum of the block that follows the first answer byte.
bool CheckSumMatches(const std::uint8_t *answer) {
    unsigned sum = 0;
    for (int i = 1; i <= 12; ++i)
        sum += answer[i];
    return sum % 256 == answer[13];
}

int UpperEnd(const std::uint8_t *answer) {
    return answer[9] << 8 | answer[10];
}
int LowerEnd(const std::uint8_t *answer) {
    return answer[11] << 8 | answer[12];
}

bool Within(int value, int low, int high) {
    return value >= low && value <= high;
}

// Every value of the block (block byte k is answer byte k + 1) one its setter takes as it is.
// The ranges are written out here, not taken from the product, so that a changed range in the
// product is noticed.
bool CarriesWholeSetting(const std::uint8_t *answer) {
    return Within(answer[2], 1, 3) && Within(answer[3], 1, 3) && Within(answer[4], 1, 10) &&
           Within(answer[5], 1, 5) && Within(answer[6], 1, 2) && Within(answer[7], 1, 10) &&
           Within(UpperEnd(answer), 1700, 2200) && Within(LowerEnd(answer), 800, 1300);
}

// The block of a setting as the devices read it, with its checksum, made here from the bytes'
// meaning rather than by the product's frame builder: mode, the six levels, a zero, the two end
// points high byte first, then the sum of those twelve bytes.
std::string BlockOf(const TDravin &set) {
    const int bytes[12] = {
        set.EraseMode ? 0x00 : 0x5A, set.PulseStretch,    set.Speed,           set.Punch,
        set.DeadBandWidth,           set.Damping,         set.ProtectionTimer, 0,
        set.UpperEnd >> 8,           set.UpperEnd & 0xFF, set.LowerEnd >> 8,   set.LowerEnd & 0xFF};
    std::string block;
    unsigned sum = 0;
    for (const int b : bytes) {
        block += static_cast<char>(b);
        sum += static_cast<unsigned>(b);
    }
    return block + static_cast<char>(sum % 256);
}

// The verdict each exchange must reach, from its table of counts and checks.
// `frame` is the program frame sent, whose echo opens the servo's answer to it.
TExpected Expect(TKind kind, int n, const std::uint8_t *answer, const std::string &frame) {
    switch (kind) {
    case TKind::ServoRead:
        if (n == 0 || n == 1)
            return {false, NoAnswerServo};
        // The answer opens with the echo of our request.
        if (n == 14 && answer[0] == 0xC5 && CheckSumMatches(answer) && CarriesWholeSetting(answer))
            return {true, ReadComplete};
        return {false, Failed};
    case TKind::ServoProgram:
        if (n == 0 || n == 14)
            return {false, NoAnswerServo};
        if (n == 15 && answer[14] == 0x06 &&
            std::equal(frame.begin(), frame.end(), answer,
                       [](char sent, std::uint8_t back) { return std::uint8_t(sent) == back; }))
            return {true, Completion};
        return {false, Failed};
    case TKind::ControllerFrame:
        if (n == 0 || n == 1)
            return {false, NoAnswerController};
        if (n == 14 && CheckSumMatches(answer) && CarriesWholeSetting(answer) && answer[1] != 0x00)
            return {true, ReadComplete};
        return {false, Failed};
    case TKind::ControllerRequest:
        if (n != 1)
            return {false, NoAnswerServo};
        return answer[0] == 0xC5 ? TExpected{true, Completion} : TExpected{false, Failed};
    }
    return {false, nullptr};
}

bool IsOutcomeText(const char *text) {
    for (const char *known : {ReadComplete, Completion, Failed, NoAnswerServo, NoAnswerController})
        if (std::strcmp(text, known) == 0)
            return true;
    return false;
}

// An accepted answer carries a whole setting, so the setters take it as it is: every level
// exactly, and the Limit step of the upper end point.
std::string StoredFault(const TDravin &set, const std::uint8_t *answer) {
    const bool same = set.PulseStretch == answer[2] && set.Speed == answer[3] &&
                      set.Punch == answer[4] && set.DeadBandWidth == answer[5] &&
                      set.Damping == answer[6] && set.ProtectionTimer == answer[7] &&
                      LimitStep(set) == (UpperEnd(answer) - 1700) / 10;
    return same ? std::string() : "stored " + DescribeSetting(set);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0)
        return 0;
    const auto kind = static_cast<TKind>(data[0] % 4);
    const TExchange &exchange = Exchanges[data[0] % 4];
    const int given_n = (data[0] / 4) % 17 - 1;
    // A Receive never hands back more than it was asked for.
    const int n = given_n < 0 ? -1 : std::min(given_n, exchange.Asks);
    const std::size_t count = n > 0 ? static_cast<std::size_t>(n) : 0;

    // Exactly the bytes the line hands back, on the heap, so any read past them is caught.
    const std::unique_ptr<std::uint8_t[]> answer(new std::uint8_t[count]());
    const std::size_t given = std::min(count, size - 1);
    std::copy_n(data + 1, given, answer.get());
    const TDravin start = ValidSettingFrom(data + 1 + given, size - 1 - given);

    TFuzzLink line(answer.get(), n);
    const TExchangeResult result = exchange.Run(line, start);
    const TVerdict verdict = result.Verdict;
    std::uint8_t padded[15] = {};
    std::copy_n(answer.get(), count, padded);
    const std::string frame = "\xD5" + BlockOf(start);
    const TExpected expected = Expect(kind, n, padded, frame);
    const std::string shown(reinterpret_cast<const char *>(answer.get()), count);
    FUZZ_CHECK(verdict.StatusText && IsOutcomeText(verdict.StatusText),
               "%s(%d, \"%s\") left an unknown text", exchange.Name, n,
               ShownText(shown, 120).c_str());
    FUZZ_CHECK(verdict.Accepted() == expected.Accepted &&
                   std::strcmp(verdict.StatusText, expected.Text) == 0,
               "%s(%d, \"%s\") gave %d \"%s\", expected %d \"%s\"", exchange.Name, n,
               ShownText(shown, 120).c_str(), verdict.Accepted(), verdict.StatusText,
               expected.Accepted, expected.Text);

    // What went out: the request first where we speak first; to the controller only after a
    // frame or request it may have.
    std::string due;
    switch (kind) {
    // A servo request waits for a quiet line first: on a line gone, nothing goes out.
    case TKind::ServoRead:
        due = n < 0 ? "" : "\xC5";
        break;
    case TKind::ServoProgram:
        due = n < 0 ? "" : frame;
        break;
    case TKind::ControllerFrame:
        due = verdict.Accepted() ? "\x06" : "";
        break;
    case TKind::ControllerRequest:
        due = verdict.Accepted() ? BlockOf(start) : "";
        break;
    }
    FUZZ_CHECK(line.Sent == due, "%s(%d, \"%s\") sent \"%s\"", exchange.Name, n,
               ShownText(shown, 120).c_str(), ShownText(line.Sent, 120).c_str());

    // As the exchanges do: a read stores the block only once its answer is accepted.
    TModelSink model(start);
    const bool stores = verdict.Accepted() && exchange.StoresBlock;
    if (stores)
        StoreParameterBlock(model, result.Block);
    const std::string stored =
        stores ? StoredFault(model.Set, padded)
        : SameValues(model.Set, start)
            ? std::string()
            : "changed " + DescribeSetting(start) + " to " + DescribeSetting(model.Set);
    FUZZ_CHECK(stored.empty(), "%s(%d, \"%s\"): %s", exchange.Name, n,
               ShownText(shown, 120).c_str(), stored.c_str());
    const std::string fault = RangeFault(model.Set);
    FUZZ_CHECK(fault.empty(), "%s", fault.c_str());
    return 0;
}
