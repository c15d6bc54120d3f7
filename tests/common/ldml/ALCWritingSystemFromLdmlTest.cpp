/*
 * Turns an LDML model into a writing system and checks the names and the sort method that result.
 * The sort rules type in the model chooses between ICU rules, simple lines, another language's
 * order and the default. For ICU rules each model rule becomes an operator in one rule text, and
 * for simple lines the primary and secondary rules are grouped into lines. Simple lines or rules
 * already present in the writing system win over those of the model. The fixture goes the whole
 * way, from file through parser to a compiled ICU collator.
 */
#include "common/writingsystem/ALCWritingSystem.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ldml/ALCLdml.h"
#include "common/ldml/ALCLdmlParser.h"
#include "support/Collation.h"
#include "support/TestData.h"

namespace {

using Lines = std::vector<std::string>;

// EXPECT_TRUE is used because ASSERT_TRUE returns without a value, which does not compile in a
// function that returns one. After a failed parse the tests go on with a partial model.
ALCLdml readFixture() {
    ALCLdml ldml;
    ALCLdmlParser parser(ldml);
    const std::string text = vellumry::test::readFile(vellumry::test::dataPath("ldml/xyz-Latn-IN.ldml"));
    parser.setInputStream(std::make_unique<std::istringstream>(text));
    EXPECT_TRUE(parser.parse());
    return ldml;
}

// A model with only a sort rules type, a same-as code and rules.
ALCLdml collationOf(const std::string& rulesType, const std::vector<std::pair<std::string, std::string>>& rules) {
    ALCLdml ldml;
    ldml.getCollation().setSortRulesType(rulesType);
    // Set for every model, so that the tests can show it is taken over only when the type asks for
    // another language.
    ldml.getCollation().setSameAsLangCode("fr");
    for (const auto& [type, value] : rules) {
        if (type == "reset") {
            ldml.getCollation().getRules().addResetRule().setValue(value);
        } else if (type == "reset@") {
            ldml.getCollation().getRules().addResetRule().setResetPosition(value);
        } else {
            ldml.getCollation().getRules().add(type, value);
        }
    }
    return ldml;
}

} // namespace

TEST(ALCWritingSystemFromLdml, fixture_givesNamesAndIcuRulesThatCompile) {
    ALCWritingSystem ws("xyz-Latn-IN");
    ws.initialiseFromLdml(readFixture());

    EXPECT_EQ(ws.getNames().getString(ALCTranslations::DEFAULT), "Xyzish");
    EXPECT_EQ(ws.getAbbrevNames().getString(ALCTranslations::DEFAULT), "Xyz");
    EXPECT_EQ(ws.getFirstNameAndCode(), "Xyzish [xyz-Latn-IN]");

    const ALCSortMethod& method = ws.getSortMethod();
    EXPECT_EQ(method.getSortType(), ALCSortMethodType::ICU_RULES);
    ASSERT_TRUE(method.getRules().has_value());
    // Each reset after the first starts a new line. The position last_non_ignorable becomes [last
    // regular], and the pc rule becomes the starred operator, which orders x, y and z one after
    // the other.
    EXPECT_EQ(*method.getRules(), "&a<b<<B<<<\xE1\xB8\x83<\\'\n&[last regular] <* xyz\n&c=\xC3\xA7");

    const auto collator = vellumry::test::compileCollationRules(*method.getRules());
    ASSERT_NE(collator, nullptr);
    EXPECT_EQ(vellumry::test::sortedByCollator(*collator, {"c", "'", "B", "x", "b", "a", "z", "\xC3\xB6"}),
              (Lines{"a", "b", "B", "'", "c", "\xC3\xB6", "x", "z"}));
    // ICU calls do nothing when the status they are given already holds an error, so it has to
    // start as U_ZERO_ERROR.
    UErrorCode status = U_ZERO_ERROR;
    EXPECT_EQ(collator->compareUTF8("c", "\xC3\xA7", status), UCOL_EQUAL) << "identical by the rules";
}

TEST(ALCWritingSystemFromLdml, icuRules_followTheRuleTable) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> rules;
        const char* text;
    };
    // The types p, s, t and i become <, <<, <<< and =, and their c forms add a star with spaces
    // around it. A reset with a blank value and no position still breaks the line but writes no &,
    // so a and b give <a and <b on two lines.
    const Case cases[] = {
        {"plain operators", {{"reset", "a"}, {"p", "b"}, {"s", "c"}, {"t", "d"}, {"i", "e"}}, "&a<b<<c<<<d=e"},
        {"starred operators",
         {{"reset", "a"}, {"pc", "bc"}, {"sc", "de"}, {"tc", "fg"}, {"ic", "hi"}},
         "&a <* bc <<* de <<<* fg =* hi"},
        {"positions with spaces",
         {{"reset@", "last_non_ignorable"}, {"pc", "xyz"}, {"reset@", "first_variable"}, {"p", "q"}},
         "&[last regular] <* xyz\n&[first variable]<q"},
        {"first reset starts no line", {{"reset@", "first_non_ignorable"}}, "&[first regular]"},
        {"reset with neither value nor position", {{"p", "a"}, {"reset", " "}, {"p", "b"}}, "<a\n<b"},
        {"unknown rule types add nothing", {{"reset", "a"}, {"x", "b"}, {"p", "c"}}, "&a<c"},
        {"no rules", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ALCWritingSystem ws("xyz");
        ws.initialiseFromLdml(collationOf("CustomICU", c.rules));
        EXPECT_EQ(ws.getSortMethod().getSortType(), ALCSortMethodType::ICU_RULES);
        EXPECT_EQ(ws.getSortMethod().getRules(), c.text);
    }
}

TEST(ALCWritingSystemFromLdml, sortRulesType_choosesTheSortMethodIgnoringCase) {
    // The same rules serve every case, so the differences below come from the type alone. As
    // simple lines they give b B and c, since B is secondary to b.
    const std::vector<std::pair<std::string, std::string>> rules{{"reset", "a"}, {"p", "b"}, {"s", "B"}, {"p", "c"}};
    struct Case {
        const char* rulesType;
        ALCSortMethodType type;
        Lines simpleLines;
        std::optional<std::string> rules;
        const char* sameAs;
    };
    const Case cases[] = {
        {"", ALCSortMethodType::DEFAULT, {}, std::nullopt, ""},
        {"customicu", ALCSortMethodType::ICU_RULES, {}, "&a<b<<B<c", ""},
        {"CUSTOMSIMPLE", ALCSortMethodType::SIMPLE, {"b B", "c"}, std::nullopt, ""},
        {"otherLanguage", ALCSortMethodType::SAME_AS, {}, std::nullopt, "fr"},
        // A kind the system does not know keeps the sort method as it was.
        {"Unknown", ALCSortMethodType::NONE, {}, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rulesType);
        ALCWritingSystem ws("xyz");
        // NONE as the starting point shows both outcomes: an empty type changes it to DEFAULT, and
        // an unknown type leaves it.
        ws.getSortMethod().setSortType(ALCSortMethodType::NONE);
        ws.initialiseFromLdml(collationOf(c.rulesType, rules));
        const ALCSortMethod& method = ws.getSortMethod();
        EXPECT_EQ(method.getSortType(), c.type);
        // Each type fills only its own field; the other two must stay empty.
        EXPECT_EQ(method.getSimpleLines(), c.simpleLines);
        EXPECT_EQ(method.getRules(), c.rules);
        EXPECT_EQ(method.getSameAsLangCode(), c.sameAs);
    }
}

TEST(ALCWritingSystemFromLdml, existingSimpleLinesOrRules_areKept) {
    ALCWritingSystem simple("xyz");
    // The sort type is still taken from the model, but the line x X stays and the p rule for b
    // adds nothing.
    simple.getSortMethod().setSimpleLines("x X");
    simple.initialiseFromLdml(collationOf("CustomSimple", {{"p", "b"}}));
    EXPECT_EQ(simple.getSortMethod().getSortType(), ALCSortMethodType::SIMPLE);
    EXPECT_EQ(simple.getSortMethod().getSimpleLines(), (Lines{"x X"}));

    ALCWritingSystem icu("xyz");
    icu.getSortMethod().setRules("&x<y");
    icu.initialiseFromLdml(collationOf("CustomICU", {{"reset", "a"}, {"p", "b"}}));
    EXPECT_EQ(icu.getSortMethod().getRules(), "&x<y");

    ALCWritingSystem blankRules("xyz");
    // A single space counts as no rules at all, so the model's rules are written in its place.
    blankRules.getSortMethod().setRules(" ");
    blankRules.initialiseFromLdml(collationOf("CustomICU", {{"reset", "a"}, {"p", "b"}}));
    EXPECT_EQ(blankRules.getSortMethod().getRules(), "&a<b") << "blank rules are replaced";
}

TEST(ALCWritingSystemFromLdml, simpleLines_startAtEachPrimaryRule) {
    // The blank s rule comes before any primary and is skipped. Then b opens a line and B joins
    // it, the tertiary x and the reset add nothing, c opens the second line, and the blank primary
    // opens none.
    ALCWritingSystem ws("xyz");
    ws.initialiseFromLdml(collationOf(
        "CustomSimple", {{"s", " "}, {"p", "b"}, {"s", "B"}, {"t", "x"}, {"reset", "q"}, {"p", "c"}, {"p", " "}}));
    EXPECT_EQ(ws.getSortMethod().getSimpleLines(), (Lines{"b B", "c"}));
}

TEST(ALCWritingSystemFromLdml, modelWithoutExtensions_setsDefaultAndNoNames) {
    ALCWritingSystem ws("xyz");
    // SIMPLE is set first so that DEFAULT can only come from the model, which has no sort rules
    // type.
    ws.getSortMethod().setSortType(ALCSortMethodType::SIMPLE);
    ALCLdml ldml;
    ldml.getIdentity().setLanguage("xyz");
    // A name of spaces counts as no name, so the list of names stays empty.
    ldml.setLanguageName("  ");
    ws.initialiseFromLdml(ldml);
    EXPECT_EQ(ws.getSortMethod().getSortType(), ALCSortMethodType::DEFAULT);
    EXPECT_TRUE(ws.getNames().isEmpty());
    EXPECT_FALSE(ws.hasAbbrevNames());
}
