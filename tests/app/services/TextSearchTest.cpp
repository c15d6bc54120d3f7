/*
 * Runs tables of text pairs through the suffix test and the substring counter. Together they fix
 * how case, accents and empty strings are treated, so a change in the comparison rules shows up
 * here first.
 */
#include "app/services/TextSearch.h"

#include <gtest/gtest.h>

#include <string>

namespace vellumry::services {
namespace {

// "é" precomposed, and as "e" with a combining acute accent.
const std::string composedE = "\xC3\xA9";
const std::string decomposedE = "e\xCC\x81";

TEST(TextSearchTest, endsWith) {
    struct Case {
        std::string text;
        std::string suffix;
        bool expected;
    };
    // The composed and decomposed forms of é count as equal, but é and a plain e do not. The
    // suffix test therefore respects accents and case, and an empty suffix gives false even for an
    // empty text.
    const Case cases[] = {
        {"", "", false},
        {"song.mp3", "", false},
        {"mp3", ".mp3", false},
        {".mp3", ".mp3", true},
        {"song.mp3", ".mp3", true},
        {"song.mp3.txt", ".mp3", false},
        {"SONG.MP3", ".mp3", false},
        {"aaa", "aa", true},
        {"caf" + composedE, "caf" + decomposedE, true},
        {"caf" + decomposedE, composedE, true},
        {"cafe", composedE, false},
        {"caf" + composedE, "e", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(endsWith(c.text, c.suffix), c.expected) << '"' << c.text << "\" ends with \"" << c.suffix << '"';
    }
}

TEST(TextSearchTest, countOccurrences) {
    struct Case {
        std::string text;
        std::string target;
        std::int64_t expected;
    };
    // Matches do not overlap: "aaaa" holds "aa" at 0 and 2, giving 2, while "aaa" gives 1. Unlike
    // the suffix test, counting ignores accents in both directions but still keeps "E" apart from
    // "e".
    const Case cases[] = {
        {"abc", "", 0},
        {"", "abc", 0},
        {"aaaa", "aa", 2},
        {"aaa", "aa", 1},
        {"a<b><u>x</u></b> and <b><u>y</u></b>", "<b><u>", 2},
        {"e " + composedE + " " + decomposedE, "e", 3},
        {"e " + composedE + " " + decomposedE, composedE, 3},
        {"E e", "e", 1},
        {composedE, "E", 0},
        {"no match here", "xyz", 0},
        // A target of combining accents only still ends the count.
        {"e\xCC\x81\xCC\x81", "\xCC\x81", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(countOccurrences(c.text, c.target), c.expected) << '"' << c.target << "\" in \"" << c.text << '"';
    }
}

} // namespace
} // namespace vellumry::services
