#include "common/parser/ALCChangesParser.h"

#include "common/config/ALCChanges.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/Log.h"
#include "support/TestData.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Fields stand in the order name, find, replace, enabled, so an expected list can be written as
// plain braced rows.
struct RuleRow {
    std::string name;
    std::string find;
    std::string replace;
    bool enabled;
};

std::vector<RuleRow> rowsOf(const ALCChanges& changes) {
    std::vector<RuleRow> rows;
    for (const ALCChange& change : changes) {
        rows.push_back({change.getName(), change.getFind(), change.getReplace(), change.isEnabled()});
    }
    return rows;
}

void expectRows(const ALCChanges& changes, const std::vector<RuleRow>& expected) {
    const std::vector<RuleRow> rows = rowsOf(changes);
    // A differing count returns here, before the loop could index past the end of the shorter
    // list. The return leaves only this helper; the calling test goes on with its next line.
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].name, expected[i].name);
        EXPECT_EQ(rows[i].find, expected[i].find);
        EXPECT_EQ(rows[i].replace, expected[i].replace);
        EXPECT_EQ(rows[i].enabled, expected[i].enabled);
    }
}

bool parseText(ALCChangesParser& parser, const std::string& text) {
    // The parser takes ownership of a new stream on each call, so the text needs no lifetime
    // beyond this function.
    parser.setInputStream(std::make_unique<std::istringstream>(text));
    return parser.parse();
}

std::vector<std::string> tabFixtureLines() {
    return ALCStringUtils::splitByNewLine(vellumry::test::readFile(vellumry::test::dataPath("common/parser/changes.txt")));
}

} // namespace

TEST(ALCChangesParser, parseReadsRulesFromXmlFile) {
    vellumry::log::Capture capture;
    ALCChanges changes;
    ALCChangesParser parser;
    parser.setChanges(&changes);
    ASSERT_TRUE(parseText(parser, vellumry::test::readFile(vellumry::test::dataPath("common/parser/changes.xml"))));

    // Replacements are kept as written, with \n still two characters, and the pattern that cannot
    // compile keeps its place in the list. Applied to "xy-uv|#~(", the first rule swaps the words,
    // the bar becomes a line break, # becomes A, and ~ becomes a backslash followed by n&.
    expectRows(changes, {
                            {"Swap words", R"((\w+)-(\w+))", R"(\2-\1)", true},
                            {"Break at bar", R"(\|)", R"(\n)", true},
                            {"Broken", "(", "never", true},
                            {"Letter", "#", R"(\u0041)", true},
                            {"Literal backslash", "~", R"(\\n&)", true},
                        });
    EXPECT_EQ(changes.get(0)->getName("fr"), "\u00C9changer les mots");
    EXPECT_TRUE(capture.contains("Invalid regular expression")) << "the broken rule is reported when read";

    // The rules as read, applied together; the broken one changes nothing.
    EXPECT_EQ(changes.findAndReplace("xy-uv|#~(", 0), "uv-xy\nA\\n&(");
}

TEST(ALCChangesParser, nameWithoutLanguageIsDefaultName_andLanguageCarriesOver) {
    ALCChanges changes;
    ALCChangesParser parser;
    parser.setChanges(&changes);
    ASSERT_TRUE(parseText(parser, "<changes>"
                                  "<change><name lang=\"de\">Eins</name><find>a</find></change>"
                                  "<change><name>Zwei</name></change>"
                                  "<change><name lang=\"fr\">Trois</name><name>Drei</name></change>"
                                  "</changes>"));
    ASSERT_EQ(changes.size(), 3U);
    EXPECT_EQ(changes.get(0)->getName("de"), "Eins");
    EXPECT_EQ(changes.get(1)->getName("en"), "Zwei");
    EXPECT_EQ(changes.get(2)->getName("fr"), "Trois");
    // The rule has no name for nl, so the lookup falls back. It answers Trois, not Drei, although
    // Drei was given without a language.
    EXPECT_EQ(changes.get(2)->getName("nl"), "Trois") << "first name in any language";
}

TEST(ALCChangesParser, malformedXmlFailsAndKeepsRulesReadBefore) {
    ALCChanges changes;
    ALCChangesParser parser;
    parser.setChanges(&changes);
    EXPECT_FALSE(parseText(parser, "<changes><change name=\"a\"><find>x</find></change><change>"));
    ASSERT_TRUE(parser.getErrorMessage().has_value());
    // The second change was opened but never closed and still counts, so a rule joins the list
    // before its end tag is seen.
    EXPECT_EQ(changes.size(), 2U);
    EXPECT_EQ(changes.get(0)->getFind(), "x");
}

TEST(ALCChangesParser, parseWithoutListKeepsNothing) {
    // No setChanges here: both ways of reading must cope with a null list, and the XML still
    // counts as parsed successfully.
    ALCChangesParser parser;
    EXPECT_TRUE(parseText(parser, "<changes><change name=\"a\"><find>x</find></change></changes>"));
    parser.readFromTabDelimitedLines({"n\tx\ty"});
    EXPECT_EQ(parser.getChanges(), nullptr);
}

TEST(ALCChangesParser, tabSeparatedFileReadByBothReaders) {
    const std::vector<std::string> lines = tabFixtureLines();

    ALCChanges loaded;
    loaded.loadFromStrings(lines);
    // This reader enables its rules and accepts rows without a name. The row called "Blank find"
    // is missing from this list, while the other reader below keeps it and drops the rows for /, #
    // and ~.
    expectRows(loaded, {
                           {"Swap", R"((\w+)-(\w+))", R"(\2-\1)", true},
                           {"", "/", R"(\n)", true},
                           {"", "#", "", true},
                           {"Four", "~", R"(\u0041)", true},
                       });
    // The words swap, / becomes a line break, # has an empty replacement and disappears, and ~
    // turns into A.
    EXPECT_EQ(loaded.findAndReplace("ab-cd/#~", 0), "cd-ab\nA");

    ALCChanges read;
    ALCChangesParser parser;
    parser.setChanges(&read);
    parser.readFromTabDelimitedLines(lines);
    expectRows(read, {
                         {"Swap", R"((\w+)-(\w+))", R"(\2-\1)", false},
                         {"Blank find", " ", "z", false},
                     });
    EXPECT_EQ(read.findAndReplace("ab-cd", 0), "ab-cd") << "rules read this way start disabled";
}
