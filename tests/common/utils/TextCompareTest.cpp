#include "common/utils/TextCompare.h"

#include <gtest/gtest.h>

TEST(TextCompare, equalsIgnoreCase_foldsCaseCodePointByCodePoint) {
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    const Case cases[] = {
        {"Cover.JPEG", "cover.jpeg", true},
        {"", "", true},
        {"abc", "abcd", false},
        {"abcd", "abc", false},
        {"a-b", "a_b", false},
        {"\xC3\x89" "den.png", "\xC3\xA9" "DEN.PNG", true}, // É and é
        {"\xE2\x84\xAA", "k", true},                      // Kelvin sign folds to k
        {"stra\xC3\x9F" "e", "strasse", false},           // no full folding: ß is not ss
        {"\xC3\xA9", "e", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(vellumry::equalsIgnoreCase(c.a, c.b), c.equal);
        EXPECT_EQ(vellumry::foldCase(c.a) == vellumry::foldCase(c.b), c.equal) << "folded forms agree";
    }
}

TEST(TextCompare, compareIgnoreCase_ordersByFoldedCodePoints) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    const Case cases[] = {
        {"Alpha", "alpha", 0},
        {"A", "b", -1},
        {"b", "A", 1},
        {"abc", "ABCD", -1},
        {"abcd", "ABC", 1},
        {"", "", 0},
        {"\xC3\x89" "cole", "\xC3\xA9" "COLE", 0}, // É and é
        {"z", "\xC3\xA9", -1},                    // é (U+00E9) after every ASCII letter
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        const int result = vellumry::compareIgnoreCase(c.a, c.b);
        EXPECT_EQ((result > 0) - (result < 0), c.sign);
    }
}
