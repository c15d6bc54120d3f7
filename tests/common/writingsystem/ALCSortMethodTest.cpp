#include "common/writingsystem/ALCSortMethod.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/writingsystem/ALCStringCompare.h"
#include "common/writingsystem/ALCWritingSystem.h"
#include "support/Collation.h"

namespace {

using Lines = std::vector<std::string>;

} // namespace

TEST(ALCSortMethod, newSortMethod_isDefaultWithNothingSet) {
    const ALCSortMethod method;
    EXPECT_EQ(method.getSortType(), ALCSortMethodType::DEFAULT);
    EXPECT_EQ(method.getRules(), std::nullopt);
    EXPECT_EQ(method.getSameAsLangCode(), "");
    EXPECT_TRUE(method.getSimpleLines().empty());
    EXPECT_EQ(method.getSimpleLinesAsString(), "");
    EXPECT_EQ(method.buildRulesFromCustomSimpleLines(), "&");
}

TEST(ALCSortMethod, defaultSimpleLines_roundTripExactly) {
    const std::string defaultText = ALCSortMethod::getDefaultSimpleLinesAsString();
    EXPECT_EQ(defaultText.substr(0, 10), "A a\r\nB b\r\n");
    EXPECT_EQ(defaultText.substr(defaultText.size() - 5), "Z z\r\n");

    ALCSortMethod method;
    method.setSimpleLines(defaultText);
    ASSERT_EQ(method.getSimpleLines().size(), 26U);
    EXPECT_EQ(method.getSimpleLines()[25], "Z z");
    EXPECT_EQ(method.getSimpleLinesAsString(), defaultText);
}

TEST(ALCSortMethod, simpleLines_becomeRuleText) {
    struct Case {
        const char* name;
        const char* text;
        Lines lines;
        const char* rules;
    };
    const Case cases[] = {
        {"two lines", "A a\nB b", {"A a", "B b"}, "& A , a < B , b"},
        {"letter groups", "ch Ch CH\r\nd D\r\n", {"ch Ch CH", "d D"}, "& ch , Ch , CH < d , D"},
        {"old Mac line ends", "x\ry\r\r", {"x", "y"}, "& x < y"},
        {"double space gives an empty item", "A  a", {"A  a"}, "& A ,  , a"},
        {"trailing space gives no item", "A a ", {"A a "}, "& A , a"},
        {"empty text", "", {""}, "&"},
        {"empty line inside", "a\n\nb", {"a", "", "b"}, "& a < < b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ALCSortMethod method;
        method.setSimpleLines(c.text);
        EXPECT_EQ(method.getSimpleLines(), c.lines);
        EXPECT_EQ(method.buildRulesFromCustomSimpleLines(), c.rules);
        EXPECT_EQ(method.getSimpleRules(), c.rules);
    }
}

TEST(ALCSortMethod, simpleLines_canBeExtendedAfterSetting) {
    ALCSortMethod method;
    method.setSimpleLines("a A\n");
    method.getSimpleLines().push_back("b B");
    EXPECT_EQ(method.getSimpleLinesAsString(), "a A\r\nb B\r\n");
}

TEST(ALCSortMethod, rulesFromSimpleLines_compileAndOrderWithIcu) {
    ALCSortMethod method;
    method.setSimpleLines(ALCSortMethod::getDefaultSimpleLinesAsString());
    const auto english = vellumry::test::compileCollationRules(method.buildRulesFromCustomSimpleLines());
    ASSERT_NE(english, nullptr);
    // Capital and small letter of one line differ only by case (the capital
    // first), so words group by letter before case counts.
    EXPECT_EQ(vellumry::test::sortedByCollator(*english, {"b", "B", "ab", "a", "A", "Ab"}),
              (Lines{"A", "a", "Ab", "ab", "B", "b"}));

    method.setSimpleLines("n N\n\xC3\xB1 \xC3\x91\no O");
    const auto spanish = vellumry::test::compileCollationRules(method.buildRulesFromCustomSimpleLines());
    ASSERT_NE(spanish, nullptr);
    EXPECT_EQ(vellumry::test::sortedByCollator(*spanish, {"o", "\xC3\xB1" "a", "nz", "N"}),
              (Lines{"N", "nz", "\xC3\xB1" "a", "o"}));
}

TEST(ALCSortMethod, sameAsAndRules_areKept) {
    ALCSortMethod method;
    method.setSortType(ALCSortMethodType::SAME_AS);
    method.setSameAsLangCode("fr");
    method.setRules("&a<b");
    EXPECT_EQ(method.getSortType(), ALCSortMethodType::SAME_AS);
    EXPECT_EQ(method.getSameAsLangCode(), "fr");
    EXPECT_EQ(method.getRules(), "&a<b");
}

TEST(ALCSortMethodType, textsAreExactAndCaseSensitive) {
    const std::vector<std::pair<std::string_view, std::string_view>> rows{
        {"default", "DEFAULT"}, {"simple", "SIMPLE"}, {"icu-rules", "ICU_RULES"},
        {"same-as", "SAME_AS"}, {"none", "NONE"},
    };
    const auto values = ALCSortMethodType::values();
    ASSERT_EQ(values.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& [text, name] = rows[i];
        SCOPED_TRACE(std::string(name));
        EXPECT_EQ(static_cast<std::size_t>(values[i]), i);
        EXPECT_EQ(values[i].getText(), text);
        EXPECT_EQ(ALCSortMethodType::fromString(text), values[i]);
        EXPECT_EQ(ALCSortMethodType::valueOf(name), values[i]);
    }
    EXPECT_EQ(ALCSortMethodType::fromString("ICU-RULES"), std::nullopt);
    EXPECT_EQ(ALCSortMethodType::valueOf("icu-rules"), std::nullopt);
}

TEST(ALCStringCompare, ignoresIgnoreCharactersThenComparesLiterally) {
    struct Case {
        const char* a;
        const char* b;
        int order;
    };
    const Case cases[] = {
        {"(b)", "b", 0}, {"a-c", "ac", 0}, {"Z", "a", -1}, {"b", "a", 1}, {"[x]y", "xyz", -1}, {"", "*", 0},
    };
    const ALCWritingSystem ws("xyz");
    const ALCStringCompare compare(ws);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(compare.compare(c.a, c.b), c.order);
        EXPECT_EQ(compare(c.a, c.b), c.order < 0);
    }
}

TEST(ALCStringCompare, sortRulesPlayNoPart) {
    ALCWritingSystem ws("xyz");
    ws.getSortMethod().setSortType(ALCSortMethodType::SIMPLE);
    ws.getSortMethod().setSimpleLines("b B\na A");
    std::vector<std::string> words{"b", "a", "B"};
    std::stable_sort(words.begin(), words.end(), ALCStringCompare(ws));
    EXPECT_EQ(words, (Lines{"B", "a", "b"}));
}
