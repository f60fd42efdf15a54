// The telnet client's codec: what it answers to the server's negotiation, what it takes out as
// data, and the COM-PORT-OPTION reports it keeps. Bytes are written out as numbers: 255 IAC,
// 251 WILL, 252 WONT, 253 DO, 254 DONT, 250 SB, 240 SE; options 0 BINARY, 1 ECHO, 3 SGA, 44
// COM-PORT.
#include "TelnetCodec.h"

#include <gtest/gtest.h>

namespace {
// Lets the cases write the bytes as numbers: each int is cast to char, so 255 becomes the byte
// 0xFF, which a string literal could not hold as plainly.
std::string B(std::initializer_list<int> bytes) {
    std::string out;
    for (const int b : bytes)
        out += static_cast<char>(b);
    return out;
}

// One stream of the server's bytes, with what the codec must take out of it as data and what it
// must send back; `what` names the case in the trace.
struct TFeedCase {
    const char *what;
    std::string in;
    std::string data;
    std::string replies;
};

// Shared by the whole-stream test and the byte-at-a-time test, so every case must come out the
// same however the bytes are split. Each case starts after Greeting, so the server's DO 0, DO 3,
// DO 44, WILL 0 and WILL 3 answer the codec's own offers and requests and get no reply.
const TFeedCase FeedCases[] = {
    {"plain data", "abc", "abc", ""},
    {"a doubled 0xFF is one data byte", B({'a', 255, 255, 'b'}), B({'a', 255, 'b'}), ""},
    {"acknowledgements of the greeting get no answer",
     B({255, 253, 0, 255, 253, 3, 255, 253, 44, 255, 251, 0, 255, 251, 3}), "", ""},
    {"ECHO offered is refused once, asked again is not answered",
     B({255, 251, 1, 255, 251, 1, 255, 251, 1}), "", B({255, 254, 1})},
    {"an unknown option asked of us is refused once", B({255, 253, 24, 255, 253, 24}), "",
     B({255, 252, 24})},
    {"a server asking to stop BINARY after it was on is answered",
     B({255, 253, 0, 255, 254, 0, 255, 254, 0}), "", B({255, 252, 0})},
    {"the server switching its own SGA off is answered once",
     B({255, 251, 3, 255, 252, 3, 255, 252, 3}), "", B({255, 254, 3})},
    {"a switched-off option offered again is taken up again",
     B({255, 251, 3, 255, 252, 3, 255, 251, 3}), "", B({255, 254, 3, 255, 253, 3})},
    {"NOP and GA between data are dropped", B({'x', 255, 241, 'y', 255, 249}), "xy", ""},
    {"a sub-negotiation is no data", B({'a', 255, 250, 44, 101, 0, 0, 4, 176, 255, 240, 'b'}), "ab",
     ""},
    {"a sub-negotiation ended by another command", B({255, 250, 44, 102, 8, 255, 253, 24, 'z'}),
     "z", B({255, 252, 24})},
    {"IAC split at the end of a piece", B({'a', 255}), "a", ""},
};
} // namespace

// Greeting comes first and its bytes are dropped: what the codec answers depends on what it has
// already offered and asked for.
TEST(TelnetCodec, AnswersAndDataFromTheServersBytes) {
    for (const TFeedCase &c : FeedCases) {
        SCOPED_TRACE(c.what);
        TTelnetCodec codec;
        codec.Greeting();
        std::string data, replies;
        codec.Feed(reinterpret_cast<const std::uint8_t *>(c.in.data()), c.in.size(), data, replies);
        EXPECT_EQ(data, c.data);
        EXPECT_EQ(replies, c.replies);
    }
}

// An IAC, a command or a sub-negotiation cut between two calls must be held until its rest
// arrives; in the last case a lone trailing IAC yields nothing.
TEST(TelnetCodec, TheSameBytesOneAtATimeGiveTheSameResult) {
    for (const TFeedCase &c : FeedCases) {
        SCOPED_TRACE(c.what);
        TTelnetCodec codec;
        codec.Greeting();
        std::string data, replies;
        for (const char b : c.in) {
            const auto byte = static_cast<std::uint8_t>(b);
            codec.Feed(&byte, 1, data, replies);
        }
        EXPECT_EQ(data, c.data);
        EXPECT_EQ(replies, c.replies);
    }
}

// WILL BINARY, SGA and COM-PORT, then DO BINARY and SGA. Nothing has come from the server yet, so
// COM-PORT is only Asked and no telnet has been seen.
TEST(TelnetCodec, GreetingOffersBinarySgaAndComPort) {
    TTelnetCodec codec;
    EXPECT_EQ(codec.Greeting(),
              B({255, 251, 0, 255, 251, 3, 255, 251, 44, 255, 253, 0, 255, 253, 3}));
    EXPECT_EQ(codec.ComPort(), TTelnetCodec::TComPort::Asked);
    EXPECT_FALSE(codec.SawTelnet());
}

// DO 44 accepts; DONT 44 refuses. DO then DONT withdraws the acceptance, and the codec confirms
// with WONT 44. WILL 44 is the server offering the client's side, which is refused with DONT 44
// and leaves our own offer Asked.
TEST(TelnetCodec, ComPortAcceptedOrRefused) {
    struct {
        std::string in;
        TTelnetCodec::TComPort state;
        std::string replies;
    } const cases[] = {
        {B({255, 253, 44}), TTelnetCodec::TComPort::Accepted, ""},
        {B({255, 254, 44}), TTelnetCodec::TComPort::Refused, ""},
        {B({255, 253, 44, 255, 254, 44}), TTelnetCodec::TComPort::Refused, B({255, 252, 44})},
        {B({255, 251, 44}), TTelnetCodec::TComPort::Asked, B({255, 254, 44})},
    };
    for (const auto &c : cases) {
        TTelnetCodec codec;
        codec.Greeting();
        std::string data, replies;
        codec.Feed(reinterpret_cast<const std::uint8_t *>(c.in.data()), c.in.size(), data, replies);
        EXPECT_EQ(codec.ComPort(), c.state);
        EXPECT_EQ(replies, c.replies);
        EXPECT_TRUE(codec.SawTelnet());
    }
}

// Server reports carry the client's command number plus 100 (RFC 2217), so 101 is read back as
// Reported(1) and 102 as Reported(2). The three reports of command 105 are read back under three
// keys, 1, 8 and 12, so a later one does not replace an earlier one. Parity, command 3, was never
// reported.
TEST(TelnetCodec, KeepsTheServersReportsPerCommandAndControlGroup) {
    TTelnetCodec codec;
    codec.Greeting();
    // 1200 bit/s (0x04B0), 8 data bits, RTS on, no flow control, DTR off; then 0xFF doubled in a
    // bit rate 0x0000FF00 = 65280.
    const std::string in = B({255, 250, 44,  101, 0,   0,   4,   176, 255, 240, 255, 250, 44,
                              102, 8,   255, 240, 255, 250, 44,  105, 11,  255, 240, 255, 250,
                              44,  105, 1,   255, 240, 255, 250, 44,  105, 9,   255, 240});
    std::string data, replies;
    codec.Feed(reinterpret_cast<const std::uint8_t *>(in.data()), in.size(), data, replies);
    EXPECT_EQ(codec.Reported(1), B({0, 0, 4, 176}));
    EXPECT_EQ(codec.Reported(2), B({8}));
    EXPECT_FALSE(codec.Reported(3));
    EXPECT_EQ(codec.Reported(5, 1), B({1}));
    EXPECT_EQ(codec.Reported(5, 8), B({9}));
    EXPECT_EQ(codec.Reported(5, 12), B({11}));
    // Value 0 0 255 255 0 has its doubled 0xFF undone, giving 0 0 255 0, which is 65280; it
    // replaces the first report of command 1.
    const std::string ff = B({255, 250, 44, 101, 0, 0, 255, 255, 0, 255, 240});
    codec.Feed(reinterpret_cast<const std::uint8_t *>(ff.data()), ff.size(), data, replies);
    EXPECT_EQ(codec.Reported(1), B({0, 0, 255, 0}));
    EXPECT_EQ(data, "");
    EXPECT_EQ(replies, "");
    // Only command 1 is forgotten; command 2's report stays.
    codec.ForgetReport(1);
    EXPECT_FALSE(codec.Reported(1));
    EXPECT_EQ(codec.Reported(2), B({8}));
}

// Command 1 without the 100 added is what a client sends, so it is not taken as a report of
// command 1.
TEST(TelnetCodec, ClientCommandsFromTheServerAreNoReports) {
    TTelnetCodec codec;
    const std::string in = B({255, 250, 44, 1, 0, 0, 4, 176, 255, 240});
    std::string data, replies;
    codec.Feed(reinterpret_cast<const std::uint8_t *>(in.data()), in.size(), data, replies);
    EXPECT_FALSE(codec.Reported(1));
}

// Data bytes 1 255 2 255 255 hold three 0xFF, so the output grows from five bytes to eight. The
// bit rate is four big-endian bytes: 1200 is 0x04B0, giving 0 0 4 176. 0x00FF04B0 gives 0 255 4
// 176, whose 255 is doubled inside the sub-negotiation.
TEST(TelnetCodec, DoublesFFInDataAndInOptionValues) {
    std::string out;
    const std::uint8_t data[] = {1, 255, 2, 255, 255};
    TTelnetCodec::EncodeData(data, sizeof data, out);
    EXPECT_EQ(out, B({1, 255, 255, 2, 255, 255, 255, 255}));
    EXPECT_EQ(TTelnetCodec::ComPortCommand(1, TTelnetCodec::BaudRateValue(0x00FF04B0)),
              B({255, 250, 44, 1, 0, 255, 255, 4, 176, 255, 240}));
    EXPECT_EQ(TTelnetCodec::BaudRateValue(1200), B({0, 0, 4, 176}));
}

// A line that loops back returns our own greeting. Only a whole match counts as an echo: half of
// it, or one byte of the line's own after it, does not.
TEST(TelnetCodec, TellsAnEchoOfItsOwnCommandsFromATelnetServer) {
    const std::string greeting =
        B({255, 251, 0, 255, 251, 3, 255, 251, 44, 255, 253, 0, 255, 253, 3});
    const struct {
        const char *what;
        std::string in;
        bool telnet;
        bool echoes;
    } cases[] = {
        {"the greeting returned", greeting, true, true},
        // Our refusal of the echoed WILL 44 comes back too, and reads as COM-PORT refused.
        {"the greeting and our answer returned", greeting + B({255, 254, 44}), true, true},
        {"half the greeting returned", greeting.substr(0, 6), true, false},
        {"the greeting and a byte of the line's own", greeting + "x", true, false},
        {"a server's own offers", B({255, 251, 0, 255, 251, 3, 255, 253, 44}), true, false},
        {"IAC NOP alone", B({255, 241}), true, false},
        {"plain bytes", "hello", false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TTelnetCodec codec;
        codec.Greeting();
        std::string data, replies;
        for (const char b : c.in) { // the echo comes back a byte at a time
            const auto byte = static_cast<std::uint8_t>(b);
            codec.Feed(&byte, 1, data, replies);
        }
        EXPECT_EQ(codec.SawTelnet(), c.telnet);
        EXPECT_EQ(codec.OnlyEchoes(), c.echoes);
    }
}

// Old bytes, a doubled 0xFF and a report of command 101 do not end the dropping; only report 112
// with value 1 does. After it, 'new' and a doubled 0xFF arrive as four bytes of data.
TEST(TelnetCodec, DropsTheLinesBytesUntilThePurgeIsAcknowledged) {
    TTelnetCodec codec;
    codec.Greeting();
    codec.DropUntilPurgeAcknowledged();
    // Bytes on their way, a report of another command, the purge's acknowledgement, the answer.
    const std::string in =
        B({'o', 'l', 'd', 255, 255, 255, 250, 44,  101, 0,   0,   4,   176, 255,
           240, 'x', 255, 250, 44,  112, 1,   255, 240, 'n', 'e', 'w', 255, 255});
    std::string data, replies;
    codec.Feed(reinterpret_cast<const std::uint8_t *>(in.data()), in.size(), data, replies);
    EXPECT_EQ(data, B({'n', 'e', 'w', 255}));
    EXPECT_FALSE(codec.Dropping());
    // A purge of the transmit direction acknowledges nothing received.
    codec.DropUntilPurgeAcknowledged();
    // Value 2 does not end the dropping, so 'y' is lost and the data stays as it was.
    const std::string tx = B({255, 250, 44, 112, 2, 255, 240, 'y'});
    codec.Feed(reinterpret_cast<const std::uint8_t *>(tx.data()), tx.size(), data, replies);
    EXPECT_EQ(data, B({'n', 'e', 'w', 255}));
    EXPECT_TRUE(codec.Dropping());
}
