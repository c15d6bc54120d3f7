/*
 * Checks the store that gives a page's notes, references, images and annotations the numbers by
 * which they are fetched again. Each add call appends to the list of its kind and answers the new
 * index, and the getters take that index back. The kinds are numbered independently, each from
 * zero, and clear() restarts them. Glossary entry ids are the exception: they are kept as a list
 * of distinct values.
 */
#include "scripture/library/ALSLinks.h"

#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSSelectedTextItem.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// One book with static lifetime serves all tests, so the pointers handed to the links stay valid.
// Its content is not used, only its address.
ALSBook gBook;
ALSBook* const kBook = &gBook;

} // namespace

// A second footnote gets 1, but the first cross-reference still gets 0, because no counter is
// shared between kinds. Notes and bookmarks are both annotations, so they do share one sequence:
// 0, then 1.
TEST(ALSLinks, add_numbersEachKindFromZeroInPageOrder) {
    ALSLinks links;
    EXPECT_EQ(links.addFootnote("a", "first", kBook), 0);
    EXPECT_EQ(links.addFootnote("b", "second", kBook), 1);
    EXPECT_EQ(links.addCrossReference("Gen 1:1", kBook), 0);
    EXPECT_EQ(links.addExtendedFootnote("+", "long", kBook), 0);
    EXPECT_EQ(links.addExtendedCrossReference("Ex 2:3", kBook), 0);
    EXPECT_EQ(links.getScriptureRefs().addReference(ALSReference("JHN.3.16")), 0);
    EXPECT_EQ(links.addImage("a.jpg"), 0);
    EXPECT_EQ(links.addImage("b.jpg"), 1);
    EXPECT_EQ(links.addAnnotation(std::make_shared<ALSAnnotation>(ALSAnnotationType::NOTE)), 0);
    EXPECT_EQ(links.addAnnotation(std::make_shared<ALSAnnotation>(ALSAnnotationType::BOOKMARK)), 1);

    ASSERT_NE(links.getFootnote(1), nullptr);
    EXPECT_EQ(links.getFootnote(1)->getCaller(), "b");
    EXPECT_EQ(links.getFootnote(1)->getText(), "second");
    EXPECT_EQ(links.getFootnote(1)->getBook(), kBook);
    ASSERT_NE(links.getCrossReference(0), nullptr);
    // A cross-reference is added without a caller, and that reads back as absent, not as an empty
    // text.
    EXPECT_FALSE(links.getCrossReference(0)->getCaller().has_value());
    EXPECT_EQ(links.getCrossReference(0)->getText(), "Gen 1:1");
    EXPECT_EQ(links.getExtendedFootnoteText(0), "long");
    ASSERT_NE(links.getExtendedCrossReference(0), nullptr);
    EXPECT_EQ(links.getExtendedCrossReference(0)->getText(), "Ex 2:3");
    ASSERT_NE(links.getScriptureReference(0), nullptr);
    EXPECT_EQ(links.getScriptureReference(0)->getUsfmReferenceString(), "JHN.3.16");
    EXPECT_EQ(links.getImage(1), "b.jpg");
    ASSERT_NE(links.getAnnotations().get(1), nullptr);
    EXPECT_EQ(links.getAnnotations().get(1)->getType(), ALSAnnotationType::BOOKMARK);
}

TEST(ALSLinks, addAnnotation_sharesTheAnnotationWithTheChaptersList) {
    ALSAnnotations chapterAnnotations;
    const auto bookmark = chapterAnnotations.addBookmark(ALSSelectedTextItem("7"), std::nullopt,
                                                         ALSAnnotations::Date(std::chrono::seconds(1)));
    ALSLinks links;
    // Null is refused with -1 and uses up no number, so the bookmark added next still gets 0.
    EXPECT_EQ(links.addAnnotation(nullptr), -1);
    EXPECT_EQ(links.addAnnotation(bookmark), 0);

    // The reader removes the bookmark before the page is written again: the
    // page's mark still finds it, alive.
    chapterAnnotations.remove(ALSAnnotationType::BOOKMARK, "7");
    // The links hold their own share of the bookmark. With a plain pointer, the removal above
    // could leave this entry dangling.
    ASSERT_EQ(links.getAnnotations().size(), 1U);
    EXPECT_EQ(links.getAnnotations().get(0)->getSectionId(), "7");
}

TEST(ALSLinks, getByIndexOutsideTheList_answersNothing) {
    ALSLinks links;
    links.addFootnote("a", "one", kBook);
    links.addFootnote("b", "two", kBook);
    // With two footnotes the valid indexes are 0 and 1, so 2 is the first one past the end. For
    // the kinds left empty, every index is outside. Object getters answer null, while text and
    // image getters answer an empty string, which alone does not tell a missing note from one
    // without text.
    for (const int32_t index : {-1, 2, 5}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(links.getFootnote(index), nullptr);
        EXPECT_EQ(links.getFootnoteText(index), "");
        EXPECT_EQ(links.getExtendedFootnote(index), nullptr);
        EXPECT_EQ(links.getExtendedFootnoteText(index), "");
        EXPECT_EQ(links.getCrossReference(index), nullptr);
        EXPECT_EQ(links.getExtendedCrossReference(index), nullptr);
        EXPECT_EQ(links.getScriptureReference(index), nullptr);
        EXPECT_EQ(links.getImage(index), "");
    }
}

TEST(ALSLinks, addGlossaryEntryIdIfNotAlready_keepsEachIdOnce) {
    ALSLinks links;
    EXPECT_FALSE(links.hasGlossaryEntryIds());
    links.addGlossaryEntryIdIfNotAlready(3);
    links.addGlossaryEntryIdIfNotAlready(1);
    links.addGlossaryEntryIdIfNotAlready(3);
    // The order of first adding is kept and not sorted; the second 3 changes nothing.
    EXPECT_EQ(links.getGlossaryEntryIds(), (std::vector<int32_t>{3, 1}));
    EXPECT_TRUE(links.hasGlossaryEntryIds());
}

TEST(ALSLinks, clear_emptiesEveryKindAndRestartsTheNumbering) {
    ALSLinks links;
    EXPECT_FALSE(links.hasFootnotes());
    // Each kind gets one item before clear(), so a list forgotten there would show up in the
    // checks that follow.
    links.addFootnote("a", "x", kBook);
    links.addExtendedFootnote("a", "x", kBook);
    links.addCrossReference("x", kBook);
    links.addExtendedCrossReference("x", kBook);
    links.getScriptureRefs().addReference(ALSReference("GEN.1.1"));
    links.addGlossaryEntryIdIfNotAlready(2);
    links.addImage("a.jpg");
    links.addAnnotation(std::make_shared<ALSAnnotation>(ALSAnnotationType::NOTE));
    EXPECT_TRUE(links.hasFootnotes());
    EXPECT_TRUE(links.hasExtendedFootnotes());
    EXPECT_TRUE(links.hasCrossRefs());
    EXPECT_TRUE(links.hasExtendedCrossRefs());

    links.clear();

    EXPECT_FALSE(links.hasFootnotes());
    EXPECT_FALSE(links.hasExtendedFootnotes());
    EXPECT_FALSE(links.hasCrossRefs());
    EXPECT_FALSE(links.hasExtendedCrossRefs());
    EXPECT_FALSE(links.hasGlossaryEntryIds());
    EXPECT_TRUE(links.getScriptureRefs().isEmpty());
    EXPECT_TRUE(links.getImages().empty());
    EXPECT_TRUE(links.getAnnotations().isEmpty());
    // Numbers given out before clear() are used again, so marks made earlier must not be looked up
    // afterwards.
    EXPECT_EQ(links.addFootnote("a", "again", kBook), 0);
}
