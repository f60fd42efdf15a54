// Help text laid out for an 80-column terminal in any script.
#include "TextColumns.h"

#include <gtest/gtest.h>

namespace {
TEST(TextColumns, AWideCharacterTakesTwoColumns) {
    const struct {
        const char *text;
        std::size_t width;
    } rows[] = {
        {"COM1", 4}, {"Größe", 5}, {"Порт", 4}, {"ポート", 6}, {"串口 COM1", 9}, {"", 0},
    };
    for (const auto &row : rows)
        EXPECT_EQ(DisplayWidth(row.text), row.width) << row.text;
}

// Lines break at spaces, and between two CJK characters where a language writes none; a
// closing mark stays with what it closes, and a run that cannot break stands whole.
TEST(TextColumns, LinesBreakWhereTheScriptAllows) {
    const struct {
        const char *text;
        std::size_t width;
        std::vector<std::string> lines;
    } rows[] = {
        {"read the setting back", 10, {"read the", "setting", "back"}},
        {"設定を読み込みます", 8, {"設定を読", "み込みま", "す"}},
        {"設定を読。込", 8, {"設定を", "読。込"}},
        {"see /dev/serial/by-id/usb-adapter now",
         12,
         {"see", "/dev/serial/by-id/usb-adapter", "now"}},
        {"ポート COM1 を開きました", 12, {"ポート COM1", "を開きました"}},
    };
    for (const auto &row : rows)
        EXPECT_EQ(WrappedLines(row.text, row.width), row.lines) << row.text;
}

TEST(TextColumns, LinesBelowTheFirstMayBeNarrower) {
    EXPECT_EQ(WrappedLines("aa bb cc dd", 5, 2), (std::vector<std::string>{"aa bb", "cc", "dd"}));
}
} // namespace
