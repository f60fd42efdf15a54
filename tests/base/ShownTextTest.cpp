// Names from the system as they are shown and recorded: what could act on a terminal, a tip or
// a record line escaped, everything else as it is, and every escape read back to its bytes.
#include "ShownText.h"

#include <gtest/gtest.h>

TEST(ShownText, WhatCouldActOnATerminalOrATipIsEscapedAndReadBack) {
    const struct {
        const char *name;
        std::string bytes, shown;
        bool asIs; // a message shows it as it is (a backslash doubled)
    } rows[] = {
        {"plain", "FT232R USB UART", "FT232R USB UART", true},
        {"UTF-8", "caf\xc3\xa9 \xf0\x9f\x98\x80", "caf\xc3\xa9 \xf0\x9f\x98\x80", true},
        {"ESC and CR", "\x1b[2K\rCOM5", "\\x1B[2K\\x0DCOM5", false},
        {"tab, line end, DEL", "a\tb\nc\x7f", "a\\x09b\\x0Ac\\x7F", false},
        {"a NUL byte", std::string("a\0b", 3), "a\\x00b", false},
        {"C1 control (CSI)",
         "\xc2\x9b"
         "2K",
         "\\xC2\\x9B2K", false},
        {"not UTF-8", "caf\xe9", "caf\\xE9", false},
        {"overlong", "\xc0\xaf", "\\xC0\\xAF", false},
        {"surrogate", "\xed\xa0\x80", "\\xED\\xA0\\x80", false},
        {"cut short", "x\xe2\x82", "x\\xE2\\x82", false},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", "\\xF4\\x90\\x80\\x80", false},
        {"line separator",
         "a\xe2\x80\xa8"
         "b",
         "a\\xE2\\x80\\xA8b", false},
        {"right-to-left override",
         "\xe2\x80\xae"
         "5MOC",
         "\\xE2\\x80\\xAE5MOC", false},
        {"markup", "<b>A&B</b>", "\\x3Cb\\x3EA\\x26B\\x3C/b\\x3E", true},
        {"a backslash", "\\x41", "\\\\x41", true},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(Escaped(r.bytes), r.shown);
        EXPECT_EQ(Unescaped(r.shown), r.bytes);
        EXPECT_EQ(ShownAsIs(r.bytes), r.asIs);
    }
    for (const char *broken : {"\\", "a\\q", "\\x4", "\\xg1"})
        EXPECT_EQ(Unescaped(broken), std::nullopt) << broken;
}

TEST(ShownText, AMessageNamesLineEndsKeepsMarkupAndStopsAtItsLimit) {
    const struct {
        std::string text;
        std::size_t limit;
        std::string shown;
    } rows[] = {
        {"a\r\n\tb\\", 40, "a\\r\\n\\tb\\\\"},
        {"<b>A&B</b>", 40, "<b>A&B</b>"},
        {"\x1b[2J\x7f", 40, "\\x1B[2J\\x7F"},
        {"\xe2\x80\xae"
         "5MOC",
         40, "\\xE2\\x80\\xAE5MOC"},
        {"caf\xc3\xa9", 40, "caf\xc3\xa9"},
        {"0123456789", 4, "0123..."},
        {"ab\xc3\xa9", 3, "ab\\xC3..."},
    };
    for (const auto &r : rows)
        EXPECT_EQ(ShownText(r.text, r.limit), r.shown) << r.shown;
}
