#include "common/utils/ALCStringUtils.h"

#include <algorithm>
#include <limits>

#include <gtest/gtest.h>

#include "common/utils/Regex.h"

using S = ALCStringUtils;
using Strings = std::vector<std::string>;

namespace {
const std::string kArabicIndicOne = "\xD9\xA1";   // U+0661
const std::string kHebrewWord = "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D\xD7\x94"; // five letters
} // namespace

TEST(StringUtilsTests, blankMeansOnlyControlAndSpaceCharacters) {
    EXPECT_FALSE(S::isNotBlank(std::optional<std::string>()));
    EXPECT_FALSE(S::isNotBlank(static_cast<const char*>(nullptr)));
    EXPECT_FALSE(S::isNotBlank(""));
    EXPECT_FALSE(S::isNotBlank(" \t\r\n"));
    EXPECT_TRUE(S::isNotBlank("\xC2\xA0")); // a no-break space is not blank
    EXPECT_TRUE(S::isBlank(std::string("\x01 ")));
}

TEST(StringUtilsTests, digitTestsFollowUnicodeDigits) {
    EXPECT_FALSE(S::isPositiveInteger(" 12"));
    EXPECT_TRUE(S::isPositiveInteger("0012"));
    EXPECT_TRUE(S::isPositiveInteger(kArabicIndicOne));
    EXPECT_FALSE(S::isPositiveInteger("-1"));
    EXPECT_TRUE(S::startsWithDigit(kArabicIndicOne + "a"));
    EXPECT_TRUE(S::endsWithDigit("a9"));
    EXPECT_FALSE(S::endsWithDigit("9a"));
    EXPECT_FALSE(S::startsWithDigit(""));
}

TEST(StringUtilsTests, letterAndCaseTests) {
    EXPECT_TRUE(S::containsLowerCase("ABc"));
    EXPECT_FALSE(S::containsLowerCase("AB1"));
    EXPECT_TRUE(S::containsRomanScriptLetter("12a"));
    EXPECT_FALSE(S::containsRomanScriptLetter("abc\ndef"));
    EXPECT_FALSE(S::containsRomanScriptLetter("\xC3\xA9"));
    EXPECT_TRUE(S::containsNonAsciiCharacter("caf\xC3\xA9"));
    EXPECT_FALSE(S::containsNonAsciiCharacter("cafe"));
    EXPECT_TRUE(S::isAllCaps("ABC 1"));
    EXPECT_TRUE(S::isAllCaps("\xC3\x89T\xC3\x89"));
    EXPECT_FALSE(S::isAllCaps("ABc"));
    EXPECT_FALSE(S::isAllCaps("123"));
    EXPECT_TRUE(S::isCombiningMark(U'\u0301'));
    EXPECT_TRUE(S::isCombiningMark(U'\u0903')); // spacing combining mark
    EXPECT_FALSE(S::isCombiningMark(U'a'));
}

TEST(StringUtilsTests, isRtlCountsStrongCharactersOnly) {
    EXPECT_TRUE(S::isRtl(kHebrewWord + " abc"));
    EXPECT_FALSE(S::isRtl("\xD7\xA9\xD7\x9C abc"));
    EXPECT_TRUE(S::isRtl("\xD7\xA9 123 ..."));
    EXPECT_FALSE(S::isRtl("  "));
    // Unassigned code points of the Hebrew (U+05C8) and Greek (U+0378) blocks
    // count for neither direction.
    EXPECT_FALSE(S::isRtl("\xD7\x88\xD7\x88\xD7\x88 a"));
    EXPECT_TRUE(S::isRtl("\xCD\xB8\xCD\xB8 \xD7\xA9"));
}

TEST(StringUtilsTests, booleansFromText) {
    struct Case {
        const char* text;
        bool defaultValue;
        bool expected;
    };
    const Case cases[] = {
        {"YES", false, true}, {"true", false, true}, {"No", true, false}, {"FALSE", true, false},
        {" yes", false, false}, {"1", true, true},   {"", true, true},     {nullptr, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(absent)");
        EXPECT_EQ(S::getBooleanFromString(c.text, c.defaultValue), c.expected);
    }
    EXPECT_EQ(S::booleanToString(false), "false");
}

TEST(StringUtilsTests, digitRunsAndNumbers) {
    EXPECT_EQ(S::stripNonDigits("a" + kArabicIndicOne + "2"), "2");
    EXPECT_EQ(S::removeDigits("a" + kArabicIndicOne + "2"), "a");
    EXPECT_EQ(S::stripAllExceptDigitsAndHyphens("v" + kArabicIndicOne + "-2x"), kArabicIndicOne + "-2");
    EXPECT_EQ(S::nextDigits("ab12cd345", 4), "345");
    EXPECT_EQ(S::nextDigits("ab12", 4), "");
    EXPECT_EQ(S::nextDigits("\xC3\xA9" "12", 1), "12"); // start counts characters
    EXPECT_EQ(S::getFirstDigitsAsInt("v12.3"), 12);
    EXPECT_EQ(S::getFirstDigitsAsInt("none"), 0);
    EXPECT_EQ(S::getIntFromString("a1.2"), 12);
    EXPECT_EQ(S::getLastDigits("ab12cd345"), "345");
    EXPECT_EQ(S::getLastDigitsAsInt("x"), 0);
    // Runs beyond 32 bits read as 0 rather than failing.
    EXPECT_EQ(S::getFirstDigitsAsInt("99999999999"), 0);
    EXPECT_EQ(S::getIntFromString("2147483647"), 2147483647);
}

TEST(StringUtilsTests, numberListsSkipWhatTheyCannotRead) {
    EXPECT_EQ(S::getIntegersFromString("1 2 x 03"), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(S::getIntegersFromString("4; 5", ';'), (std::vector<int32_t>{4, 5}));
    EXPECT_EQ(S::getIntegersFromString(kArabicIndicOne + "2"), (std::vector<int32_t>{12}));
    EXPECT_EQ(S::getIntegersFromString("1 99999999999"), (std::vector<int32_t>{1}));
    EXPECT_TRUE(S::getIntegersFromString("").empty());
    EXPECT_EQ(S::getFloatNumbersFromString("1,5 2.25 abc"), (std::vector<float>{1.5F, 2.25F}));
    EXPECT_EQ(S::getFloatNumbersFromString("1;2", ';'), (std::vector<float>{1.0F, 2.0F}));
    EXPECT_EQ(S::getMillisecondsFromSecondsString("1,2345"), 1235);
    EXPECT_EQ(S::getMillisecondsFromSecondsString(" 2.5 "), 2500);
    EXPECT_EQ(S::getMillisecondsFromSecondsString("abc"), 0);
    EXPECT_EQ(S::getMillisecondsFromSecondsString("3e38"), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(S::getMillisecondsFromSecondsString("-1e20"), std::numeric_limits<int64_t>::min());
}

TEST(StringUtilsTests, splitKeepsInnerEmptyPiecesOnly) {
    struct Case {
        const char* text;
        Strings pieces;
    };
    const Case cases[] = {
        {"a,,b", {"a", "", "b"}}, {",a", {"", "a"}}, {"a,", {"a"}},       {"a,b,", {"a", "b"}},
        {",", {""}},              {",,", {"", ""}},  {"", {}},            {"abc", {"abc"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(S::split(c.text, ','), c.pieces);
    }
}

TEST(StringUtilsTests, splitByNewLineDropsTrailingEmptyLines) {
    struct Case {
        const char* text;
        Strings lines;
    };
    const Case cases[] = {
        {"a\r\n\r\nb\n\n", {"a", "", "b"}},
        {"\n", {}},
        {"\r\n\r", {}},
        {"", {""}},
        {"one", {"one"}},
        {"a\rb", {"a", "b"}},
        {"\na", {"", "a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(S::splitByNewLine(c.text), c.lines);
    }
}

TEST(StringUtilsTests, argumentsAreReadLikeACommandLine) {
    struct Case {
        const char* text;
        Strings args;
    };
    const Case cases[] = {
        {"a  \"b c\" d", {"a", "b c", "d"}},
        {"x\"y z\"", {"xy z"}},
        {"\"\"", {""}},
        {"\"open end", {"open end"}},
        {"tab\there", {"tab\there"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(S::getArgsFromString(c.text), c.args);
    }
}

TEST(StringUtilsTests, joiningAndDuplicates) {
    EXPECT_EQ(S::joinStrings({"", "a", "b"}, ","), "a,b");
    EXPECT_EQ(S::joinStrings({"a", "", "b"}, ","), "a,,b");
    EXPECT_EQ(S::concatStringList({"a", "b", "c"}), "abc");
    Strings list{"b", "a", "b", "c", "a"};
    S::removeDuplicatesFromStringList(list);
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, (Strings{"a", "b", "c"}));
}

TEST(StringUtilsTests, fileNameParts) {
    struct Case {
        const char* path;
        const char* withoutExt;
        const char* withoutPath;
        const char* ext;
    };
    const Case cases[] = {
        {"dir/x.tar.gz", "dir/x.tar", "x.tar.gz", "gz"},
        {"a.b/c", "a.b/c", "c", ""},
        {".profile", "", ".profile", "profile"},
        {"a\\b/c.txt", "a\\b/c", "c.txt", "txt"},
        {"c\\d.e", "c\\d", "d.e", "e"},
        {"x.y\\z", "x", "z", ""},
        {"name.", "name", "name.", ""},
        {"   ", "   ", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(S::filenameWithoutExt(c.path), c.withoutExt);
        EXPECT_EQ(S::filenameWithoutPath(c.path), c.withoutPath);
        EXPECT_EQ(S::getFilenameExt(c.path), c.ext);
    }
    EXPECT_EQ(S::filenameWithoutPathAndExt("a/b/c.mp3"), "c");
    EXPECT_EQ(S::removePathFromUrl("http://x.org/a/b.mp3"), "b.mp3");
    EXPECT_EQ(S::normalizePath("a\\b/c"), "a/b/c");
}

TEST(StringUtilsTests, imageFileNamesInText) {
    EXPECT_EQ(S::getImageFilenamesFromText("see img/a-1.png and b_c.JPG"), (Strings{"img/a-1.png", "b_c.JPG"}));
    EXPECT_TRUE(S::getImageFilenamesFromText("a.gif and b.Jpg").empty());
}

TEST(StringUtilsTests, versionsCompareNumerically) {
    struct Case {
        const char* a;
        const char* b;
        int order;
    };
    const Case cases[] = {
        {"1.10", "1.9", 1},     {"2", "2.0.0", 0},          {"1.2.3.4", "1.2.3.5", 0},
        {"beta2", "1.0", -1},   {"1.0.1", "1.0.2", -1},     {"99999999999999.1", "99999999999999.0", 1},
        {"010", "10", 0},       {"", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(S::compareVersions(c.a, c.b), c.order);
        EXPECT_EQ(S::compareVersions(c.b, c.a), -c.order);
    }
    const vellumry::Regex build(R"(v(\d+)-(\d+)-(\d+))");
    EXPECT_EQ(S::compareVersions("v1-2-3", "v1-10-0", build), -1);
    EXPECT_EQ(S::compareVersions("none", "v1-10-0", build), 0);
}
