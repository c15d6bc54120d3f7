#include "common/utils/Regex.h"

#include "common/utils/Log.h"

#include <gtest/gtest.h>

using namespace vellumry;

TEST(Regex, findsMatchesWithByteOffsetsAndGroups) {
    const Regex regex(R"((\d+):(\d+)?)");
    const std::string text = "\xC3\xA9 3:16 and 4:";
    const auto matches = regex.findAll(text);
    ASSERT_EQ(matches.size(), 2U);
    EXPECT_EQ(matches[0].start(), 3U);
    EXPECT_EQ(matches[0].group(1), "3");
    EXPECT_EQ(matches[0].group(2), "16");
    EXPECT_TRUE(matches[1].matched(1));
    EXPECT_FALSE(matches[1].matched(2));
    EXPECT_EQ(matches[1].group(2), "");
    EXPECT_EQ(regex.groupCount(), 2U);
    EXPECT_EQ(regex.find(text, 8)->str(), "4:");
}

TEST(Regex, matchesWholeTextOnly) {
    const Regex regex(".*[a-zA-Z].*");
    EXPECT_TRUE(regex.matches("12a3"));
    EXPECT_FALSE(regex.matches("abc\ndef"));
    EXPECT_TRUE(Regex(".*[a-zA-Z].*", RegexFlag::DotAll).matches("abc\ndef"));
    EXPECT_TRUE(regex.contains("abc\ndef"));
}

TEST(Regex, replaceAllExpandsGroupReferences) {
    struct Case {
        const char* pattern;
        const char* replacement;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"(a)(b)", "$2$1", "abab", "baba"},
        {"(a)", "\\$1", "a", "$1"},
        {"(a)", "$12", "a", "a2"}, // only group 1 exists
        {"(?<x>b)", "[${x}]", "abc", "a[b]c"},
        {"x*", "-", "ab", "-a-b-"},
        {"z", "y", "abc", "abc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(Regex(c.pattern).replaceAll(c.text, c.replacement), c.expected);
    }
    EXPECT_EQ(Regex("b").replaceAllLiteral("abc", "$1\\"), "a$1\\c");
    EXPECT_EQ(Regex("b").replaceFirst("bbb", "x"), "xbb");
}

TEST(Regex, splitDropsTrailingEmptyPieces) {
    struct Case {
        const char* pattern;
        const char* text;
        std::vector<std::string> pieces;
    };
    const Case cases[] = {
        {",", "a,b,,", {"a", "b"}},
        {",", ",a", {"", "a"}},
        {",", ",", {}},
        {",", "", {""}},
        {"", "ab", {"a", "b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Regex(c.pattern).split(c.text), c.pieces);
    }
}

TEST(Regex, javaFlagNumbersMapToNamedFlags) {
    EXPECT_EQ(Regex::flagsFromJava(66), RegexFlags(RegexFlag::CaseInsensitive));
    EXPECT_EQ(Regex::flagsFromJava(2 | 32), RegexFlag::CaseInsensitive | RegexFlag::DotAll);
    EXPECT_TRUE(Regex("\xC3\xA9t\xC3\xA9", Regex::flagsFromJava(66)).matches("\xC3\x89T\xC3\x89"));
}

TEST(Regex, invalidPatternsAreLoggedAndNeverMatch) {
    log::Capture capture;
    const Regex broken("(unclosed");
    EXPECT_FALSE(broken.isValid());
    EXPECT_FALSE(broken.contains("(unclosed"));
    EXPECT_EQ(broken.replaceAll("x", "y"), "x");
    EXPECT_FALSE(Regex::fromData("[a-").has_value());
    EXPECT_EQ(capture.lines().size(), 2U);
}

TEST(Regex, dataPatternsStopOnTheTimeLimit) {
    log::Capture capture;
    const auto catastrophic = Regex::fromData("(a+)+$");
    ASSERT_TRUE(catastrophic.has_value());
    const std::string text = std::string(40, 'a') + "!";
    EXPECT_FALSE(catastrophic->contains(text));
    EXPECT_TRUE(capture.contains("U_REGEX_TIME_OUT"));
}

TEST(Regex, tryReplaceAll_answersNoneOnlyWhenTheSearchStoppedEarly) {
    log::Capture capture;
    const auto slow = Regex::fromData("(a+)+b|x");
    ASSERT_TRUE(slow.has_value());
    const auto toY = [](const RegexMatch&) { return std::string("y"); };
    EXPECT_EQ(slow->tryReplaceAll("x x aab", toY), "y y y");
    EXPECT_EQ(slow->tryReplaceAll("no match", toY), "no match");
    EXPECT_EQ(slow->tryReplaceAll("x " + std::string(40, 'a') + "c x", toY), std::nullopt);
    // replaceAll keeps what was replaced before the stop.
    EXPECT_EQ(slow->replaceAll("x " + std::string(40, 'a') + "c x", toY), "y " + std::string(40, 'a') + "c x");
}

TEST(Regex, quoteMatchesTextLiterally) {
    const std::string typed = "a.b*(c)[d]\\e$";
    const Regex regex(Regex::quote(typed));
    EXPECT_TRUE(regex.matches(typed));
    EXPECT_FALSE(regex.matches("axb*(c)[d]\\e$"));
}
