/*
 * Checks the colour helpers against tables of good and bad text, where an empty string stands for
 * no answer. One test walks the whole HTML_COLORS table instead, so an entry added there has its
 * format and its place in the order checked with no new case here.
 */
#include "common/utils/ALCColorUtils.h"

#include "common/utils/Regex.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

TEST(ALCColorUtils, htmlColorNameToHexColor_ignoresCaseAndKnowsOnlyGrayForms) {
    struct Case {
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {"indianred", "#CD5C5C"},     {"INDIGO", "#4B0082"},     {"AliceBlue", "#F0F8FF"},
        {"darkgoldenrod", "#B8860B"}, {"Fuchsia", "#FF00FF"},    {"magenta", "#FF00FF"},
        {"YellowGreen", "#9ACD32"},   {"lightslategray", "#778899"},
        {"grey", ""},                 {"lightslategrey", ""},    {"rebeccapurple", ""},
        {"", ""},                     {"Alice Blue", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ALCColorUtils::htmlColorNameToHexColor(c.name), c.expected);
    }
}

TEST(ALCColorUtils, htmlColors_areDistinctSortedNamesWithUpperCaseHexValues) {
    static const vellumry::Regex kHex("#[0-9A-F]{6}");
    const auto lower = [](std::string_view text) {
        std::string result(text);
        // std::tolower is undefined for negative values, which a plain char can hold, hence the
        // detour through unsigned char.
        for (char& c : result) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        return result;
    };
    // Empty text sorts before the first name, so that entry passes the order check too. Names are
    // compared in small letters because ASCII puts capitals first, which would rank "Y" ahead of
    // "a".
    std::string previous;
    for (const auto& [name, value] : ALCColorUtils::HTML_COLORS) {
        SCOPED_TRACE(std::string(name));
        EXPECT_TRUE(kHex.matches(value));
        EXPECT_LT(previous, lower(name)); // alphabetical, and so no name twice
        previous = lower(name);
    }
}

TEST(ALCColorUtils, hexColorToRgbArray_readsSixDigitsAndRejectsShortOrBadText) {
    struct Case {
        const char* hexColor;
        const char* expected;
    };
    // Each pair of digits is one channel: in "#ff8000" the pairs ff, 80 and 00 give 255, 128 and
    // 0.
    const Case cases[] = {
        {"#F0F8FF", "[240,248,255]"},
        {"#000000", "[0,0,0]"},
        {"00FF00", "[0,255,0]"},
        {"#ff8000", "[255,128,0]"},
        {"#12#3456", "[18,52,86]"},  // every "#" goes first
        {"#FFFFFF80", "[255,255,255]"}, // digits after the sixth are ignored
        {"#FFF", ""},
        {"", ""},
        {"#GG0000", ""},
        {"#12345", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hexColor);
        EXPECT_EQ(ALCColorUtils::hexColorToRgbArray(c.hexColor), c.expected);
    }
}
