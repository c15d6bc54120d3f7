#include "scripture/search/AsciiLiteralFinder.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

TEST(AsciiLiteralFinder, coversOnlyTextWhereNothingButAsciiCanMatch) {
    struct Case {
        const char* text;
        bool covered;
    };
    const Case cases[] = {
        {"", true},
        {"plain ASCII, with \\f markers\\f*", true},
        {"“quoted”—and ‘signs’ \xC2\xB2 \xC2\xB5 \xC2\xA0", true},
        {"caf\xC3\xA9", false},    // é folds to nothing ASCII, but other letters may
        {"\xE2\x84\xAA", false},   // the Kelvin sign folds to k
        {"\xEF\xAC\x81re", false}, // the ligature folds to fi
        {"bad \xFF byte", false},  // ill-formed
        {"cut \xE2\x80", false},   // a sequence cut short
        {"\xEF\xBF\xBD", false},   // the replacement character itself
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AsciiLiteralFinder::covers(c.text), c.covered) << c.text;
    }
}

TEST(AsciiLiteralFinder, findsEachMatchFromWhereTheLastEnded) {
    struct Case {
        const char* literal;
        bool wholeWords;
        const char* text;
        std::vector<std::size_t> starts;
    };
    const Case cases[] = {
        {"aa", false, "aaaaa", {0, 2}},
        {"The", true, "the THE tHe", {0, 4, 8}},
        {"the", true, "other the1 the_ “the”", {11, 19}},
        {"the", false, "other", {1}},
        {"e", true, "e", {0}},
        {"longer", false, "long", {}},
    };
    for (const Case& c : cases) {
        const AsciiLiteralFinder finder(c.literal, c.wholeWords);
        const std::string_view text = c.text;
        AsciiLiteralFinder::Scan scan(finder, text);
        std::vector<std::size_t> starts;
        for (auto match = scan.match(0, text.size()); match; match = scan.match(match->second, text.size())) {
            EXPECT_EQ(match->second - match->first, std::string(c.literal).size());
            starts.push_back(match->first);
        }
        EXPECT_EQ(starts, c.starts) << c.literal << " in " << c.text;
    }
}
