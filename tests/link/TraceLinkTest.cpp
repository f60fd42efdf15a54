// The trace of a link: one line per chunk, the echo told apart from the answer, and what the
// exchange made of it.
#include "TraceLink.h"
#include "Exchanges.h"
#include "ScriptedLink.h"

#include <gtest/gtest.h>
#include <sstream>

TEST(TraceLink, OneLinePerChunkWithTheEchoToldApart) {
    TScriptedLink line;
    const ParameterBlock block = {0x5A, 1, 1, 5, 1, 1, 5, 0, 0x07, 0xD0, 0x03, 0xE8};
    std::vector<std::uint8_t> answer{0xC5};
    answer.insert(answer.end(), block.begin(), block.end());
    answer.push_back(0x2A);
    line.Answers.push_back({answer, 14});
    line.Answers.push_back({{0xC5}, 1});
    line.Answers.push_back({{}, 0});
    line.Answers.push_back({{0x45}, 1});
    line.Answers.push_back({{}, -1});
    line.Drops.push_back(3); // the tail of something before the first request
    std::ostringstream out;
    TTraceLink trace(line, out);
    ReadServoSetting(trace, 3000);
    ReadServoSetting(trace, 200); // the echo alone, then nothing
    ReadServoSetting(trace, 200); // nothing at all
    ReadServoSetting(trace, 200); // another byte where the echo belongs
    ReadServoSetting(trace, 200); // a line gone
    line.SendWorks = false;
    line.Answers.push_back({{}, -1});
    ReadServoSetting(trace, 200); // a write that failed is never logged as sent

    // Each line: milliseconds with one decimal, a blank, the chunk.
    std::vector<std::string> texts;
    std::istringstream lines(out.str());
    for (std::string l; std::getline(lines, l);) {
        const std::size_t blank = l.find(' ');
        const std::size_t dot = l.find('.');
        ASSERT_TRUE(blank != std::string::npos && dot != std::string::npos && dot + 2 == blank &&
                    l.find_first_not_of("0123456789.") == blank)
            << l;
        texts.push_back(l.substr(blank + 1));
    }
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "dropped 3 bytes before the request (the line fell quiet)",
                         "sent: C5",
                         "received echo: C5",
                         "received answer: 5A 01 01 05 01 01 05 00 07 D0 03 E8 2A",
                         "verdict: taken",
                         "sent: C5",
                         "received echo: C5",
                         "received nothing more within 200 ms",
                         "verdict: only the echo came back: check the servo's power supply and "
                         "connector",
                         "sent: C5",
                         "received nothing more within 200 ms",
                         "verdict: nothing came back, not even the echo: check the wiring and the "
                         "port",
                         "sent: C5",
                         "received answer: 45",
                         "received nothing more within 200 ms",
                         "verdict: bytes other than the request came back where its echo belongs",
                         "sent: C5",
                         "received nothing: the line is closed or gone",
                         "verdict: the port closed, or its device went away",
                         "not sent: C5 (the line is closed or gone)",
                         "received nothing: the line is closed or gone",
                         "verdict: the port closed, or its device went away",
                     }));
}
