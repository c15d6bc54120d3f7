/*
 * Parses LDML text into a model and checks the identity, the names and the list of collation
 * rules. The parser writes into a model passed by reference, so after a failed parse the caller
 * still has what was read up to the error. Where an element stands matters for rules, which count
 * only as direct children of a rules element, but not for elements that carry a value in an
 * attribute. The rules are compared as short texts, which keeps kind, value and order visible
 * together.
 */
#include "common/ldml/ALCLdmlParser.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ldml/ALCLdml.h"
#include "support/TestData.h"

namespace {

// Returns the parser's verdict and leaves the result in ldml. The parser owns the stream and lives
// only for this call, while the model stays with the caller.
bool readLdml(const std::string& xml, ALCLdml& ldml) {
    ALCLdmlParser parser(ldml);
    parser.setInputStream(std::make_unique<std::istringstream>(xml));
    return parser.parse();
}

// Each rule as "type=value", a reset rule with its position as "reset=value@position".
std::vector<std::string> rulesOf(const ALCLdml& ldml) {
    std::vector<std::string> rules;
    for (const ALCLdmlRule& rule : ldml.getCollation().getRules()) {
        std::string text = rule.getRuleType() + "=" + rule.getValue();
        // The list hands out its rules as the base type, and only a reset rule has a position, so
        // the cast decides whether one is added.
        if (const auto* reset = dynamic_cast<const ALCLdmlResetRule*>(&rule)) {
            text += "@" + reset->getResetPosition();
        }
        rules.push_back(text);
    }
    return rules;
}

// The morvel prefix is declared on the special element, so extension elements can be put inside
// it.
std::string collation(const std::string& special, const std::string& rules) {
    return "<ldml><collations><collation><special xmlns:morvel='urn:x'>" + special + "</special><rules>" + rules +
           "</rules></collation></collations></ldml>";
}

} // namespace

TEST(ALCLdmlParser, readsFixture_intoIdentityNamesAndCollation) {
    ALCLdml ldml;
    ASSERT_TRUE(readLdml(vellumry::test::readFile(vellumry::test::dataPath("ldml/xyz-Latn-IN.ldml")), ldml));

    const ALCLdmlIdentity& identity = ldml.getIdentity();
    EXPECT_EQ(identity.getLanguage(), "xyz");
    EXPECT_EQ(identity.getScript(), "Latn");
    EXPECT_EQ(identity.getTerritory(), "IN");
    EXPECT_EQ(identity.getVariant(), "");
    EXPECT_EQ(identity.getLocaleIdentifier(), "xyz-Latn-IN");
    EXPECT_EQ(ldml.getLanguageName(), "Xyzish");
    EXPECT_EQ(ldml.getAbbreviation(), "Xyz");
    EXPECT_EQ(ldml.getCollation().getSortRulesType(), "CustomICU");
    EXPECT_EQ(ldml.getCollation().getSameAsLangCode(), "fr");

    const auto rules = rulesOf(ldml);
    // The checks below use fixed positions in the list, so a wrong count has to end the test
    // first.
    ASSERT_EQ(rules.size(), 9U);
    EXPECT_EQ(rules[0], "reset=a@");
    EXPECT_EQ(rules[1], "p=b");
    EXPECT_EQ(rules[3], "t=\xE1\xB8\x83");
    EXPECT_EQ(rules[4], "p=\\'") << "apostrophes are escaped for the rule syntax";
    EXPECT_EQ(rules[5].substr(0, 6), "reset=");
    // The value in front of the @ is white space whose length does not matter here, so the
    // position is cut out from the @ onwards.
    EXPECT_EQ(rules[5].substr(rules[5].find('@')), "@last_non_ignorable");
    EXPECT_FALSE(ldml.getCollation().getRules().get(5)->hasValue()) << "only white space around the position";
    EXPECT_EQ(rules[6], "pc=xyz");
    EXPECT_EQ(rules[8], "i=\xC3\xA7");
}

TEST(ALCLdmlParser, ruleElements_countOnlyDirectlyInsideRules) {
    struct Case {
        const char* name;
        std::string xml;
        std::vector<std::string> rules;
    };
    // Apostrophes are escaped in a p rule but not in a reset. The element x is no rule kind, so
    // neither it nor the p inside it adds anything. In the reset with text on both sides of the
    // position, only the b after it remains. A rules element needs no collation around it, as the
    // third case shows.
    const Case cases[] = {
        {"all rule kinds",
         collation("", "<p>a</p><s>b</s><t>c</t><i>d</i><pc>e</pc><sc>f</sc><tc>g</tc><ic>h</ic><x>y</x>"),
         {"p=a", "s=b", "t=c", "i=d", "pc=e", "sc=f", "tc=g", "ic=h"}},
        {"reset to text keeps apostrophes", collation("", "<reset>it's</reset><p>o'</p>"), {"reset=it's@", "p=o\\'"}},
        {"reset outside rules starts no rule",
         "<ldml><reset><first_variable/></reset><rules><p>a</p></rules></ldml>",
         {"p=a"}},
        {"rule elements outside rules are passed over", "<ldml><collation><p>a</p></collation></ldml>", {}},
        {"nested rule elements are passed over", collation("", "<x><p>a</p></x>"), {}},
        {"text and position in one reset",
         collation("", "<reset>a<last_variable/>b</reset>"),
         {"reset=b@last_variable"}},
        {"empty rule element", collation("", "<p/>"), {"p="}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh model for each case, so that rules from the one before cannot add up.
        ALCLdml ldml;
        ASSERT_TRUE(readLdml(c.xml, ldml));
        EXPECT_EQ(rulesOf(ldml), c.rules);
    }
}

TEST(ALCLdmlParser, attributeElements_setTheirFieldWhereverTheyStand) {
    ALCLdml ldml;
    // The language inside the unknown element x still counts and replaces en. The morvel prefix is
    // not declared in this text, yet the parse must succeed, so names are matched as written,
    // prefix included.
    ASSERT_TRUE(readLdml("<ldml><language type='en'/><x><language type='hi'/><script/></x>"
                         "<variant type='fonipa'/><alias/><morvel:abbreviation/>"
                         "<morvel:languageName value=''/><languageName value='no prefix'/></ldml>",
                         ldml));
    EXPECT_EQ(ldml.getIdentity().getLanguage(), "hi") << "a later element replaces an earlier one";
    EXPECT_EQ(ldml.getIdentity().getScript(), "") << "a missing attribute changes nothing";
    EXPECT_EQ(ldml.getIdentity().getVariant(), "fonipa");
    EXPECT_EQ(ldml.getIdentity().getLocaleIdentifier(), "hi-fonipa");
    EXPECT_EQ(ldml.getCollation().getSameAsLangCode(), "");
    EXPECT_EQ(ldml.getLanguageName(), "") << "the prefix is part of the name";
}

TEST(ALCLdmlParser, malformedFile_failsAndKeepsWhatWasRead) {
    ALCLdml ldml;
    // The closing rules tag meets an open p, which ends the parse. The first p was complete and is
    // kept, while b never reached its end tag and is missing from the list.
    EXPECT_FALSE(readLdml("<ldml><language type='en'/><rules><p>a</p><p>b</rules>", ldml));
    EXPECT_EQ(ldml.getIdentity().getLanguage(), "en");
    EXPECT_EQ(rulesOf(ldml), (std::vector<std::string>{"p=a"}));
}

TEST(ALCLdmlIdentity, localeIdentifier_joinsThePartsThatAreNotBlank) {
    struct Case {
        const char* language;
        const char* script;
        const char* territory;
        const char* variant;
        const char* identifier;
    };
    // Each part after the language brings its own hyphen, even when the language is blank: only
    // Latn gives -Latn. A part of spaces counts as blank, so a space, US and a space give -US.
    const Case cases[] = {
        {"hi", "Latn", "IN", "", "hi-Latn-IN"},
        {"", "Latn", "", "", "-Latn"},
        {" ", "", "US", " ", "-US"},
        {"en", "", "", "fonipa", "en-fonipa"},
        {"", "", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.identifier);
        ALCLdmlIdentity identity;
        identity.setLanguage(c.language);
        identity.setScript(c.script);
        identity.setTerritory(c.territory);
        identity.setVariant(c.variant);
        EXPECT_EQ(identity.getLocaleIdentifier(), c.identifier);
    }
}
