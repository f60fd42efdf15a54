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
        // Each escaped range at both ends, between the characters just outside it.
        {"C0's last, DEL, and their neighbours", "\x1f ~\x7f", "\\x1F ~\\x7F", false},
        {"C1 at both ends", "\xc2\x80\xc2\x9f\xc2\xa0", "\\xC2\\x80\\xC2\\x9F\xc2\xa0", false},
        {"separators and overrides at both ends",
         "\xe2\x80\xa7\xe2\x80\xa8\xe2\x80\xae\xe2\x80\xaf",
         "\xe2\x80\xa7\\xE2\\x80\\xA8\\xE2\\x80\\xAE\xe2\x80\xaf", false},
        {"direction marks, between their neighbours",
         "\xe2\x80\x8d\xe2\x80\x8e\xe2\x80\x8f\xe2\x80\x90\xd8\x9b\xd8\x9c\xd8\x9d",
         "\xe2\x80\x8d\\xE2\\x80\\x8E\\xE2\\x80\\x8F\xe2\x80\x90\xd8\x9b\\xD8\\x9C\xd8\x9d", false},
        {"isolates at both ends", "\xe2\x81\xa5\xe2\x81\xa6\xe2\x81\xa9\xe2\x81\xaa",
         "\xe2\x81\xa5\\xE2\\x81\\xA6\\xE2\\x81\\xA9\xe2\x81\xaa", false},
        // The first and last character of each length and beside the surrogates: valid...
        {"UTF-8 at its ends",
         "\xdf\xbf\xe0\xa0\x80\xed\x9f\xbf\xee\x80\x80\xf0\x90\x80\x80\xf4\x8f\xbf\xbf",
         "\xdf\xbf\xe0\xa0\x80\xed\x9f\xbf\xee\x80\x80\xf0\x90\x80\x80\xf4\x8f\xbf\xbf", true},
        // ...and one step beyond: overlong, or past U+10FFFF.
        {"just beyond UTF-8's ends", "\xc1\xbf\xe0\x9f\xbf\xf0\x8f\xbf\xbf\xf5\x80",
         "\\xC1\\xBF\\xE0\\x9F\\xBF\\xF0\\x8F\\xBF\\xBF\\xF5\\x80", false},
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
