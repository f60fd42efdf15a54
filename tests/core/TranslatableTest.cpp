// Placeholders and counts filled into a text as a translation orders them.
#include "Translatable.h"

#include <gtest/gtest.h>

namespace {
// One pass, in the translation's order: a value is never read for a placeholder of its own, and a
// placeholder beyond the values given (a translator's slip) stays as written.
TEST(Translatable, FilledPutsEachValueWhereItsPlaceholderStandsOnce) {
    const struct {
        const char *text;
        std::initializer_list<std::string_view> values;
        const char *filled;
    } rows[] = {
        {"%2 on %1", {"COM1", "3000 ms"}, "3000 ms on COM1"},
        {"%1%2", {"%2", "x"}, "%2x"},
        {"%1 and %3", {"a", "b"}, "a and %3"},
        {"100% of %1", {"7"}, "100% of 7"},
        {"%", {}, "%"},
        {"%1%1", {"ab"}, "abab"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(Filled(row.text, row.values), row.filled) << row.text;
}

TEST(Translatable, ACountStandsForEachPercentN) {
    EXPECT_EQ(WithCount("%n of %n bytes, 100%", 3), "3 of 3 bytes, 100%");
    EXPECT_EQ(TrN("Failure", "(%n bytes)", nullptr, 1), "(1 bytes)"); // as written: no catalog
}
} // namespace
