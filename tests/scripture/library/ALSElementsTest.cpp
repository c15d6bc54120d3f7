/*
 * Checks single elements, made of a marker, an index and content, and the list that holds them.
 * Elements are tested for how they treat blank parts and turn into text; the list is tested for
 * writing its elements out as SFM lines, finding verses and handing its elements over to another
 * list.
 */
#include "scripture/library/ALSElements.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using Lines = std::vector<std::string>;

TEST(ALSElement, appendContent_joinsWithOneBlankOrReplacesBlankContent) {
    struct Case {
        std::string content;
        std::string expected;
    };
    // A blank is added even if the content already ends in one, so "a " becomes "a" and "b" with
    // two blanks between. Content of blanks only is replaced, which avoids a leading blank.
    const std::vector<Case> cases = {
        {"a", "a b"},
        {"", "b"},
        {"  ", "b"},
        {"a ", "a  b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.content + "'");
        ALSElement element("v", "1", c.content);
        element.appendContent("b");
        EXPECT_EQ(element.getContent(), c.expected);
    }
}

TEST(ALSElement, getAsString_leavesOutBlankIndexAndContent) {
    struct Case {
        ALSElement element;
        std::string expected;
    };
    // With two arguments the second one is the content, not the index, as in the "s1" case. A
    // number given as index is turned into text. No blank is left behind for a missing part.
    const std::vector<Case> cases = {
        {ALSElement("p", "", ""), "\\p"},
        {ALSElement("p", " ", " "), "\\p"},
        {ALSElement("v", "1", "In the beginning"), "\\v 1 In the beginning"},
        {ALSElement("c", 12, ""), "\\c 12"},
        {ALSElement("s1", "The Creation"), "\\s1 The Creation"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(c.element.getAsString(), c.expected);
    }
}

TEST(ALSElement, hasIndexAndHasContent_treatBlankAsMissing) {
    const ALSElement blank("v", "  ", "\t");
    EXPECT_FALSE(blank.hasIndex());
    EXPECT_FALSE(blank.hasContent());
    const ALSElement verse("v", 3, "x");
    EXPECT_EQ(verse.getIndex(), "3");
    EXPECT_TRUE(verse.hasIndex());
    EXPECT_TRUE(verse.hasContent());
}

TEST(ALSElements, addToLinesAsSfm_setsOffChaptersAndHeadings) {
    struct Case {
        std::string name;
        std::vector<ALSElement> elements;
        Lines before;
        Lines expected;
    };
    // A numbered chapter or a page gets an empty line before it only if lines are already there,
    // but "s" and "s1" get one even at the very start. "s2" gets none. A numbered chapter without
    // content keeps a blank at the end, "\\c 1 ", unlike the text from getAsString.
    const std::vector<Case> cases = {
        {"chapter, heading and verse",
         {ALSElement("c", "1", ""), ALSElement("s1", "Creation"), ALSElement("v", "1", "In the beginning")},
         {},
         {"\\c 1 ", "", "\\s1 Creation", "\\v 1 In the beginning"}},
        {"first heading still gets its empty line", {ALSElement("s", "Heading")}, {}, {"", "\\s Heading"}},
        {"chapter after earlier lines", {ALSElement("c", "2", "")}, {"\\id GEN"}, {"\\id GEN", "", "\\c 2 "}},
        {"page after earlier lines", {ALSElement("page", "3", "x")}, {"\\id GEN"}, {"\\id GEN", "", "\\page 3 x"}},
        {"other headings and markers run on",
         {ALSElement("p", ""), ALSElement("s2", "Sub"), ALSElement("v", "2-3", "Text")},
         {},
         {"\\p ", "\\s2 Sub", "\\v 2-3 Text"}},
        {"chapter without a number is an ordinary line",
         {ALSElement("c", "", "x")},
         {"\\id GEN"},
         {"\\id GEN", "\\c x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ALSElements elements;
        for (const ALSElement& element : c.elements) {
            elements.add(element);
        }
        // The new lines are appended to the earlier ones, so the expected result contains both.
        Lines lines = c.before;
        elements.addToLinesAsSfm(lines);
        EXPECT_EQ(lines, c.expected);
        // getLines takes no earlier lines, so it can be compared only where the case starts from
        // none.
        if (c.before.empty()) {
            EXPECT_EQ(elements.getLines(), c.expected);
        }
    }
}

TEST(ALSElements, hasVerses_looksForTheVerseMarkerOnly) {
    ALSElements elements;
    EXPECT_FALSE(elements.hasVerses());
    // Both markers begin with "v", so this fails if only the first letter is compared.
    elements.addElement("va", "2");
    elements.addElement("vp", "1a");
    EXPECT_FALSE(elements.hasVerses());
    elements.add(ALSElement("v", "1", "text"));
    EXPECT_TRUE(elements.hasVerses());
}

TEST(ALSElements, getLastElement_isNoneForAnEmptyList) {
    ALSElements elements;
    EXPECT_EQ(elements.getLastElement(), nullptr);
    elements.addElement("p", "");
    // add returns a reference to the stored element, so its address can be compared with that of
    // the last one.
    ALSElement& last = elements.add(ALSElement("q1", "line"));
    EXPECT_EQ(elements.getLastElement(), &last);
    EXPECT_EQ(elements.get(0)->getIndex(), "");
}

TEST(ALSElements, releasedElementsKeepTheirAddressInTheNextList) {
    ALSElements pending;
    ALSElement& heading = pending.add(ALSElement("s1", "Heading"));
    ALSElements chapter;
    chapter.add(ALSElement("c", "2", ""));
    // The elements are moved and not copied, so a reference taken while they were in the pending
    // list stays good after they join the chapter. Code that goes on adding text to a heading
    // through such a reference depends on this.
    for (auto& element : pending.releaseAll()) {
        chapter.add(std::move(element));
    }
    EXPECT_TRUE(pending.isEmpty());
    ASSERT_EQ(chapter.size(), 2u);
    EXPECT_EQ(chapter.get(1), &heading);
    // Text added through the old reference must show up in the chapter.
    heading.appendContent("continued");
    EXPECT_EQ(chapter.getLastElement()->getContent(), "Heading continued");
}
