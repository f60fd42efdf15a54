/*
 * Checks TextToIntDef against a table. A whole integer is read in decimal or hex (written with $
 * or 0x), with an optional sign and leading spaces, and hex may wrap to a negative 32-bit value.
 * Trailing text, bare prefixes, full-width digits and values beyond 32 bits give the default -99.
 */
#include "TextToIntDef.h"

#include <gtest/gtest.h>

TEST(TextToIntDef, ReadsWholeIntegersAndFallsBackOtherwise) {
    struct Case {
        const char *text;
        int expected;
    } cases[] = {
        {"7", 7},
        {" 7", 7},
        {"+7", 7},
        {"-7", -7},
        {"$1F", 31},
        {"0x1f", 31},
        {"-0x10", -16},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"$FFFFFFFF", -1},
        {"007", 7},
        {"", -99},
        {"7 ", -99},
        {"7a", -99},
        {"1.5", -99},
        {"+", -99},
        {"$", -99},
        {"0x", -99},
        {"2147483648", -99},
        {"-2147483649", -99},
        {"$100000000", -99},
        {"abc", -99},
        {"７", -99},
        {"99999999999999999999999", -99},
        {" - 7", -99},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TextToIntDef(c.text, -99), c.expected) << "text \"" << c.text << "\"";
}
