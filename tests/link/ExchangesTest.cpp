// The four exchanges against a scripted line: what goes out, in which order, and what each
// answer gives.
#include "Exchanges.h"
#include "ScriptedLink.h"

#include <chrono>
#include <deque>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;

namespace {
const ParameterBlock Setting = {0x5A, 2, 3, 7, 4, 2, 9, 0, 0x07, 0x3A, 0x04, 0x7E};

std::vector<std::uint8_t> Frame(std::uint8_t first, ParameterBlock block = Setting, int delta = 0) {
    std::vector<std::uint8_t> bytes(14);
    bytes[0] = first;
    std::copy(block.begin(), block.end(), bytes.begin() + 1);
    bytes[13] = static_cast<std::uint8_t>(CalcCheckSum(block) + delta);
    return bytes;
}

std::vector<std::uint8_t> Join(std::vector<std::uint8_t> a, const std::vector<std::uint8_t> &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<std::uint8_t> Bytes(const std::string &s) {
    return {s.begin(), s.end()};
}

enum class Kind { ReadServo, ProgramServo, ReadController, ProgramController };

TExchangeResult RunExchange(Kind kind, TByteLink &link, const TDravin &set) {
    switch (kind) {
    case Kind::ReadServo:
        return ReadServoSetting(link, 3000);
    case Kind::ProgramServo:
        return ProgramServoSetting(link, set, 3000);
    case Kind::ReadController:
        return ReadControllerSetting(link, 3000);
    case Kind::ProgramController:
        return ProgramControllerSetting(link, set, 3000);
    }
    return {};
}
} // namespace

TEST(Exchanges, EveryAnswerGivesItsVerdict) {
    const TDravin set;
    const std::vector<std::uint8_t> programEcho = Bytes(ProgramFrame(set));
    // The window's fixed captions, written out: a change to the product's constants must show here.
    const char *complete = "Read Complete", *completion = "completion",
               *failed = "Communication failed",
               *noServo = "Please check connection of a cable or a power supply of Servo",
               *noController =
                   "Please check connection of a cable or a power supply of universal controller";
    const struct {
        const char *name;
        Kind kind;
        TScriptedLink::Answer answer;
        bool accepted;
        const char *text;
        TVerdictKind verdict;
    } rows[] = {
        {"servo read", Kind::ReadServo, {Frame(0xC5), 14}, true, complete, TVerdictKind::Accepted},
        {"servo read, silence", Kind::ReadServo, {{}, 0}, false, noServo, TVerdictKind::NoEcho},
        {"servo read, echo only",
         Kind::ReadServo,
         {{0xC5}, 1},
         false,
         noServo,
         TVerdictKind::EchoOnly},
        {"servo read, a wrong echo only",
         Kind::ReadServo,
         {{0xC4}, 1},
         false,
         noServo,
         TVerdictKind::WrongEcho},
        {"servo read, short",
         Kind::ReadServo,
         {Frame(0xC5), 13},
         false,
         failed,
         TVerdictKind::WrongLength},
        {"servo read, closed line",
         Kind::ReadServo,
         {{}, -1},
         false,
         failed,
         TVerdictKind::LineGone},
        {"servo read, wrong checksum",
         Kind::ReadServo,
         {Frame(0xC5, Setting, 1), 14},
         false,
         failed,
         TVerdictKind::BadChecksum},
        {"servo read, no echo",
         Kind::ReadServo,
         {Frame(0x00), 14},
         false,
         failed,
         TVerdictKind::WrongEcho},
        {"servo program",
         Kind::ProgramServo,
         {Join(programEcho, {0x06}), 15},
         true,
         completion,
         TVerdictKind::Accepted},
        {"servo program, echo only",
         Kind::ProgramServo,
         {programEcho, 14},
         false,
         noServo,
         TVerdictKind::EchoOnly},
        {"servo program, silence",
         Kind::ProgramServo,
         {{}, 0},
         false,
         noServo,
         TVerdictKind::NoEcho},
        {"servo program, wrong ack",
         Kind::ProgramServo,
         {Join(programEcho, {0x15}), 15},
         false,
         failed,
         TVerdictKind::Refused},
        {"servo program, closed line",
         Kind::ProgramServo,
         {{}, -1},
         false,
         failed,
         TVerdictKind::LineGone},
        {"controller read",
         Kind::ReadController,
         {Frame(0xD5), 14},
         true,
         complete,
         TVerdictKind::Accepted},
        {"controller read, one byte",
         Kind::ReadController,
         {{0xD5}, 1},
         false,
         noController,
         TVerdictKind::NoAnswer},
        {"controller read, erase frame",
         Kind::ReadController,
         {Frame(0xD5, {0x00, 2, 3, 7, 4, 2, 9, 0, 0x07, 0x3A, 0x04, 0x7E}), 14},
         false,
         failed,
         TVerdictKind::Refused},
        {"controller program",
         Kind::ProgramController,
         {{0xC5}, 1},
         true,
         completion,
         TVerdictKind::Accepted},
        {"controller program, other byte",
         Kind::ProgramController,
         {{0x55}, 1},
         false,
         failed,
         TVerdictKind::Refused},
        {"controller program, silence",
         Kind::ProgramController,
         {{}, 0},
         false,
         noServo,
         TVerdictKind::NoAnswer},
        {"servo read, a value out of range",
         Kind::ReadServo,
         {Frame(0xC5, {0x5A, 2, 3, 11, 4, 2, 9, 0, 0x07, 0x3A, 0x04, 0x7E}), 14},
         false,
         failed,
         TVerdictKind::OutOfRange},
    };
    for (const auto &r : rows) {
        TScriptedLink link;
        link.Answers.push_back(r.answer);
        const TExchangeResult result = RunExchange(r.kind, link, set);
        EXPECT_EQ(result.Verdict.Accepted(), r.accepted) << r.name;
        EXPECT_STREQ(result.Verdict.StatusText, r.text) << r.name;
        EXPECT_EQ(result.Verdict.Kind, r.verdict) << r.name;
        if (r.answer.Count < 0) {
            EXPECT_EQ(result.Count, -1) << r.name; // a closed line is told apart from silence
        }
        if (r.accepted && (r.kind == Kind::ReadServo || r.kind == Kind::ReadController)) {
            EXPECT_EQ(result.Block, Setting) << r.name;
        }
        // The controller hears from us only after a frame or request it may have.
        const bool answers =
            r.kind == Kind::ReadServo || r.kind == Kind::ProgramServo || r.accepted;
        EXPECT_EQ(link.Sent.size(), answers ? 1u : 0u) << r.name;
    }
}

TEST(Exchanges, EachSendsItsBytesInItsOrder) {
    TDravin set;
    TScriptedLink servoRead;
    servoRead.Answers.push_back({Frame(0xC5), 14});
    ReadServoSetting(servoRead, 250);
    EXPECT_THAT(servoRead.Calls,
                ElementsAre("quiet 25 within 250", "purge receive", "send", "receive 14 in 250"));
    EXPECT_THAT(servoRead.Sent, ElementsAre(std::vector<std::uint8_t>{0xC5}));

    set.EraseMode = true;
    TScriptedLink erase;
    ProgramServoSetting(erase, set, 3000);
    EXPECT_THAT(erase.Calls,
                ElementsAre("quiet 25 within 3000", "purge receive", "send", "receive 15 in 3000"));
    EXPECT_THAT(erase.Sent[0],
                ElementsAre(0xD5, 0x00, 1, 1, 5, 1, 1, 5, 0, 0x07, 0xD0, 0x03, 0xE8, 0xD0));

    TScriptedLink controllerRead;
    controllerRead.Answers.push_back({Frame(0xD5), 14});
    ReadControllerSetting(controllerRead, 3000);
    // Each answer of ours is heard out for its time on the line (one byte 9 ms, thirteen 109 ms).
    EXPECT_THAT(controllerRead.Calls, ElementsAre("purge receive", "receive 14 in 3000",
                                                  "purge transmit", "send", "receive 64 in 9"));
    EXPECT_THAT(controllerRead.Sent, ElementsAre(std::vector<std::uint8_t>{0x06}));

    // Not the factory setting: the answer must carry the setting it was given.
    TDravin own{false, 2, 3, 9, 4, 2, 8, 1700, 1300, {}};
    TScriptedLink controllerProgram;
    controllerProgram.Answers.push_back({{0xC5}, 1});
    ProgramControllerSetting(controllerProgram, own, 3000);
    EXPECT_THAT(controllerProgram.Calls,
                ElementsAre("purge receive", "receive 1 in 3000", "send", "receive 64 in 109"));
    EXPECT_THAT(controllerProgram.Sent[0],
                ElementsAre(0x5A, 2, 3, 9, 4, 2, 8, 0, 0x06, 0xA4, 0x05, 0x14, 0x39));
}

// A servo request waits for a quiet line first and goes out on none that is gone; an answer that
// began with the echo and was still coming in at the time-out is a slow one, anything else keeps
// its own kind; noise ahead of the program frame's echo is no refusal. The verdict costs no wait
// past the answer's.
TEST(Exchanges, TheLineBeforeAndAfterAnAnswerIsHeard) {
    const TDravin set;
    const std::vector<std::uint8_t> echo = Bytes(ProgramFrame(set));
    std::vector<std::uint8_t> noisy = Join({0x55}, echo); // the Ack's place taken by the echo
    const std::vector<std::uint8_t> noise(10, 0x55);
    const struct {
        const char *name;
        Kind kind;
        int drop; // before the request
        TScriptedLink::Answer answer;
        bool stillComingIn; // a byte came at the end of the wait
        TVerdictKind verdict;
        std::size_t sent;
    } rows[] = {
        {"noise before the request is dropped",
         Kind::ReadServo,
         3,
         {Frame(0xC5), 14},
         false,
         TVerdictKind::Accepted,
         1},
        {"a short answer still coming in",
         Kind::ReadServo,
         0,
         {Frame(0xC5), 12},
         true,
         TVerdictKind::Late,
         1},
        {"only the echo is no answer under way",
         Kind::ReadServo,
         0,
         {{0xC5}, 1},
         true,
         TVerdictKind::EchoOnly,
         1},
        {"nor is a garbled echo",
         Kind::ReadServo,
         0,
         {{0x45}, 1},
         true,
         TVerdictKind::WrongEcho,
         1},
        {"nor is noise still coming in",
         Kind::ReadServo,
         0,
         {noise, 10},
         true,
         TVerdictKind::WrongEcho,
         1},
        {"a short answer and a quiet line",
         Kind::ReadServo,
         0,
         {Frame(0xC5), 12},
         false,
         TVerdictKind::WrongLength,
         1},
        {"the line gone while it is waited on",
         Kind::ReadServo,
         -1,
         {Frame(0xC5), 14},
         false,
         TVerdictKind::LineGone,
         0},
        {"program, the echo still coming in",
         Kind::ProgramServo,
         0,
         {echo, 10},
         true,
         TVerdictKind::Late,
         1},
        {"program, noise still coming in",
         Kind::ProgramServo,
         0,
         {noise, 10},
         true,
         TVerdictKind::WrongEcho,
         1},
        {"program, noise ahead of the echo",
         Kind::ProgramServo,
         0,
         {noisy, 15},
         false,
         TVerdictKind::WrongEcho,
         1},
        {"program, the line gone while it is waited on",
         Kind::ProgramServo,
         -1,
         {Join(echo, {0x06}), 15},
         false,
         TVerdictKind::LineGone,
         0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        TScriptedLink link;
        link.Drops = {r.drop};
        link.Answers.push_back(r.answer);
        link.StillComingIn = r.stillComingIn;
        const TExchangeResult result = RunExchange(r.kind, link, set);
        EXPECT_EQ(result.Verdict.Kind, r.verdict);
        EXPECT_EQ(link.Sent.size(), r.sent);
        if (r.verdict == TVerdictKind::LineGone) {
            EXPECT_EQ(result.Count, -1);
        }
        if (r.sent > 0) {
            EXPECT_EQ(link.Calls.back().rfind("receive ", 0), 0u) << "a wait after the answer's";
        }
    }
}

// A line whose noise never leaves three character times of quiet costs a servo exchange its
// time-out once: the wait for quiet and the answer share it. Such a line gets no request (a
// program frame sent into noise might be taken or not) and is told as noise where the echo
// belongs.
TEST(Exchanges, ALineThatNeverFallsQuietCostsOneTimeOut) {
    using Clock = std::chrono::steady_clock;
    constexpr int TimeOutMs = 500;
    // One character time, and room a loaded machine keeps; waiting out the noise first and then
    // an answer's worth of it takes hundreds of milliseconds longer.
    constexpr auto Bound = std::chrono::milliseconds(TimeOutMs + 9 + 150);
    const TDravin set;
    for (const Kind kind : {Kind::ReadServo, Kind::ProgramServo}) {
        SCOPED_TRACE(kind == Kind::ReadServo ? "read" : "program");
        TScriptedLink link;
        link.NeverQuiet = true;
        const auto start = Clock::now();
        const TExchangeResult result = kind == Kind::ReadServo
                                           ? ReadServoSetting(link, TimeOutMs)
                                           : ProgramServoSetting(link, set, TimeOutMs);
        EXPECT_LT(Clock::now() - start, Bound);
        EXPECT_EQ(result.Verdict.Kind, TVerdictKind::WrongEcho);
        EXPECT_TRUE(link.Sent.empty());
        EXPECT_FALSE(result.FrameSent);
    }
    // A probe on such a line has heard something, and asks nothing.
    TScriptedLink link;
    link.NeverQuiet = true;
    const auto start = Clock::now();
    EXPECT_GT(ProbeServo(link, 50, TimeOutMs), 0);
    EXPECT_LT(Clock::now() - start, Bound);
    EXPECT_TRUE(link.Sent.empty());
}

// Noise that stops just before the time-out has spent it: the request goes out on the quiet line,
// and its answer has what is left and three character times, not a second time-out.
TEST(Exchanges, NoiseThatStopsLateLeavesTheAnswerWhatIsLeft) {
    const TDravin set;
    for (const Kind kind : {Kind::ReadServo, Kind::ProgramServo}) {
        SCOPED_TRACE(kind == Kind::ReadServo ? "read" : "program");
        TScriptedLink link;
        link.QuietAfterMs = 450;
        const TExchangeResult result = kind == Kind::ReadServo
                                           ? ReadServoSetting(link, 500)
                                           : ProgramServoSetting(link, set, 500);
        EXPECT_EQ(link.Sent.size(), 1u);
        ASSERT_EQ(link.Calls.back().rfind("receive ", 0), 0u);
        const int waitMs = std::stoi(link.Calls.back().substr(link.Calls.back().find(" in ") + 4));
        EXPECT_LE(waitMs, 500 - 450 + 25);
        EXPECT_EQ(result.Verdict.Kind, TVerdictKind::NoEcho);
    }
}

// The universal controller's frame or request came, and our acknowledge or answer did not go
// out: refused by the line, or the line lost while it had its time on it. Nothing is taken.
TEST(Exchanges, AnAnswerToTheControllerThatDidNotGoOutIsAFailure) {
    const TDravin set;
    const struct {
        const char *name;
        Kind kind;
        TScriptedLink::Answer request;
        bool sendWorks;
        int afterwards; // what the wait while the answer goes out returns
    } rows[] = {
        {"acknowledge refused by the line", Kind::ReadController, {Frame(0xD5), 14}, false, 0},
        {"line lost while the acknowledge goes", Kind::ReadController, {Frame(0xD5), 14}, true, -1},
        {"answer refused by the line", Kind::ProgramController, {{0xC5}, 1}, false, 0},
        {"line lost while the answer goes", Kind::ProgramController, {{0xC5}, 1}, true, -1},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        TScriptedLink link;
        link.Answers.push_back(r.request);
        link.Answers.push_back({{}, r.afterwards});
        link.SendWorks = r.sendWorks;
        const TExchangeResult result = RunExchange(r.kind, link, set);
        EXPECT_FALSE(result.Verdict.Accepted());
        EXPECT_EQ(result.Verdict.Kind, TVerdictKind::NotSent);
        EXPECT_STREQ(result.Verdict.StatusText, "Communication failed");
    }
}

// On a line that has said nothing since it was opened the read request goes out at once, with no
// wait for quiet; what comes back first must be its echo, else it is asked again on a quiet line.
TEST(Exchanges, AReadOnALineSilentSinceItsOpenGoesOutAtOnce) {
    const std::vector<std::uint8_t> whole = Frame(0xC5);
    const std::vector<std::uint8_t> rest(whole.begin() + 1, whole.end());
    const struct {
        const char *name;
        std::vector<TScriptedLink::Answer> answers;
        TVerdictKind verdict;
        std::size_t sent;
    } rows[] = {
        {"the echo, then the answer", {{{0xC5}, 1}, {rest, 13}}, TVerdictKind::Accepted, 1},
        {"the echo alone", {{{0xC5}, 1}, {{}, 0}}, TVerdictKind::EchoOnly, 1},
        {"nothing at all", {{{}, 0}}, TVerdictKind::NoEcho, 1},
        {"the line gone", {{{}, -1}}, TVerdictKind::LineGone, 1},
        {"noise first: asked again", {{{0x55}, 1}, {whole, 14}}, TVerdictKind::Accepted, 2},
        {"the tail of an answer first: asked again",
         {{{0x2A}, 1}, {whole, 14}},
         TVerdictKind::Accepted,
         2},
        {"noise first, and noise again",
         {{{0x55}, 1}, {{0x55, 0x55}, 2}},
         TVerdictKind::WrongEcho,
         2},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        TScriptedLink link;
        link.JustOpened = true;
        link.Answers.assign(r.answers.begin(), r.answers.end());
        const TExchangeResult result = ReadServoSetting(link, 3000);
        EXPECT_EQ(result.Verdict.Kind, r.verdict);
        EXPECT_EQ(link.Sent.size(), r.sent);
        // The first request went out before anything was waited for.
        EXPECT_EQ(link.Calls.front(), "send");
        // Asked again, the request waits for a quiet line as any other.
        const auto quiet =
            std::find_if(link.Calls.begin(), link.Calls.end(),
                         [](const std::string &c) { return c.rfind("quiet", 0) == 0; });
        EXPECT_EQ(quiet != link.Calls.end(), r.sent == 2);
        if (result.Verdict.Accepted()) {
            EXPECT_EQ(result.Block, Setting);
        }
    }
}

// A probe for a servo counts what it heard beyond its own echo, before its request too.
TEST(Exchanges, AProbeCountsTheBytesHeardBeyondTheEcho) {
    const struct {
        const char *name;
        int drop;
        TScriptedLink::Answer answer;
        int heard;
    } rows[] = {
        {"a quiet line, only the echo", 0, {{0xC5}, 1}, 0},
        {"silence", 0, {{}, 0}, 0},
        {"the echo and the answer's first byte", 0, {{0xC5, 0x5A}, 2}, 1},
        {"the tail of an answer before the request", 4, {{0xC5}, 1}, 4},
        {"the line gone while it is waited on", -1, {{0xC5, 0x5A}, 2}, -1},
        {"the line gone after the request", 0, {{}, -1}, -1},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        TScriptedLink link;
        link.Drops = {r.drop};
        link.Answers.push_back(r.answer);
        EXPECT_EQ(ProbeServo(link, 50, 500), r.heard);
        if (r.drop >= 0) {
            EXPECT_THAT(link.Calls, ElementsAre("quiet 25 within 500", "purge receive", "send",
                                                "receive 2 in 50"));
        } else {
            EXPECT_TRUE(link.Sent.empty());
        }
    }
}

// A read for a servo that may not be on the line gives up when its answer has not begun within
// the window after the echo, but never cuts short an echo (a port server far away brings it
// late), an answer begun, nor one that may have begun before its request: a servo slow to begin
// answers the read after, and that read waits for it whole.
TEST(Exchanges, AReadIfAnsweringWaitsWholeOnlyForAnAnswerBegun) {
    const std::vector<std::uint8_t> whole = Frame(0xC5);
    const std::vector<std::uint8_t> rest(whole.begin() + 2, whole.end());
    constexpr int StartMs = 30, TimeOutMs = 200;
    // Each wait for bytes, as the window's or the time-out's.
    const auto waits = [](const std::vector<std::string> &calls) {
        std::vector<std::string> waits;
        for (const std::string &call : calls) {
            int size = 0, ms = 0;
            if (std::sscanf(call.c_str(), "receive %d in %d", &size, &ms) == 2)
                waits.push_back(std::to_string(size) +
                                (ms <= StartMs ? " in the window" : " in the time-out"));
        }
        return waits;
    };
    const struct {
        const char *name;
        bool justOpened;
        int drop; // before the request
        std::vector<TScriptedLink::Answer> answers;
        TVerdictKind verdict;
        std::vector<std::string> waits;
    } rows[] = {
        {"only the echo: it gives up",
         false,
         0,
         {{{0xC5}, 1}, {{}, 0}},
         TVerdictKind::EchoOnly,
         {"1 in the time-out", "1 in the window"}},
        {"nothing at all: it gives up",
         false,
         0,
         {{{}, 0}},
         TVerdictKind::NoEcho,
         {"1 in the time-out"}},
        {"the answer begun: taken whole",
         false,
         0,
         {{{0xC5}, 1}, {{0x5A}, 1}, {rest, 12}},
         TVerdictKind::Accepted,
         {"1 in the time-out", "1 in the window", "12 in the time-out"}},
        {"bytes heard before the request: waited for whole",
         false,
         4,
         {{whole, 14}},
         TVerdictKind::Accepted,
         {"14 in the time-out"}},
        {"just opened, the echo alone: it gives up",
         true,
         0,
         {{{0xC5}, 1}, {{}, 0}},
         TVerdictKind::EchoOnly,
         {"1 in the time-out", "1 in the window"}},
        {"just opened, the answer begun: taken whole",
         true,
         0,
         {{{0xC5}, 1}, {{0x5A}, 1}, {rest, 12}},
         TVerdictKind::Accepted,
         {"1 in the time-out", "1 in the window", "12 in the time-out"}},
        {"just opened, something else first: asked again and waited for whole",
         true,
         0,
         {{{0x2A}, 1}, {whole, 14}},
         TVerdictKind::Accepted,
         {"1 in the time-out", "14 in the time-out"}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        TScriptedLink link;
        link.JustOpened = r.justOpened;
        link.Drops = {r.drop};
        link.Answers.assign(r.answers.begin(), r.answers.end());
        const TExchangeResult result = ReadServoSettingIfAnswering(link, StartMs, TimeOutMs);
        EXPECT_EQ(result.Verdict.Kind, r.verdict);
        EXPECT_EQ(waits(link.Calls), r.waits);
        if (result.Verdict.Accepted()) {
            EXPECT_EQ(result.Block, Setting);
        }
    }
}
