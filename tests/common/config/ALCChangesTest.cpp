/*
 * Exercises find-and-replace rules, first one at a time and then as an ordered list. A rule is
 * built from a name, a regular expression and a replacement text, and its findAndReplace takes the
 * text together with pattern flags. The list feeds the output of each enabled rule into the next,
 * so order matters. A rule that cannot be used, because its pattern is invalid, its result grows
 * too large or its search takes too long, is logged and leaves the text as it was. Tests that
 * expect such a log line create the Capture before the rule runs.
 */
#include "common/config/ALCChanges.h"

#include "common/utils/Log.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Gives the find texts in list order, disabled rules included, so that a test can compare the
// order of a whole list at once.
std::vector<std::string> findsOf(const ALCChanges& changes) {
    std::vector<std::string> finds;
    for (const ALCChange& change : changes) {
        finds.push_back(change.getFind());
    }
    return finds;
}

} // namespace

TEST(ALCChange, findAndReplacePreparesReplacementAsRuleAuthorsWriteIt) {
    struct Case {
        const char* name;
        const char* find;
        const char* replace;
        const char* text;
        const char* expected;
    };
    // Raw strings hold the backslashes a rule contains, while the expected texts use C++ escapes:
    // R"(x\ny)" is four characters with a backslash and an n, and "ax\nyb" holds a real line feed.
    // The empty find matches at three places in "ab", before a, before b and at the end, which
    // gives "|a|b|".
    const Case cases[] = {
        {"group references swap words", R"((\w+)-(\w+))", R"(\2-\1)", "xy-uv", "uv-xy"},
        {"dollar references also work", R"((\w+)-(\w+))", "$2+$1", "xy-uv", "uv+xy"},
        {"line feed escape", "-", R"(x\ny)", "a-b", "ax\nyb"},
        {"doubled backslash keeps n literal", "-", R"(x\\ny)", "a-b", "ax\\nyb"},
        {"carriage return and tab escapes", "-", R"(\r\t)", "a-b", "a\r\tb"},
        {"character code", "-", R"(\u0041)", "a-b", "aAb"},
        {"character code in U+ form", "-", "U+00E9", "a-b", "a\u00E9b"},
        {"escaped dollar is literal", "-", R"(\$1)", "a-b", "a$1b"},
        {"missing group inserts nothing", "(a)-(b)", R"([\3])", "a-b", "[]"},
        {"lone dollar at end stays", "-", "x$", "a-b", "ax$b"},
        {"lone backslash at end stays", "-", "x\\", "a-b", "ax\\b"},
        {"empty find matches between every character", "", "|", "ab", "|a|b|"},
        {"no match leaves text", "z", "y", "abc", "abc"},
        {"multi-byte text", "\u00E9", "e", "caf\u00E9 \u00E9t\u00E9", "cafe ete"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ALCChange change("rule", c.find, c.replace);
        EXPECT_EQ(change.findAndReplace(c.text, 0), c.expected);
    }
}

TEST(ALCChange, findAndReplaceHonoursStoredPatternFlags) {
    // The same const rule answers both calls, so the flags must take effect per call and not be
    // fixed by the constructor or by the first use.
    const ALCChange change("", "abc", "x");
    EXPECT_EQ(change.findAndReplace("ABC abc", 0), "ABC x");
    EXPECT_EQ(change.findAndReplace("ABC abc", 2), "x x") << "2 is the stored flag for case-insensitive";
}

TEST(ALCChange, invalidFindLeavesTextUnchanged_andIsLoggedOnce) {
    vellumry::log::Capture capture;
    const ALCChange change("broken", "(", "x");
    // The count is read before any replacement is made, so the one line has to come from the
    // constructor.
    EXPECT_EQ(capture.lines().size(), 1U);
    EXPECT_EQ(change.findAndReplace("a(b", 0), "a(b");
    EXPECT_EQ(change.findAndReplace("a(b", 2), "a(b");
    EXPECT_TRUE(capture.contains("Invalid regular expression"));
}

TEST(ALCChange, runawayReplacementIsStoppedAndLeavesText) {
    vellumry::log::Capture capture;
    const std::string text(1000, 'a');
    // An empty find matches at 1001 places in 1000 characters. At 100 characters each that would
    // insert 100100 characters, so the rule is dropped as a whole and the text is not cut short.
    const ALCChange change("explode", "", std::string(100, 'x'));
    EXPECT_EQ(change.findAndReplace(text, 0), text);
    EXPECT_TRUE(capture.contains("Change rule skipped"));

    // The replacement is only two characters long, so its written length says nothing about the
    // growth. The group captures 1000 characters at the first place, 999 at the next and so on,
    // about 500000 in total.
    const ALCChange groups("lookahead copies", "(?=(.*))", "$1");
    EXPECT_EQ(groups.findAndReplace(text, 0), text) << "each match would copy the rest of the text";
}

TEST(ALCChange, ruleStoppedByTheTimeLimit_leavesTheWholeTextUnchanged) {
    vellumry::log::Capture capture;
    // The x before the run of a's is replaced before the search runs out of
    // time on the run; it must not come back changed while the last x is not.
    const ALCChange change("slow", "(a+)+b|x", "y");
    // The 40 a's can be divided among the nested repeats in 2^39 ways, and each fails because c
    // follows instead of b. A backtracking search therefore runs into the time limit.
    const std::string text = "x x " + std::string(40, 'a') + "c x";
    EXPECT_EQ(change.findAndReplace(text, 0), text);
    EXPECT_TRUE(capture.contains("Change rule skipped: its pattern takes too long: slow"));
}

TEST(ALCChange, namesFallBackToFirstNonBlankName) {
    ALCChange change("Default name", "a", "b");
    EXPECT_TRUE(change.hasName());
    EXPECT_EQ(change.getName("fr"), "Default name");
    change.setName("fr", "Nom");
    // A blank name counts as missing, so "de" falls back just as a language that was never set
    // does.
    change.setName("de", " ");
    EXPECT_EQ(change.getName("fr"), "Nom");
    EXPECT_EQ(change.getName("de"), "Default name");
    EXPECT_EQ(change.getName(), "Default name");

    const ALCChange unnamed(" ", "a", "b");
    EXPECT_FALSE(unnamed.hasName()) << "a blank name is not kept";
    EXPECT_EQ(unnamed.getName("en"), "");
}

TEST(ALCChange, copyHasItsOwnNamesAndSameRule) {
    ALCChange original("Name", R"((\w)-)", R"(\1+)");
    original.setEnabled(false);
    ALCChange copy(original);
    copy.setName("Other");
    EXPECT_EQ(original.getName(), "Name");
    EXPECT_FALSE(copy.isEnabled());
    EXPECT_EQ(copy.getFind(), original.getFind());
    EXPECT_EQ(copy.getReplace(), R"(\1+)") << "the replacement is kept as written";
    // The copy is disabled and still replaces: a single rule ignores its enabled state, and only
    // the list skips disabled rules. The match "a-" becomes "a+", and b stays.
    EXPECT_EQ(copy.findAndReplace("a-b", 0), "a+b");
}

TEST(ALCChanges, findAndReplaceAppliesEnabledRulesInOrder) {
    ALCChanges changes;
    changes.add("", "a", "b");
    changes.add("broken", "(", "x");
    changes.add("", "b", "c");
    ALCChange& disabled = changes.add("", "c", "d");
    disabled.setEnabled(false);
    // The text goes from "a b" to "b b" to "c c". The broken rule in between changes nothing and
    // does not stop the rules after it.
    EXPECT_EQ(changes.findAndReplace("a b", 0), "c c") << "each rule works on what the previous one made";

    disabled.setEnabled(true);
    EXPECT_EQ(changes.findAndReplace("a", 0), "d");
    EXPECT_EQ(ALCChanges().findAndReplace("same", 0), "same");
}

TEST(ALCChanges, findAndReplaceBoundsGrowthOverWholeList) {
    vellumry::log::Capture capture;
    ALCChanges changes;
    // Each pass inserts "ab" at every place, so a length n becomes 3n + 2: 11, 35, 107, 323 and so
    // on. Twelve unchecked passes would end at 6377291 characters.
    for (int i = 0; i < 12; ++i) {
        changes.add("grow", "", "ab");
    }
    const std::string text = "hello world";
    const std::string result = changes.findAndReplace(text, 0);
    // The limit is worked out from the text that entered the list. Measured against each rule's
    // own input, the growth could compound from rule to rule.
    EXPECT_LE(result.size(), ALCChange::resultSizeLimit(text.size()));
    EXPECT_GT(result.size(), text.size()) << "rules within the limit still apply";
    EXPECT_TRUE(capture.contains("Change rule skipped"));
}

TEST(ALCChanges, reorderPutsRuleBeforeRuleAtTarget) {
    struct Case {
        std::size_t from;
        std::size_t to;
        std::vector<std::string> finds;
    };
    // The target is a position in the list before the move. Moving 0 to 2 puts a in front of c, a
    // target of 3 (the size) means the end, and 1 to 2 changes nothing because b already stands
    // before c. A source of 3 or a target of 4 is out of range and is ignored.
    const Case cases[] = {
        {0, 2, {"b", "a", "c"}},
        {2, 0, {"c", "a", "b"}},
        {0, 3, {"b", "c", "a"}},
        {1, 1, {"a", "b", "c"}},
        {1, 2, {"a", "b", "c"}},
        {3, 0, {"a", "b", "c"}},
        {0, 4, {"a", "b", "c"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        ALCChanges changes;
        changes.add("", "a", "");
        // A disabled rule still takes up a position and moves like the others.
        changes.add("", "b", "").setEnabled(false);
        changes.add("", "c", "");
        changes.reorder(c.from, c.to);
        EXPECT_EQ(findsOf(changes), c.finds);
    }
}

TEST(ALCChanges, loadFromStringsReadsOneRulePerUsableLine) {
    ALCChanges changes;
    // One field is a find, two are find and replacement, and three or more start with the name.
    // The final tab matters in the first line: if it added an empty field, x would become the name
    // and y the find.
    changes.loadFromStrings({
        "x\ty\t",            // a final tab adds no field
        "n\t\tz",            // blank find
        "",                  // empty line
        "only",              // find alone
        "name\tf\tr\textra", // further fields ignored
        " \tr",              // blank find of two fields
    });
    ASSERT_EQ(changes.size(), 3U);
    struct Expected {
        const char* name;
        const char* find;
        const char* replace;
    };
    const Expected expected[] = {{"", "x", "y"}, {"", "only", ""}, {"name", "f", "r"}};
    for (std::size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(i);
        const ALCChange& change = *changes.get(i);
        EXPECT_EQ(change.getName(), expected[i].name);
        EXPECT_FALSE(i < 2 && change.hasName());
        EXPECT_EQ(change.getFind(), expected[i].find);
        EXPECT_EQ(change.getReplace(), expected[i].replace);
        EXPECT_TRUE(change.isEnabled());
    }
}

TEST(ALCChanges, newListIsEmptyAndNotDefault) {
    ALCChanges changes;
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_FALSE(changes.isDefault());
    changes.setDefault(true);
    EXPECT_TRUE(changes.isDefault());
    // With a single argument the text is the name, unlike a loaded line with one field, which is a
    // find.
    const ALCChange& named = changes.add("Only a name");
    EXPECT_EQ(named.getFind(), "");
    EXPECT_EQ(named.getReplace(), "");
    EXPECT_TRUE(named.isEnabled());
}
