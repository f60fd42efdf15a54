// Names from the system as they are shown and recorded: what could act on a terminal, a tip or
// a record line escaped, everything else as it is, and every escape read back to its bytes.
#include "ShownText.h"

#include <gtest/gtest.h>

TEST(ShownText, WhatCouldActOnATerminalOrATipIsEscapedAndReadBack) {
    const struct {
        const char *name;
        std::string bytes, shown;
    } rows[] = {
        {"plain", "FT232R USB UART", "FT232R USB UART"},
        {"UTF-8", "caf\xc3\xa9 \xf0\x9f\x98\x80", "caf\xc3\xa9 \xf0\x9f\x98\x80"},
        {"ESC and CR", "\x1b[2K\rCOM5", "\\x1b[2K\\x0dCOM5"},
        {"tab, line end, DEL", "a\tb\nc\x7f", "a\\x09b\\x0ac\\x7f"},
        {"a NUL byte", std::string("a\0b", 3), "a\\x00b"},
        {"C1 control (CSI)",
         "\xc2\x9b"
         "2K",
         "\\xc2\\x9b2K"},
        {"not UTF-8", "caf\xe9", "caf\\xe9"},
        {"overlong", "\xc0\xaf", "\\xc0\\xaf"},
        {"surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
        {"cut short", "x\xe2\x82", "x\\xe2\\x82"},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
        {"line separator",
         "a\xe2\x80\xa8"
         "b",
         "a\\xe2\\x80\\xa8b"},
        {"right-to-left override",
         "\xe2\x80\xae"
         "5MOC",
         "\\xe2\\x80\\xae5MOC"},
        {"markup", "<b>A&B</b>", "\\x3cb\\x3eA\\x26B\\x3c/b\\x3e"},
        {"a backslash", "\\x41", "\\\\x41"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(Escaped(r.bytes), r.shown);
        EXPECT_EQ(Unescaped(r.shown), r.bytes);
    }
    for (const char *broken : {"\\", "a\\q", "\\x4", "\\xg1"})
        EXPECT_EQ(Unescaped(broken), std::nullopt) << broken;
}
