/*
 * Checks how glossary entries are found by keyword, ignoring case and punctuation at the end, and
 * by position. Entries keep the order in which they were added, and that position is the index
 * both kinds of lookup share. A miss is -1 for an index and null for an entry or its elements.
 */
#include "scripture/library/ALSGlossary.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

// The order of the two steps shows in the results: "amen. " ends in a space, so its full stop is
// not at the end and stays, while "amen ." loses the stop first and then the space.
TEST(ALSGlossaryEntry, getKeywordWithoutEndPunctuation_removesPunctuationThenTrims) {
    struct Case {
        std::string keyword;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"grace:", "grace"},
        {"amen.;,:", "amen"},
        {"amen. ", "amen."},
        {"amen .", "amen"},
        {" faith ", "faith"},
        {".:", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.keyword + "'");
        EXPECT_EQ(ALSGlossaryEntry(c.keyword).getKeywordWithoutEndPunctuation(), c.expected);
    }
}

TEST(ALSGlossary, getEntryIndex_prefersExactKeywordOverPunctuatedOne) {
    ALSGlossary glossary;
    glossary.addEntry("Faith");
    glossary.addEntry("Grace;");
    // This one matches "ÁBBA" only once its colon is dropped, the next one as it stands. Case is
    // ignored for accented letters too.
    glossary.addEntry("Ábba:");
    glossary.addEntry("ábba");

    struct Case {
        std::string text;
        int32_t expected;
    };
    const std::vector<Case> cases = {
        {"grace", 1},
        {"FAITH", 0},
        {"hope", -1},
        {"Grace;", 1},
        {"ÁBBA", 3}, // the exact keyword wins although it stands later
        {"", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(glossary.getEntryIndex(c.text), c.expected);
        const ALSGlossaryEntry* entry = glossary.getEntry(c.text);
        EXPECT_EQ(entry, c.expected < 0 ? nullptr : glossary.getEntry(c.expected));
    }
}

TEST(ALSGlossary, getEntryElements_givesTheFoundEntrysText) {
    ALSGlossary glossary;
    ALSGlossaryEntry& entry = glossary.addEntry("Sabbath");
    entry.getElements().addElement("p", "The day of rest.");

    const ALSElements* elements = glossary.getEntryElements("sabbath");
    ASSERT_NE(elements, nullptr);
    EXPECT_EQ(elements->size(), 1U);
    // The word occurs in the entry's text, but only keywords are searched.
    EXPECT_EQ(glossary.getEntryElements("rest"), nullptr);
}

TEST(ALSGlossary, getEntryByIndex_answersNothingOutsideTheList) {
    ALSGlossary glossary;
    EXPECT_TRUE(glossary.isEmpty());
    glossary.addEntry("Amen");
    glossary.addEntry("Amen"); // no test for a repeated keyword
    EXPECT_EQ(glossary.size(), 2U);
    EXPECT_NE(glossary.getEntry(1), nullptr);
    EXPECT_EQ(glossary.getEntry(2), nullptr);
    EXPECT_EQ(glossary.getEntry(-1), nullptr);

    glossary.clear();
    EXPECT_TRUE(glossary.isEmpty());
    EXPECT_EQ(glossary.getEntry(0), nullptr);
}
